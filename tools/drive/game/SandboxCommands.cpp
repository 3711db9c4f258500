/*
 * Commands that talk to the sandbox server, and expectations about the calls that it has recorded.
 * The expectations share one Ledger, which notes calls by their index in the sandbox's list and
 * passes over those already noted when it looks for a match. Indices stand for the same calls only
 * as long as that list grows at its end. Printing the calls leaves the ledger untouched.
 */
#include "engine/format/Json.h"
#include "tools/drive/core/CallPattern.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Client.h"
#include "tools/drive/game/Commands.h"

#include <set>

namespace drive {
namespace {

using engine::json::Quote;
using sandbox::CallRecord;

// The arguments go in unquoted, as JSON already, while name and cause are quoted. A call A.b with
// status 200 and neither cause nor arguments gives {"call":"A.b","status":200,"arguments":null}.
std::string ToJsonLine(const CallRecord& call) {
    return fmt::format(R"({{"call":{},"status":{}{},"arguments":{}}})", Quote(call.name), call.status,
                       call.cause.empty() ? "" : R"(,"cause":)" + Quote(call.cause),
                       call.arguments.empty() ? "null" : call.arguments);
}

/// Remembers which calls have met an expectation, since each meets only one.
class Ledger {
public:
    void Expect(Session& session, Words& words) {
        const CallPattern pattern = ReadPattern(words);
        std::optional<size_t> found;
        // The condition leaves the index of its match in found, which is settled below once the
        // expectation has been met.
        session.Expect([&] { return (found = FindOpen(session, pattern)).has_value(); },
                       [&] { return "there was no such call" + Namesakes(session, pattern); });
        _settled.insert(*found);
    }

    // Waits the full second before its single look, to give a late call time to come. A call found
    // here is not settled, so it still counts for later expectations.
    void ExpectNone(Session& session, Words& words) const {
        const CallPattern pattern = ReadPattern(words);
        session.Wait(1);
        if (const auto found = FindOpen(session, pattern))
            Fail("there was {}", ToJsonLine(Client::Sandbox(session).Calls().at(*found)));
    }

    void Forget(Session& session, Words&) {
        session.RunFrame(); // what has just been sent arrives
        // Settles every index up to the last: with three calls it inserts 2, 1 and 0. Those
        // already settled stay as they are, since the set ignores duplicates.
        for (size_t count = Client::Sandbox(session).Calls().size(); count > 0; --count)
            _settled.insert(count - 1);
    }

private:
    static CallPattern ReadPattern(Words& words) {
        // Taken first, because Rest gives whatever is left of the line, here the optional JSON.
        std::string name = words.Word();
        return {std::move(name), words.Rest()};
    }

    // Gives the oldest open match, so two equal expectations settle two equal calls in the order
    // they came.
    std::optional<size_t> FindOpen(Session& session, const CallPattern& pattern) const {
        const std::vector<CallRecord> calls = Client::Sandbox(session).Calls();
        for (size_t i = 0; i < calls.size(); ++i)
            if (!_settled.contains(i) && pattern.Matches(calls[i].name, calls[i].arguments)) return i;
        return std::nullopt;
    }

    // Explains a failed expectation with up to three calls of the same name, newest first:
    // "counted already" for one that is settled, "only" for one whose arguments did not match.
    std::string Namesakes(Session& session, const CallPattern& pattern) const {
        constexpr int mostShown = 3;
        const std::vector<CallRecord> calls = Client::Sandbox(session).Calls();
        std::string lines;
        // The test compares before it decrements, so the body sees size - 1 down to 0 and an empty
        // list never enters it, although the index is unsigned.
        for (size_t i = calls.size(), shown = 0; i-- > 0 && shown < mostShown;) {
            if (!pattern.MatchesName(calls[i].name)) continue;
            lines +=
                fmt::format("\n    {}: {}", _settled.contains(i) ? "counted already" : "only", ToJsonLine(calls[i]));
            ++shown;
        }
        return lines;
    }

    std::set<size_t> _settled;
};

void Control(Session& session, Words& words) {
    const std::string answer = Client::Sandbox(session).Command(words.Rest());
    // Ends the answer with exactly one added line break where it lacks one, and prints nothing for
    // an empty answer.
    if (!answer.empty()) fmt::print("{}{}", answer, answer.ends_with('\n') ? "" : "\n");
}

void PrintCalls(Session& session, Words& words) {
    const std::optional<CallPattern> only =
        words.IsEmpty() ? std::nullopt : std::optional(CallPattern(words.Word(), ""));
    for (const CallRecord& call : Client::Sandbox(session).Calls())
        if (!only || only->MatchesName(call.name)) fmt::print("{}\n", ToJsonLine(call));
}

} // namespace

void AddSandboxCommands(CommandTable& table) {
    constexpr auto anytime = Command::Kind::Anytime;
    // Each bound handler holds a share of this one ledger, which thus outlives this function.
    // Separate ledgers would let "expect-no-call" trip over calls that "expect-call" has already
    // settled.
    const auto ledger = std::make_shared<Ledger>();
    table.Add({"sandbox", "LINE", "gives stock, forces outcomes, delays or fails calls; see \"sandbox help\"", Control,
               anytime});
    table.Add({"expect-call", "METHOD [JSON]", "a call came, with that JSON within its arguments; each counts once",
               std::bind_front(&Ledger::Expect, ledger)});
    table.Add({"expect-no-call", "METHOD [JSON]", "after a second, none has come that still counts",
               std::bind_front(&Ledger::ExpectNone, ledger)});
    table.Add({"forget-calls", "", "the calls so far count no more", std::bind_front(&Ledger::Forget, ledger)});
    table.Add({"calls", "[METHOD]", "prints the calls of this process, one line of JSON each", PrintCalls, anytime});
}

} // namespace drive
