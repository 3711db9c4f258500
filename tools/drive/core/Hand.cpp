/*
 * Turns gestures into touches, keys and text fed to Input, and runs frames of the session so that
 * the game can take them up. Aim comes first for a target: it lets frames pass until the target is
 * in reach and still, and gives the point to start from. Each gesture ends in Rest, a tenth of a
 * second for the game to answer.
 */
#include "tools/drive/core/Hand.h"

#include "engine/input/PointerRouter.h"
#include "engine/ui/Control.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"

namespace drive {

using namespace engine;

namespace {

constexpr double secondsToAppear = 10;
/// What keeps moving for this long is touched on the move.
constexpr double secondsToSettle = 1;
constexpr float stillPixels = 1;

int FramesIn(double seconds) {
    // At least one, so that the loops below reach their last point and never divide by zero.
    return std::max(RoundToInt(seconds / Session::frameSeconds), 1);
}

} // namespace

std::string Hand::ObstacleToClick(Vec2 point) {
    if (!PointerRouter::Get().IsEnabled()) return "cannot be tapped while input is switched off";
    const GameObject* receiver = PointerRouter::PressReceiver(PointerRouter::Get().Hit(point));
    const Control* control = receiver ? receiver->TryGet<Control>() : nullptr;
    // Only a live control that is not interactable is an obstacle; a receiver without a Control
    // passes.
    return control && control->IsLive() && !control->IsInteractable() ? "is disabled" : "";
}

Reach Hand::ReachNow(const Target& target, Need need) {
    const Sight sight;
    Reach first;
    for (GameObject* object : target.Shown(sight)) {
        Reach reach = ReachOf(*object, sight);
        if (reach.point && need == Hand::Need::Click) reach.obstacle = ObstacleToClick(*reach.point);
        if (reach.obstacle.empty()) return reach;
        // Only the obstacle is kept, because a disabled button still has a point and callers take
        // a point to mean success.
        if (first.obstacle.empty()) first.obstacle = reach.obstacle;
    }
    return first;
}

Vec2 Hand::Aim(const Target& target, Need need) {
    if (target.Point()) {
        if (!ScreenBounds().Contains(*target.Point())) Fail("{} is off the screen", target.Word());
        return *target.Point();
    }
    Reach reach;
    int framesInReach = 0;
    const auto isSteady = [&] {
        // Compares this check's point with the last one's, so it takes two checks at least. A
        // target that moves 3 pixels a frame is never still; it is accepted once the count passes
        // the frames of secondsToSettle.
        const Reach last = std::exchange(reach, ReachNow(target, need));
        if (!reach.point || !last.point) return false;
        return glm::distance(*reach.point, *last.point) < stillPixels || ++framesInReach > FramesIn(secondsToSettle);
    };
    // The result is not needed: a point from the last check will do even when time ran out, and
    // without one the failure below tells why.
    _session.WaitUntil(isSteady, secondsToAppear);
    if (reach.point) return *reach.point;
    throw Failure(reach.obstacle.empty() ? target.Absence() : target.Word() + " " + reach.obstacle);
}

void Hand::Touch(Vec2 point, bool held) {
    Input::FeedTouch(0, point, held);
    _session.RunFrame();
}

void Hand::Rest() {
    _session.Wait(0.1);
}

void Hand::Hold(Vec2 point, double seconds) {
    Touch(point, true);
    _session.Wait(seconds);
    Touch(point, false);
    Rest();
}

void Hand::Drag(Vec2 from, Vec2 way, double seconds, double pause) {
    // Kept a pixel inside the far edges: on a screen 1000 wide, a drag from x 900 by 300 ends at
    // 999.
    const auto at = [&](float share) { return glm::clamp(from + way * share, Vec2(0), ScreenBounds().max - 1.f); };
    Touch(from, true);
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame)
        Touch(at(float(frame) / float(frames)), true);
    _session.Wait(pause);
    Touch(at(1), false);
    Rest();
}

void Hand::Curl(Vec2 from, float radius, float turns, double seconds, Vec2 way, double flickSeconds) {
    const auto clamped = [&](Vec2 point) { return glm::clamp(point, Vec2(0), ScreenBounds().max - 1.f); };
    const Vec2 middle = from + Vec2(radius, 0);
    Touch(from, true);
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        // Clockwise on the screen, whose y runs up: from the left of the middle over its top.
        const float angle = glm::pi<float>() - 2 * glm::pi<float>() * turns * float(frame) / float(frames);
        // After a quarter of one turn the angle is pi/2, which is straight above the middle; whole
        // turns end at `from`, where the flick sets out.
        Touch(clamped(middle + radius * Vec2(std::cos(angle), std::sin(angle))), true);
    }
    for (int frame = 1, frames = FramesIn(flickSeconds); frame <= frames; ++frame)
        Touch(clamped(from + way * (float(frame) / float(frames))), true);
    Touch(clamped(from + way), false);
    Rest();
}

void Hand::Pinch(float factor, double seconds) {
    const Vec2 middle = ScreenBounds().Center();
    // The wider end of the pinch is 0.8 of half the screen. With the middle at 500, a factor of 2
    // goes from 200 to 400 on either side, and 0.5 from 400 to 200.
    const float start = middle.x * 0.8f / std::max(factor, 1.f);
    const auto touch = [&](float share, bool held) {
        const Vec2 aside(Lerp(start, start * factor, share), 0);
        // Both fingers are fed before the one frame, so that they move together.
        Input::FeedTouch(0, middle - aside, held);
        Input::FeedTouch(1, middle + aside, held);
        _session.RunFrame();
    };
    for (int frame = 0, frames = FramesIn(seconds); frame <= frames; ++frame)
        touch(float(frame) / float(frames), true);
    touch(1, false);
    Rest();
}

void Hand::Type(std::string text) {
    if (!_session.WaitUntil(Input::IsTextEntry, secondsToSettle)) Fail("no field is being edited; tap one first");
    Input::FeedText(std::move(text));
    Rest();
}

void Hand::Press(Key key) {
    // Down and up get a frame each, so that the game sees the key held.
    for (const bool held : {true, false}) {
        Input::FeedKey(key, held);
        _session.RunFrame();
    }
    Rest();
}

} // namespace drive
