// Pixels in main memory.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Four bytes a pixel (red, green, blue, alpha; not premultiplied), rows from the top down.
class Picture {
public:
    Picture() = default;
    explicit Picture(Vec2i size, Color fill = colors::clear);

    /// From PNG, JPEG or SVG bytes; nothing when they are none of these, or absurdly large.
    static std::optional<Picture> Decode(std::span<const uint8_t> bytes);
    /// Makes the folder too.
    bool SavePng(const std::filesystem::path& file) const;

    bool IsEmpty() const { return _bytes.empty(); }
    Vec2i Size() const { return _size; }
    /// Both throw outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    std::span<const uint8_t> Bytes() const { return _bytes; }
    std::span<uint8_t> Bytes() { return _bytes; }
    void FlipRows();

private:
    size_t OffsetOf(int x, int y) const;

    Vec2i _size{0};
    std::vector<uint8_t> _bytes;
};

} // namespace engine
