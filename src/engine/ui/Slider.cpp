/*
 * Turns the finger's place along the track into a value; a press is handled as a drag, so both end
 * in SetValue, which rounds if asked to and keeps to the range.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
    if (Change(_value, Clamp(wholeNumbers ? std::nearbyint(value) : value, _min, _max))) onValueChanged.Invoke(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    // Brings the old value into the new range, and listeners hear of it if it changes.
    SetValue(_value);
    onStateChanged.Invoke();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& rect = RectTransform::Of(Object());
    const Rect track = rect.LocalRect();
    SetValue(
        Lerp(_min, _max, InverseLerp(track.min.x + inset, track.max.x - inset, rect.ScreenToLocal(event.position).x)));
}

} // namespace engine
