// The interface's shaders, and the vertex that they share. Each does as little for a pixel as its job allows.
#pragma once

#include "engine/gpu/Geometry.h"
#include "engine/gpu/Program.h"

#include <array>

namespace engine {

struct PaintVertex {
    Vec2 position; ///< in pixels
    Vec2 uv;
    Vec4 color;  ///< premultiplied
    Vec4 point;  ///< from the shape's centre; then the distances from the two lines of its cut
    Vec4 shape;  ///< half its size less the radius; the radius; the ring's width
    Vec3 finish; ///< the cut's sign; 1 for an eased edge; the saturation

    static std::span<const gpu::Attribute> Attributes();
};

enum class PaintShader : uint8_t { Flat, Shape, Glyph, Picture, ShapedPicture };

class PaintShaders {
public:
    PaintShaders();
    /// False when it does not compile. Its texture is read from unit 0.
    bool Use(PaintShader shader, Vec2 viewportSize);

private:
    std::array<gpu::Program, 5> _programs;
};

} // namespace engine
