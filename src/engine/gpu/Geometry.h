// Vertices and indices on the graphics device.
#pragma once

#include "engine/gpu/Handle.h"

#include <cstddef>
#include <span>

namespace engine::gpu {

struct Attribute {
    enum class Type : uint8_t {
        Float,
        Fraction, ///< a byte, read as 0 to 1
        Byte,     ///< a byte, read as 0 to 255
    };

    int location = 0;
    int components = 0;
    Type type = Type::Float;
    size_t offset = 0; ///< in bytes, of the first vertex's value
    size_t stride = 0; ///< in bytes; 0 when the values lie side by side
};

class Geometry {
public:
    enum class Usage { Kept, EachFrame };

    /// What shaders read at a location that the vertices leave out.
    static void SetDefault(int location, Vec4 value);

    /// False until vertices have been set, and again when the window has closed.
    explicit operator bool() const { return bool(_array); }

    void SetVertices(std::span<const std::byte> bytes, std::span<const Attribute> attributes, Usage usage);
    void SetIndices(std::span<const uint32_t> indices, Usage usage);
    /// Makes the indices those of at least `count` quads, each of four vertices in order around it.
    void SetQuadIndices(size_t count);

    /// With the program in use.
    void DrawTriangles(size_t first, size_t count) const;
    void DrawQuads(size_t first, size_t count) const { DrawTriangles(first * 2, count * 2); }

private:
    void Bind();

    Handle _array, _vertices, _indices;
    uint32_t _enabledLocations = 0; // a bit each
    size_t _quadCount = 0;
};

} // namespace engine::gpu
