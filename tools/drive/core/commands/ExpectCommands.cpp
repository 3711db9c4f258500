/*
 * Checks what the game shows or has done. A command first reads its arguments, so that a malformed
 * line fails before any waiting, and then hands Session::Expect two closures: the condition, and
 * the words for when it does not come true. Conditions about the screen build a new Sight at every
 * call, since an old one would not show what has changed in the meantime. The helpers that return
 * a string serve as both closures: empty means that all is well, and anything else is the
 * complaint.
 */
#include "engine/ui/Toggle.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Target.h"
#include "tools/drive/core/Translation.h"
#include "tools/drive/core/commands/Commands.h"

#include <fmt/ranges.h>

#include <cmath>

namespace drive {

using namespace engine;

namespace {

// Asks for candidates first, so no Sight is built when nothing matches the target at all.
bool IsShown(const Target& target) {
    return !target.Candidates().empty() && !target.Shown(Sight()).empty();
}

// The entries of `wanted` are alternatives: one text that holds the pieces of one entry is enough.
bool IsTextShown(const std::vector<Pieces>& wanted) {
    return std::ranges::any_of(Sight().Texts(), [&](const std::string& text) {
        return std::ranges::any_of(wanted, [&](const Pieces& pieces) { return Holds(text, pieces); });
    });
}

// Explains a text that is looked for in another form than the script has it. Where the only wanted
// form is the part itself, it is just quoted; otherwise the forms follow, with "…" where their
// pieces join, so the pieces "Level " and "!" read as "Level …!".
std::string Quoted(const std::string& part, const std::vector<Pieces>& wanted) {
    if (wanted == std::vector<Pieces>{Pieces{part}}) return fmt::format("\"{}\"", part);
    std::vector<std::string> each;
    for (const Pieces& pieces : wanted)
        each.push_back(fmt::format("\"{}\"", fmt::join(pieces, "…")));
    return fmt::format("\"{}\", which is {} here", part, fmt::join(each, " or "));
}

void Expect(Session& session, Words& words) {
    const Target target(words.Word());
    words.End();
    session.Expect([&] { return IsShown(target); }, [&] { return target.Absence(); });
}

// A target that has not come yet satisfies this too, so it proves that something went away only
// after an earlier command has seen it.
void ExpectNo(Session& session, Words& words) {
    const Target target(words.Word());
    words.End();
    session.Expect([&] { return !IsShown(target); }, [&] { return target.Word() + " is still there"; });
}

/// Frame by frame, so that a moment between two looks is caught. Each of several targets, at every frame, and one look
/// a frame for all.
void Throughout(Session& session, Words& words, bool shown) {
    // Reads one word ahead, because only the last one is the time. With "a b 3", a and b become
    // targets when another word is found to follow them, and 3 is left in `word`. A lone word
    // leaves the list empty and fails.
    std::vector<Target> targets;
    std::string word = words.Word();
    for (; !words.IsEmpty(); word = words.Word())
        targets.emplace_back(std::move(word));
    if (targets.empty()) Fail("{} is a target or seconds, where both are needed", word);
    // Goes through Words again for the same refusal of negative times and of what is no number.
    const double seconds = Words(word).Seconds();
    const auto fault = [&](const Sight& sight) -> std::string {
        // Names the first target that is not as it should be, judged on the one Sight that is
        // passed in.
        for (const Target& target : targets)
            if ((!target.Candidates().empty() && !target.Shown(sight).empty()) != shown)
                return shown ? target.Absence() : target.Word() + " is there";
        return {};
    };
    // The time starts only when all targets are as wanted in the same Sight. From then on nothing
    // is waited for: the first frame with a fault fails the command. A time that rounds to no
    // frames ends after this first check.
    session.Expect([&] { return fault(Sight()).empty(); }, [&] { return fault(Sight()); });
    for (int frame = 1; frame <= RoundToInt(seconds / Session::frameSeconds); ++frame) {
        session.RunFrame();
        if (const std::string complaint = fault(Sight()); !complaint.empty())
            Fail("after {:.2f} of {} s: {}", frame * Session::frameSeconds, seconds, complaint);
    }
}

void ExpectThroughout(Session& session, Words& words) {
    Throughout(session, words, true);
}

void ExpectNoneThroughout(Session& session, Words& words) {
    Throughout(session, words, false);
}

void ExpectText(Session& session, Words& words) {
    const std::string part = words.Text();
    const std::vector<Pieces> wanted = WantedText(part);
    session.Expect([&] { return IsTextShown(wanted); }, [&] { return "no text holds " + Quoted(part, wanted); });
}

void ExpectNoText(Session& session, Words& words) {
    const std::string part = words.Text();
    const std::vector<Pieces> wanted = WantedText(part);
    session.Expect([&] { return !IsTextShown(wanted); }, [&] { return "a text still holds " + Quoted(part, wanted); });
}

bool IsInState(const GameObject& object, const std::string& state) {
    // The target may be a label inside a toggle or a row around one, so parents are asked before
    // children. Without any toggle it is neither on nor off, and both states fail.
    if (state == "on" || state == "off") {
        const auto* toggle = object.FindInParents<Toggle>();
        if (!toggle) toggle = object.FindInChildren<Toggle>();
        return toggle && toggle->IsOn() == (state == "on");
    }
    const auto* control = object.FindInParents<Control>();
    // Whatever is not "enabled" counts as disabled here, which relies on ExpectState having
    // refused other words. Without a control, both states fail.
    return control && control->IsInteractable() == (state == "enabled");
}

void ExpectState(Session& session, Words& words) {
    const Target target(words.Word());
    const std::string state = words.Word();
    if (state != "on" && state != "off" && state != "enabled" && state != "disabled") Fail("{} is no state", state);
    session.Expect(
        [&] {
            // Only the first shown match is judged, even if the target fits several.
            const std::vector<GameObject*> shown = target.Shown(Sight());
            return !shown.empty() && IsInState(*shown.front(), state);
        },
        [&] { return IsShown(target) ? fmt::format("{} is not {}", target.Word(), state) : target.Absence(); });
}

/// Empty when both are shown and no part of one lies over a part of the other.
std::string Overlap(const Target& first, const Target& second) {
    // One Sight gives both the matches and their places, so the rectangles belong to the same
    // moment.
    const Sight sight;
    const std::vector<GameObject*> these = first.Shown(sight), those = second.Shown(sight);
    if (these.empty()) return first.Absence();
    if (those.empty()) return second.Absence();
    for (const GameObject* one : these)
        for (const GameObject* other : those) {
            // Compares every match of one with every match of the other; a pair in which either
            // has no element is passed over.
            const Element *a = sight.Find(*one), *b = sight.Find(*other);
            if (a && b && a->rect.Overlaps(b->rect)) return fmt::format("{} lies over {}", first.Word(), second.Word());
        }
    return {};
}

void ExpectApart(Session& session, Words& words) {
    const Target first(words.Word()), second(words.Word());
    words.End();
    session.Expect([&] { return Overlap(first, second).empty(); }, [&] { return Overlap(first, second); });
}

/// Empty when both are shown and their middles stand at one height, within a pixel or two of rounding.
std::string Misalignment(const Target& first, const Target& second) {
    constexpr float tolerance = 2; // pixels
    const Sight sight;
    const std::vector<GameObject*> these = first.Shown(sight), those = second.Shown(sight);
    if (these.empty()) return first.Absence();
    if (those.empty()) return second.Absence();
    // Takes just the first match of each, where Overlap goes through all of them.
    const Element *a = sight.Find(*these.front()), *b = sight.Find(*those.front());
    if (!a || !b) return fmt::format("{} or {} has no place on the screen", first.Word(), second.Word());
    // With y pointing up, middles at 310 and 300 give 10, and the first stands 10 px above the
    // second. A difference of exactly 2 still passes.
    const float apart = a->rect.Center().y - b->rect.Center().y;
    if (std::abs(apart) <= tolerance) return {};
    return fmt::format("{} stands {:.0f} px {} {}", first.Word(), std::abs(apart), apart > 0 ? "above" : "below",
                       second.Word());
}

void ExpectLevel(Session& session, Words& words) {
    const Target first(words.Word()), second(words.Word());
    words.End();
    session.Expect([&] { return Misalignment(first, second).empty(); }, [&] { return Misalignment(first, second); });
}

void ExpectError(Session& session, Words& words) {
    const std::string text = words.Text();
    // Asks the faults that the session has gathered and not the screen, so no Sight is needed.
    session.Expect([&] { return session.faults.Claim(text); }, [] { return "there was no such error"; });
}

void ExpectQuit(Session& session, Words&) {
    session.Expect([&] { return session.HasQuit(); }, [] { return "the game goes on"; });
}

} // namespace

void AddExpectCommands(CommandTable& table) {
    // For the two expectations below that do not look at the screen.
    constexpr auto anytime = Command::Kind::Anytime;
    table.Add({"expect", "TARGET", "it is shown; every expectation waits for up to 30 seconds", Expect});
    table.Add({"expect-no", "TARGET", "it is not shown", ExpectNo});
    table.Add({"expect-throughout", "TARGET... SECONDS",
               "once they are shown, each stays so at every frame for that long", ExpectThroughout});
    table.Add({"expect-no-throughout", "TARGET... SECONDS", "once they are not shown, each stays away for that long",
               ExpectNoneThroughout});
    table.Add({"expect-text", "TEXT", "a visible text holds this one", ExpectText});
    table.Add({"expect-no-text", "TEXT", "no visible text does", ExpectNoText});
    table.Add({"expect-state", "TARGET STATE", "the control is on, off, enabled or disabled", ExpectState});
    table.Add({"expect-apart", "TARGET TARGET", "both are shown, and neither lies over the other", ExpectApart});
    table.Add({"expect-level", "TARGET TARGET", "both are shown, their middles at one height", ExpectLevel});
    table.Add({"expect-error", "TEXT", "errors that hold this text came; they are forgiven", ExpectError, anytime});
    table.Add({"expect-quit", "", "the game has asked to end", ExpectQuit, anytime});
}

} // namespace drive
