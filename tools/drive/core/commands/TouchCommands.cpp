/*
 * Turns script lines into what a player does with fingers and keys. The commands read their
 * arguments in the order of the usage texts at the end, and a Hand made for the occasion carries
 * out the gesture. Where a gesture starts at a target, Hand::Aim gives the point, and it is called
 * only after the arguments are read, so that a malformed line moves nothing.
 */
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Hand.h"
#include "tools/drive/core/Return.h"
#include "tools/drive/core/commands/Commands.h"

namespace drive {
namespace {

using engine::Key;

// The names are matched exactly, capitals included, and are listed again in the usage text of
// "key", which has to change along with them.
constexpr std::pair<std::string_view, Key> keyNames[] = {
    {"Enter", Key::Enter}, {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Left", Key::Left},
    {"Right", Key::Right}, {"Home", Key::Home},           {"End", Key::End},       {"F7", Key::F7},
};

void Tap(Session& session, Words& words) {
    const Target target(words.Word());
    words.End();
    Hand(session).Tap(target);
}

void Hold(Session& session, Words& words) {
    const Target target(words.Word());
    const double seconds = words.Seconds();
    Hand hand(session);
    hand.Hold(hand.Aim(target), seconds);
}

void Drag(Session& session, Words& words) {
    const Target target(words.Word());
    const engine::Vec2 way = words.Pair();
    const double seconds = words.Seconds();
    // Without the word "rest" the finger lets go while still moving, which is what makes a flick;
    // a rest lets the speed die down first.
    const double rest = words.Take("rest") ? words.Seconds() : 0;
    Hand hand(session);
    hand.Drag(hand.Aim(target), way, seconds, rest);
}

void Curl(Session& session, Words& words) {
    const Target target(words.Word());
    // The pair holds the radius and the turns, not a place: "80,2 1 then 300,0 0.2" circles twice
    // clockwise at radius 80 within a second, then flicks 300 to the right in 0.2 seconds.
    const glm::dvec2 circle = words.Pair();
    const double seconds = words.Seconds();
    if (!words.Take("then")) Fail("say then DX,DY SECONDS for the flick");
    const engine::Vec2 way = words.Pair();
    const double flick = words.Seconds();
    Hand hand(session);
    hand.Curl(hand.Aim(target), float(circle.x), float(circle.y), seconds, way, flick);
}

void Pinch(Session& session, Words& words) {
    const auto factor = float(words.Number());
    // A factor is a ratio, so 0 and below make no sense; 0.5 closes the fingers to half and 2
    // doubles their distance.
    if (factor <= 0) Fail("the factor must be above 0");
    Hand(session).Pinch(factor, words.Seconds());
}

void Type(Session& session, Words& words) {
    // Takes the rest of the line, so blanks between words need no quotes. Blanks at either end do,
    // as they are trimmed otherwise.
    Hand(session).Type(words.Text());
}

void PressKey(Session& session, Words& words) {
    const std::string name = words.Word();
    const auto* key = std::ranges::find(keyNames, name, [](const auto& entry) { return entry.first; });
    if (key == std::end(keyNames)) Fail("there is no key {}", name);
    // "Left 3" presses three times. The number is rounded, and with 0 or less nothing is pressed.
    for (int times = words.IsEmpty() ? 1 : engine::RoundToInt(words.Number()); times > 0; --times)
        Hand(session).Press(key->second);
}

void Back(Session& session, Words&) {
    Hand(session).Press(Key::Back);
}

void BackTo(Session& session, Words& words) {
    const Target target(words.Word());
    words.End();
    ReturnTo(session, target);
}

} // namespace

void AddTouchCommands(CommandTable& table) {
    table.Add({"tap", "TARGET", "fails when it stays covered, out of view or disabled", Tap});
    table.Add({"hold", "TARGET SECONDS", "presses and lets go; also on what is disabled", Hold});
    table.Add({"drag", "TARGET DX,DY SECONDS [rest SECONDS]",
               "at an even speed, letting go on the move or after resting; y is up", Drag});
    table.Add({"curl", "TARGET RADIUS,TURNS SECONDS then DX,DY SECONDS",
               "circles from the target, clockwise for positive turns, then flicks without letting go", Curl});
    table.Add({"pinch", "FACTOR SECONDS", "spreads two fingers, or closes them for a factor below 1", Pinch});
    table.Add({"type", "TEXT", "into the field that is being edited", Type});
    table.Add({"key", "NAME [TIMES]", "Enter, Backspace, Delete, Left, Right, Home, End or F7", PressKey});
    table.Add({"back", "", "the back key", Back});
    table.Add({"back-to", "TARGET",
               "the back key, or else a close, cancel or OK button, until the target can be tapped", BackTo});
}

} // namespace drive
