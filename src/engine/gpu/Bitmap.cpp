/*
 * The constructor allocates a texture's storage once at a fixed size, and Write then fills it or
 * replaces parts of it, so another size takes a new bitmap. Edits go through BindToEdit on texture
 * unit 31, while Bind serves the units that samplers read. An edit leaves unit 31 active, so code
 * that binds a texture has to choose its unit first, as Bind does.
 */
#include "engine/gpu/Bitmap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace engine::gpu {
namespace {

/// The last that every device has.
constexpr int editingUnit = 31;

GLint ShrinkingFilter(Bitmap::Filter filter) {
    if (filter == Bitmap::Filter::Nearest) return GL_NEAREST;
    if (filter == Bitmap::Filter::Linear) return GL_LINEAR;
    // Blending two levels doubles the dearest thing that a software rasteriser does.
    return Device::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

} // namespace

Bitmap::Bitmap(Vec2i size, Format format, Filter filter, std::span<const uint8_t> bytes)
    : _texture(Handle::Kind::Texture), _size(size), _format(format), _filter(filter) {
    BindToEdit();
    // The full chain halves the longer side down to 1: 300 by 200 gives bit_width(300) = 9 levels,
    // with widths 300, 150, 75, 37, 18, 9, 4, 2 and 1.
    const int levels = filter == Filter::Mipmapped ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    SetRepeating(false);
    if (!bytes.empty()) Write({.size = size}, bytes);
}

void Bitmap::Write(const Area& area, std::span<const uint8_t> bytes) {
    const bool colored = _format == Format::Rgba;
    if (bytes.size() < size_t(area.size.x) * size_t(area.size.y) * (colored ? 4 : 1))
        throw std::length_error("too few bytes for that area of a bitmap");
    BindToEdit();
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.origin.x, area.origin.y, area.size.x, area.size.y,
                    colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bytes.data());
    // Only level 0 was written, so the smaller levels are rebuilt from it, however small the area
    // was.
    if (_filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Bitmap::SetRepeating(bool repeating) {
    BindToEdit();
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, side, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Bitmap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

void Bitmap::BindToEdit() const {
    Bind(editingUnit);
}

} // namespace engine::gpu
