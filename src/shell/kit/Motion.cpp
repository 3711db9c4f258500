/*
 * Animates objects by writing their scale, position, alpha or shadow, by real time. PressLook,
 * Appear and Ripple start a Tween routine on an event, while Spin and Pulse compute their pose
 * from the clock on each frame. Components that write the same property of one object would
 * overwrite each other.
 */
#include "shell/kit/Motion.h"

#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "util/Easing.h"

namespace KorvelithGo::kit {

Routine Tween(double seconds, Callback<void(float)> show) {
    for (const double start = Time::Real(); Time::Real() < start + seconds; co_await NextFrame())
        show(float((Time::Real() - start) / seconds));
    // Frames seldom land on the end: the last one in the loop may show 0.97. This call settles the
    // final state, and is the only one when `seconds` is 0.
    show(1);
}

void PressLook::OnCreate() {
    if (!face) face = Object();
    // Only a shadow without blur counts as a lip. The soft one from Node::Raised has a blur of 18
    // and stays as it is.
    if (const Box* box = face->TryGet<Box>(); box && box->shadow.blur == 0) _lip = box->shadow.offset.y;
    _control = Object().Get<Control>();
    _control->onStateChanged.AddListener(Bind(this, &PressLook::Follow));
}

void PressLook::OnEnable() {
    ShowDepth(0);
    Follow();
}

void PressLook::Follow() {
    constexpr float greyed = 0.42f;
    constexpr double riseSeconds = 0.12;
    // The GroupAlpha is added the first time the control greys. After that it is updated both
    // ways, so that the alpha returns to 1.
    if (greysOut && (!_control->IsInteractable() || face->TryGet<GroupAlpha>()))
        face->GetOrAdd<GroupAlpha>().alpha = _control->IsInteractable() ? 1 : greyed;

    // A rise still running would go on writing the depth against a new press.
    _rising.Stop();
    // Sinking is immediate. Rising starts from the depth at release, captured as `from` because
    // `_depth` changes on the way.
    if (_control->IsPressed())
        ShowDepth(1);
    else if (_depth > 0)
        _rising = StartRoutine(Tween(riseSeconds, [this, from = _depth](float t) { ShowDepth(from * (1 - t)); }));
}

void PressLook::ShowDepth(float depth) {
    if (std::exchange(_depth, depth) == depth) return;
    // Its edges move in by the same few units, whatever its size.
    const float width = std::max(RectTransform::Of(*face).Size().x, touchTarget);
    // With a step of 8 and a width of 400 the scale is 0.98, which moves each side in by 4. The
    // lower limit on the width keeps a face not yet laid out from dividing by zero.
    face->Pose().SetLocalScale(1 - depth * step / width);
    // A full press leaves a quarter of the lip: -12 becomes -3.
    if (_lip != 0) face->Get<Box>().shadow.offset.y = _lip * (1 - 0.75f * depth);
}

void Appear::OnEnable() {
    GroupAlpha& group = Object().GetOrAdd<GroupAlpha>();
    StartRoutine(Tween(appearSeconds, [this, &group](float t) {
        const float eased = Easing::EaseOutCubic(t);
        group.alpha = eased;
        // With no offset the position isn't touched, so a pinned object keeps its place. With one,
        // the slide ends at zero.
        if (fromOffset != Vec2(0)) RectTransform::Of(Object()).SetAnchoredPosition(fromOffset * (1 - eased));
        Pose().SetLocalScale(Lerp(fromScale, 1.f, eased));
    }));
}

void Ripple::OnEnable() {
    GroupAlpha& group = Object().GetOrAdd<GroupAlpha>();
    StartRoutine(Tween(seconds, [this, &group](float t) {
        // Ends at 0, so the object stays active but unseen until it is enabled again.
        group.alpha = 1 - t;
        Pose().SetLocalScale(Lerp(1.f, toScale, Easing::EaseOutCubic(t)));
    }));
}

void Spin::OnFrame() {
    // The remainder is taken in double precision before the cast, so the turn stays smooth however
    // large the clock grows.
    Pose().SetLocalEuler({0, 0, float(std::fmod(-Time::Real() * degreesPerSecond, 360))});
}

void Pulse::OnFrame() {
    Pose().SetLocalScale(1 + amount * float(std::sin(Time::Real() / period * 2 * pi)));
}

void Pulse::OnDisable() {
    // Otherwise the object would keep the scale of its last frame.
    Pose().SetLocalScale(1);
}

} // namespace KorvelithGo::kit
