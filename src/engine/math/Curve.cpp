#include "engine/math/Curve.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace engine {
namespace {

float SlopeBetween(Curve::Key from, Curve::Key to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (!std::ranges::is_sorted(_keys, {}, &Key::time)) std::ranges::sort(_keys, {}, &Key::time);
}

Curve Curve::Smooth(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    curve._slopes.resize(curve._keys.size());
    for (size_t i = 1; i + 1 < curve._keys.size(); ++i) {
        const float before = SlopeBetween(curve._keys[i - 1], curve._keys[i]);
        const float after = SlopeBetween(curve._keys[i], curve._keys[i + 1]);
        // The harmonic mean is gentle enough to rule out overshoot.
        if (before * after > 0) curve._slopes[i] = 2 * before * after / (before + after);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const size_t next = size_t(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    if (next == 0) return _keys.front().value;
    if (next == _keys.size()) return _keys.back().value;

    const Key from = _keys[next - 1], to = _keys[next];
    const float t = InverseLerp(from.time, to.time, time);
    if (_slopes.empty()) return Lerp(from.value, to.value, t);
    const float bend = t * (1 - t) * (_slopes[next - 1] * (1 - t) - _slopes[next] * t);
    return Lerp(from.value, to.value, SmoothStep(t)) + bend * (to.time - from.time);
}

float Curve::Highest() const {
    return _keys.empty() ? 0 : std::ranges::max(_keys, {}, &Key::value).value;
}

} // namespace engine
