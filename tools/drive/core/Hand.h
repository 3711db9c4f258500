// Touches and keys, fed through the same queue as a real device's, and the frames that they take.
#pragma once

#include "engine/input/Input.h"
#include "tools/drive/core/Target.h"

namespace drive {

class Session;

class Hand {
public:
    enum class Need { Touch, Click };

    explicit Hand(Session& session) : _session(session) {}

    /// Waits a while for the target to come within reach and stand still, and fails if it does not. A click also needs
    /// a control that is interactable.
    engine::Vec2 Aim(const Target& target, Need need = Need::Touch);
    /// The first of the matches that can be reached at this moment. The obstacle is empty when none is shown.
    static Reach ReachNow(const Target& target, Need need);
    /// Why a click there reaches no control that can be used; empty when it does.
    static std::string ObstacleToClick(engine::Vec2 point);

    void Tap(engine::Vec2 point) { Hold(point, 0.05); }
    void Tap(const Target& target) { Tap(Aim(target, Need::Click)); }
    void Hold(engine::Vec2 point, double seconds);
    /// At an even speed. With no `pause` at the end it is a flick.
    void Drag(engine::Vec2 from, engine::Vec2 way, double seconds, double pause = 0);
    /// Round and round a circle that starts at `from` and has its middle to the right of it, clockwise for positive
    /// turns, and then a flick along `way` without letting go in between.
    void Curl(engine::Vec2 from, float radius, float turns, double seconds, engine::Vec2 way, double flickSeconds);
    /// Two fingers around the middle of the screen, whose distance grows by `factor`.
    void Pinch(float factor, double seconds);
    void Type(std::string text);
    void Press(engine::Key key);

private:
    void Touch(engine::Vec2 point, bool held);
    void Rest();

    Session& _session;
};

} // namespace drive
