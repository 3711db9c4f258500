// Packs many small bitmaps into a few large ones, so that they can be drawn together.
#pragma once

#include "engine/gpu/Bitmap.h"
#include "engine/math/Geometry.h"

#include <deque>
#include <vector>

namespace engine {

struct AtlasTile {
    const gpu::Bitmap* page = nullptr;
    Rect uv;
};

class Atlas {
public:
    Atlas(gpu::Bitmap::Format format, int pageSide, size_t pageBudget)
        : _format(format), _side(pageSide), _budget(pageBudget) {}

    /// `bytes` holds the rows from the bottom up. Its outermost pixels are there for the filter, and lie outside the
    /// tile's uv. Throws for one that is larger than a page.
    AtlasTile Add(Vec2i size, std::span<const uint8_t> bytes);
    /// Between frames: starts afresh when over its budget or when the device has gone, and then tells that every tile
    /// is void.
    bool Trim();

private:
    /// A row of tiles of about one height.
    struct Shelf {
        gpu::Bitmap* page;
        Vec2i next;
        int height;
    };

    Shelf& ShelfFor(Vec2i size);

    gpu::Bitmap::Format _format;
    int _side;
    size_t _budget;
    std::deque<gpu::Bitmap> _pages;
    std::vector<Shelf> _shelves;
    bool _justEmptied = false;
};

} // namespace engine
