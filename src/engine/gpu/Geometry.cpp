/*
 * Holds a vertex array with one buffer for vertices and one for indices, made when data is first
 * set. The vertex array remembers the attribute layout and the index buffer, so drawing only has
 * to bind it. The setters bind it before they touch either, or they would change the layout of
 * whatever geometry was bound before.
 */
#include "engine/gpu/Geometry.h"

#include <GLES3/gl3.h>

#include <bit>
#include <vector>

namespace engine::gpu {
namespace {

GLenum ToGl(Geometry::Usage usage) {
    return usage == Geometry::Usage::Kept ? GL_STATIC_DRAW : GL_STREAM_DRAW;
}

/// OpenGL takes an offset into a buffer as a pointer.
const void* AsPointer(size_t offset) {
    return std::bit_cast<const void*>(offset);
}

} // namespace

void Geometry::SetDefault(int location, Vec4 value) {
    glVertexAttrib4f(location, value.x, value.y, value.z, value.w);
}

void Geometry::Bind() {
    // Also true after the window has closed. The reset then drops the enabled locations and the
    // quad count, which described the old vertex array and not the empty new one.
    if (!_array) {
        *this = {};
        _array = Handle(Handle::Kind::VertexArray);
        _vertices = Handle(Handle::Kind::Buffer);
        _indices = Handle(Handle::Kind::Buffer);
    }
    glBindVertexArray(_array.Name());
}

void Geometry::SetVertices(std::span<const std::byte> bytes, std::span<const Attribute> attributes, Usage usage) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes.size()), bytes.data(), ToGl(usage));

    uint32_t unused = std::exchange(_enabledLocations, 0);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components,
                              attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::Type::Fraction, GLsizei(attribute.stride),
                              AsPointer(attribute.offset));
        _enabledLocations |= 1u << attribute.location;
    }
    // Locations that the last layout had and this one lacks fall back to the value from
    // SetDefault. With 0, 1 and 3 before (binary 1011) and 0 and 1 now (0011), 1000 is left and
    // location 3 is disabled; each round clears the lowest bit.
    for (unused &= ~_enabledLocations; unused != 0; unused &= unused - 1)
        glDisableVertexAttribArray(std::countr_zero(unused));
}

void Geometry::SetIndices(std::span<const uint32_t> indices, Usage usage) {
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), ToGl(usage));
    _quadCount = 0;
}

void Geometry::SetQuadIndices(size_t count) {
    if (_array && count <= _quadCount) return;
    // Rounding up to a power of two makes uploads rare as the count grows: 5 quads make room for
    // 8, or 48 indices, and the next upload comes at 9.
    const size_t room = std::bit_ceil(count);
    std::vector<uint32_t> indices;
    indices.reserve(room * 6);
    for (uint32_t corner = 0; corner < room * 4; corner += 4)
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    SetIndices(indices, Usage::Kept);
    // Set after SetIndices, which puts it to 0 because indices of any other kind cannot serve as
    // quads.
    _quadCount = room;
}

void Geometry::DrawTriangles(size_t first, size_t count) const {
    if (count == 0 || !_array) return;
    glBindVertexArray(_array.Name());
    // The offset is in bytes: triangle 2, where the second quad starts, is at 2 * 3 * 4 = 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count * 3), GL_UNSIGNED_INT, AsPointer(first * 3 * sizeof(uint32_t)));
    ++Device::counts.drawCalls;
    Device::counts.triangles += int(count);
}

} // namespace engine::gpu
