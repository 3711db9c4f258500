/*
 * Plays the game at random to see whether it breaks. For every step, Monkey picks a kind of move
 * by weight, notes it in words and carries it out through Hand, or through the subject for
 * wandering. RunMonkey repeats this and adds the step's number and the last noted move to any
 * failure. The random numbers come from the session's own generator, held by reference, so the
 * sequence runs on from one command to the next.
 */
#include "engine/input/PointerRouter.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Hand.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/commands/Commands.h"

namespace drive {

using namespace engine;

namespace {

constexpr std::array<const char*, 6> phrases{
    "Monkey", "7", " ", "Żółć 猿 원숭이", "<color=#ff0000>{0}%s", "WWWWWWWWWWWWWWWWWWWWWWWW"};

class Monkey {
public:
    explicit Monkey(Session& session) : _session(session), _random(session.random), _hand(session) {}

    void Step() {
        if (_session.subject.IsAskingForTrouble()) return Back();
        // In the other four of ten cases an open text field does not matter, so the monkey also
        // gets out of it by other moves.
        if (Input::IsTextEntry() && _random.Chance(0.6f)) return Type();

        // The limits are cumulative: 60 parts go to tapping an object, 6 to any point, 16 to
        // drags, 10 to the back key and the rest to wandering. A 70, for instance, is a drag.
        const int roll = _random.Int(0, 100);
        if (roll < 60)
            TapSomething();
        else if (roll < 66)
            TapAnywhere();
        else if (roll < 82)
            Drag();
        else if (roll < 92)
            Back();
        else
            Wander();
        if (_random.Chance(0.5f)) _session.Wait(_random.Range(0, 1.5f));
    }

    const std::string& LastMove() const { return _lastMove; }

private:
    // Has to come before the move itself, or a failure would be blamed on the move before it.
    void Note(std::string move) {
        if (_session.options.verbose) fmt::print(stderr, "  {}\n", move);
        _lastMove = std::move(move);
    }

    Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * ScreenBounds().Size(); }

    void TapSomething() {
        const Sight sight;
        std::vector<GameObject*> objects = PressableWorldObjects();
        for (const Element& element : sight.Elements())
            if (IsPressable(*element.object) && !_session.subject.IsOffLimits(*element.object))
                objects.push_back(element.object);
        // Takes the first in random order that has a reachable point; covered ones are passed
        // over, and with none left any point will do.
        _random.Shuffle(objects);
        for (GameObject* object : objects)
            if (const auto point = ReachOf(*object, sight).point) return Tap(*point, object->Path());
        TapAnywhere();
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        // Finds out who would get the press before pressing, so a point that belongs to something
        // off limits is left alone.
        const GameObject* receiver = PointerRouter::PressReceiver(PointerRouter::Get().Hit(point));
        if (!receiver || !_session.subject.IsOffLimits(*receiver)) Tap(point, "anywhere");
    }

    void Tap(Vec2 point, std::string_view what) {
        Note(fmt::format("tap {:.0f},{:.0f} # {}", point.x, point.y, what));
        // About one tap in twelve is held for 1.2 seconds, to set off long presses too.
        _hand.Hold(point, _random.Chance(0.08f) ? 1.2 : 0.05);
    }

    void Drag() {
        // The way is the difference of two points on the screen, so the drag also ends there: from
        // 100,200 to 400,150 it is 300,-50.
        const Vec2 from = AnyPoint(), way = AnyPoint() - from;
        const float seconds = _random.Range(0.1f, 0.6f);
        Note(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f} {:.2f}", from.x, from.y, way.x, way.y, seconds));
        _hand.Drag(from, way, seconds);
    }

    void Type() {
        const std::string phrase = _random.Pick(phrases);
        Note(fmt::format("type \"{}\"", phrase));
        _hand.Type(phrase);
    }

    void Back() {
        Note("back");
        _hand.Press(Key::Back);
    }

    void Wander() {
        Note("a few steps");
        _session.subject.Wander(_session, _random);
    }

    Session& _session;
    Random& _random;
    Hand _hand;
    std::string _lastMove;
};

void RunMonkey(Session& session, Words& words) {
    Monkey monkey(session);
    for (int step = 1, steps = RoundToInt(words.Number()); step <= steps; ++step) {
        try {
            monkey.Step();
            // Thrown inside the try, so that quitting is reported with its step and move as well.
            if (session.HasQuit()) Fail("the game has quit");
        } catch (const Failure& failure) {
            Fail("at step {} ({}): {}", step, monkey.LastMove(), failure.what());
        }
    }
}

} // namespace

void AddMonkeyCommands(CommandTable& table) {
    table.Add({"monkey", "STEPS", "random taps, drags, back keys and steps; --verbose prints them", RunMonkey});
}

} // namespace drive
