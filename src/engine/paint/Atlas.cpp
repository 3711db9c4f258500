/*
 * Lays tiles from left to right on shelves, which stack upwards on square pages. Shelves point at
 * their pages, so the pages live in a deque, where adding one moves none of the others.
 */
#include "engine/paint/Atlas.h"

#include <stdexcept>

namespace engine {

AtlasTile Atlas::Add(Vec2i size, std::span<const uint8_t> bytes) {
    if (size.x > _side || size.y > _side) throw std::length_error("a tile is larger than its atlas's pages");
    Shelf& shelf = ShelfFor(size);
    const Vec2i corner = shelf.next;
    shelf.next.x += size.x;
    shelf.page->Write({corner, size}, bytes);
    return {shelf.page, {Vec2(corner + 1) / float(_side), Vec2(corner + size - 1) / float(_side)}};
}

Atlas::Shelf& Atlas::ShelfFor(Vec2i size) {
    constexpr int heightStep = 8;
    // Rounds up to a multiple of 8, so tiles 9 to 16 pixels high share a shelf of 16.
    const int height = (size.y + heightStep - 1) / heightStep * heightStep;
    for (Shelf& shelf : _shelves)
        if (shelf.height == height && shelf.next.x + size.x <= _side) return shelf;

    // Without a shelf, starting at the page's top forces a new page.
    int bottom = _shelves.empty() ? _side : _shelves.back().next.y + _shelves.back().height;
    if (bottom + height > _side) {
        _pages.emplace_back(Vec2i(_side), _format, gpu::Bitmap::Filter::Linear);
        bottom = 0;
    }
    _shelves.push_back({&_pages.back(), {0, bottom}, height});
    return _shelves.back();
}

// With a budget of 3, a fourth page empties the atlas. If the next call finds 4 pages again, the
// budget becomes 5 and they stay.
bool Atlas::Trim() {
    // What one frame needs must fit, or every frame would start afresh.
    if (_justEmptied) _budget = std::max(_budget, _pages.size() + 1);
    _justEmptied = _pages.size() > _budget || (!_pages.empty() && !_pages.front());
    if (_justEmptied) {
        _pages.clear();
        _shelves.clear();
    }
    return _justEmptied;
}

} // namespace engine
