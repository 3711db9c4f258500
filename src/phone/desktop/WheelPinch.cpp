#include "phone/desktop/WheelPinch.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace phone {
namespace {

constexpr float narrowestGap = 150, widestGap = 900;
constexpr float spreadPerNotch = 1.15f;
/// What is left of a turn falls by a factor of e this many times a second.
constexpr float easing = 22;
constexpr float negligibleNotches = 0.01f;

} // namespace

void WheelPinch::Update(float seconds) {
    if (std::abs(_pending) < negligibleNotches) return Cancel();
    if (!_held) {
        _gap = _pending > 0 ? narrowestGap : widestGap;
        return Feed(true);
    }
    // Out of room, the fingers lift and start again.
    if (_gap == (_pending > 0 ? widestGap : narrowestGap)) return Feed(false);

    const float wanted = _gap * std::pow(spreadPerNotch, _pending * (1 - std::exp(-easing * seconds)));
    const float gap = engine::Clamp(wanted, narrowestGap, widestGap);
    _pending -= std::log(gap / _gap) / std::log(spreadPerNotch);
    _gap = gap;
    Feed(true);
}

void WheelPinch::Cancel() {
    _pending = 0;
    if (_held) Feed(false);
}

void WheelPinch::Feed(bool held) {
    _held = held;
    const engine::Vec2 middle = engine::Screen::Size() / 2.0f, half(_gap / 2, 0);
    engine::Input::FeedTouch(0, middle - half, held);
    engine::Input::FeedTouch(1, middle + half, held);
}

} // namespace phone
