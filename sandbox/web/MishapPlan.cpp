/*
 * Keeps the delays and failures ordered through the controls and applies them to requests by name.
 * A control reads its words into an Order and Place appends it; Apply then takes at most one
 * failure and one delay for a request. A delay becomes the reply's hold, which whoever sends the
 * reply has to call and which blocks that thread in Hold. One mutex guards the three lists and the
 * closing flag, and it is not held while an answer is made.
 */
#include "sandbox/web/MishapPlan.h"

#include "engine/format/Strings.h"
#include "protocol/Method.h"
#include "sandbox/web/Replies.h"

#include <algorithm>

namespace sandbox {
namespace {

// Apart from "*", these are the names that Site passes to Apply for requests that are no service
// calls, so both places must agree.
constexpr std::string_view routes[] = {"*", "funnel", "revision", "version", "bundle", "tile"};

/// A target is a route, "Service.method", a bare method, or "*" for every service call.
bool Covers(std::string_view target, std::string_view name) {
    // For "Service.method" the dot is at 7, and substr(8) leaves "method". A name without a dot,
    // such as "tile", is not covered by "*".
    const size_t dot = name.find('.');
    return target == name || (dot != name.npos && (target == "*" || target == name.substr(dot + 1)));
}

std::string ReadTarget(Words& words) {
    const std::string target = words.Next();
    const auto covered = [&](const MethodInfo& method) {
        return Covers(target, fmt::format("{}.{}", method.service, method.name));
    };
    // Checked when the order is given, as a misspelt target would otherwise wait for a request
    // that never comes.
    if (std::ranges::count(routes, target) == 0 && std::ranges::none_of(AllMethods(), covered))
        throw CommandError("\"" + target + "\" is no method");
    return target;
}

std::optional<int> ReadTimes(Words& words) {
    if (words.Accept("always")) return std::nullopt;
    // The word is only peeked at, so that "fail tile drop" means once and leaves "tile" for
    // ReadTarget. With "3 tile" the 3 is consumed. A 0 is not taken as a count either: it stays
    // and is then refused as a target.
    return engine::strings::ParseInt(words.Peek()) > 0 ? words.Int() : 1;
}

// Tries int before int64_t, because the type of an argument is part of what is sent, not just its
// digits.
WireValue ReadArgument(Words& words) {
    const std::string word = words.Next();
    if (const std::optional<int> number = engine::strings::ParseInt(word)) return *number;
    if (const std::optional<int64_t> number = engine::strings::ParseLong(word)) return *number;
    return word;
}

// Builds the reply while the order is being read, so a wrong word throws to whoever gave the
// command and not into a later request.
Reply ReadFailedReply(Words& words) {
    const std::string kind = words.Next();
    if (kind == "status") return {.status = words.Int()};
    if (kind == "empty") return {};
    if (kind == "absent") return Success(nullptr); // a value-less answer, as a server gives that has nothing to say
    if (kind == "garbage") return {.body = "\xFE\xFD\xFC not a value"};
    if (kind == "html") return Page("Guest network", "<p>Sign in to use the internet.</p>");
    if (kind == "wrong-type") return Success(int16_t(1)); // no method gives a short
    if (kind == "drop") return {.dropped = true};
    if (kind != "cause") throw CommandError("\"" + kind + "\" is no way to fail");

    // A cause takes every word that is left as an argument.
    Refusal refusal(words.Next());
    while (!words.Empty())
        refusal.args.push_back(ReadArgument(words));
    return Refused(refusal);
}

} // namespace

void MishapPlan::AddControls(Features& features) {
    // The plus sign turns the lambda into a function pointer, from which Place can deduce its
    // Effect, here double.
    features.AddControl(
        "delay [TIMES|always] METHOD SECONDS", "holds the reply back, by the sandbox's clock",
        [this](Call&, Words& words) { Place(_delays, words, +[](Words& rest) { return rest.Number(); }); });
    features.AddControl(
        "fail [TIMES|always] METHOD HOW",
        "HOW: status N, cause NAME [ARGUMENT...], garbage, html, truncated, wrong-type, empty, absent, drop",
        [this](Call&, Words& words) { Place(_failures, words, ReadFailure); });
    // Replies that are already held stay so until they are due.
    features.AddControl("recover", "forgets the delays and failures still to come", [this](Call&, Words&) {
        const std::scoped_lock lock(_mutex);
        _delays.clear();
        _failures.clear();
    });
}

MishapPlan::Failure MishapPlan::ReadFailure(Words& words) {
    // All kinds but "truncated" ignore the answer and give a copy of one prepared reply.
    // "truncated" makes the real answer and keeps the first half: 101 bytes become 50.
    if (!words.Accept("truncated")) return [reply = ReadFailedReply(words)](const Answer&) { return reply; };
    return [](const Answer& answer) {
        Reply reply = answer();
        reply.body.resize(reply.body.size() / 2);
        return reply;
    };
}

template <class Effect>
void MishapPlan::Place(std::list<Order<Effect>>& orders, Words& words, Effect (*readEffect)(Words&)) {
    // Braces evaluate from left to right, which is the order of the words; parentheses would not
    // promise that. Nothing is stored if one of the three throws.
    Order<Effect> order{ReadTimes(words), ReadTarget(words), readEffect(words)};
    const std::scoped_lock lock(_mutex);
    orders.push_back(std::move(order));
}

template <class Effect>
std::optional<Effect> MishapPlan::Take(std::list<Order<Effect>>& orders, std::string_view name) {
    const std::scoped_lock lock(_mutex);
    // The oldest order that covers the name wins, so an "always" order hides later ones for the
    // same target until "recover".
    const auto order = std::ranges::find_if(orders, [&](const auto& each) { return Covers(each.target, name); });
    if (order == orders.end()) return std::nullopt;
    // Copied first, since the erase below destroys the order. With two times left, the first
    // request leaves 1 and the second erases it.
    Effect effect = order->effect;
    if (order->timesLeft && --*order->timesLeft == 0) orders.erase(order);
    return effect;
}

Reply MishapPlan::Apply(std::string_view name, const Answer& answer) {
    const std::optional<Failure> failure = Take(_failures, name);
    Reply reply = failure ? (*failure)(answer) : answer();
    // The answer has been made by now, so what the call changed is in place at once and only its
    // reply is late. The delay counts from here, and it applies to a failed reply too.
    if (const std::optional<double> seconds = Take(_delays, name))
        reply.hold = [this, due = _clock.Seconds() + *seconds](const Reply::IsAwaited& isAwaited) {
            Hold({due, isAwaited});
        };
    return reply;
}

// The caller must hold the mutex, which guards the closing flag.
bool MishapPlan::IsHolding(const Held& reply) const {
    return !_closing && _clock.Seconds() < reply.due && reply.isAwaited();
}

void MishapPlan::Hold(Held reply) {
    constexpr std::chrono::milliseconds glance(1); // a clock cannot wake anyone
    std::unique_lock lock(_mutex);
    const auto held = _held.insert(_held.end(), std::move(reply));
    // Each wait gives up the mutex, so other requests go on meanwhile. The iterator stays valid,
    // as a list does not move its elements when others come and go.
    while (IsHolding(*held))
        _released.wait_for(lock, glance);
    _held.erase(held);
}

int MishapPlan::HeldReplies() const {
    const std::scoped_lock lock(_mutex);
    // Entries are tested again, because one that has just fallen due stays in the list until its
    // thread wakes and erases it.
    return int(std::ranges::count_if(_held, [this](const Held& reply) { return IsHolding(reply); }));
}

void MishapPlan::ReleaseAll() {
    const std::scoped_lock lock(_mutex);
    _closing = true;
    _released.notify_all();
}

} // namespace sandbox
