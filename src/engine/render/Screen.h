// The phone's screen. Screen points are its pixels, from the bottom left.
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The size is the phone's, not the window's: a small window shows the same pixels scaled down.
class Screen {
public:
    static Vec2 Size() { return _size; }
    static float Width() { return _size.x; }
    static float Height() { return _size.y; }
    /// 0 when the device does not say.
    static float Dpi() { return _dpi; }

    static void Describe(Vec2 size, float dpi) {
        _size = size;
        _dpi = dpi;
    }

private:
    static inline Vec2 _size{1080, 1920};
    static inline float _dpi = 0;
};

} // namespace engine
