// Pixels on the graphics device, for shaders to read.
#pragma once

#include "engine/gpu/Handle.h"

#include <span>

namespace engine::gpu {

class Bitmap {
public:
    enum class Format { Rgba, Red };
    enum class Filter { Nearest, Linear, Mipmapped };

    Bitmap() = default;
    /// `bytes` holds the rows from the bottom up; with none, the pixels are undefined.
    Bitmap(Vec2i size, Format format, Filter filter, std::span<const uint8_t> bytes = {});

    explicit operator bool() const { return bool(_texture); }
    uint32_t Name() const { return _texture.Name(); }
    Vec2i Size() const { return _size; }

    void Write(const Area& area, std::span<const uint8_t> bytes);
    void SetRepeating(bool repeating);
    void Bind(int unit) const;

private:
    /// On a unit of its own, so that what is bound for drawing stays.
    void BindToEdit() const;

    Handle _texture;
    Vec2i _size{0};
    Format _format = Format::Rgba;
    Filter _filter = Filter::Linear;
};

} // namespace engine::gpu
