// A control that picks a number by where along its width the finger is.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Slider : public Control, public DragHandler {
public:
    float Value() const { return _value; }
    /// From 0 at the minimum to 1 at the maximum.
    float Fraction() const { return InverseLerp(_min, _max, _value); }
    /// Clamped. Raises `onValueChanged` on a real change.
    void SetValue(float value);
    void SetRange(float min, float max);

    bool wholeNumbers = false;
    /// The track starts this far inside each end of the rectangle.
    float inset = 0;
    Event<float> onValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float _value = 0, _min = 0, _max = 1;
};

} // namespace engine
