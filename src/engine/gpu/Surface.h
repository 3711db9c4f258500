// Something other than the window to draw into: colour and depth, ending in a bitmap.
#pragma once

#include "engine/gpu/Bitmap.h"

namespace engine::gpu {

class Surface {
public:
    /// Directs drawing to the window again.
    static void BeginWindow(const Area& area);
    /// Four bytes for each pixel of the window, rows from the bottom up.
    static void ReadWindow(const Area& area, std::span<uint8_t> bytes);

    /// Directs drawing here. What it held is lost when the size or the multisampling differs from last time.
    void Begin(Vec2i size, bool multisampled);
    /// Brings the bitmap up to date.
    void End() const;
    /// False until it has been drawn into.
    const Bitmap& Result() const { return _result; }

private:
    void Allocate(Vec2i size, bool multisampled);

    Bitmap _result;
    Handle _resultFrame, _sampleFrame;
    Handle _samples, _depth;
};

} // namespace engine::gpu
