/*
 * Builds the programs that paint the interface from one vertex source and one set of fragment
 * functions, which differ only in the expression that MakeProgram puts into main. Use makes one of
 * them current and tells it the viewport's size, by which the vertex shader turns pixels into clip
 * space.
 */
#include "engine/paint/PaintShaders.h"

#include <cstddef>

namespace engine {
namespace {

// Pixels count from the lower left corner: in a viewport 800 wide, x = 0 becomes -1, 400 becomes 0
// and 800 becomes 1. The flat outputs are not interpolated but taken from one vertex of each
// triangle, so its vertices should agree on them.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec4 aPositionAndUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aPoint;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec3 aFinish;
uniform vec2 viewportSize;
out vec2 uv;
out vec4 color;
out vec4 point;
flat out vec4 shape;
flat out vec3 finish;

void main() {
    gl_Position = vec4(aPositionAndUv.xy / viewportSize * 2.0 - 1.0, 0.0, 1.0);
    uv = aPositionAndUv.zw;
    color = aColor;
    point = aPoint;
    shape = aShape;
    finish = aFinish;
}
)";

// A shape's lengths come divided by the width over which its edge fades.
constexpr const char* fragmentFunctions = R"(
uniform sampler2D bitmap;
in vec2 uv;
in vec4 color;
in vec4 point;
flat in vec4 shape;
flat in vec3 finish;
out vec4 result;

float Coverage() {
    vec2 corner = abs(point.xy) - shape.xy;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
    float inside = clamp(0.5 - max(outside, -outside - shape.w), 0.0, 1.0);
    float eased = mix(inside, inside * inside * (3.0 - 2.0 * inside), finish.y);
    return eased * clamp(0.5 + finish.x * min(point.z, point.w), 0.0, 1.0);
}

vec4 Picture() {
    vec4 texel = texture(bitmap, uv);
    return vec4(mix(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.rgb, finish.z), texel.a);
}
)";

// The result is a GLSL expression over the inputs and functions above. Coverage measures the
// distance to a rounded box's edge in widths of its fade: without ring, cut or easing, half a
// width outside gives 0, the edge itself 0.5, and half a width inside 1.
gpu::Program MakeProgram(const std::string& name, const std::string& result) {
    return {"Interface/" + name, vertexSource, fragmentFunctions + ("void main() { result = " + result + "; }")};
}

} // namespace

// The first attribute reads four floats starting at position and so takes in uv, which must stay
// right behind it. The indices are the locations in the vertex shader.
std::span<const gpu::Attribute> PaintVertex::Attributes() {
    constexpr auto type = gpu::Attribute::Type::Float;
    static constexpr gpu::Attribute attributes[] = {
        {0, 4, type, offsetof(PaintVertex, position), sizeof(PaintVertex)},
        {1, 4, type, offsetof(PaintVertex, color), sizeof(PaintVertex)},
        {2, 4, type, offsetof(PaintVertex, point), sizeof(PaintVertex)},
        {3, 4, type, offsetof(PaintVertex, shape), sizeof(PaintVertex)},
        {4, 3, type, offsetof(PaintVertex, finish), sizeof(PaintVertex)},
    };
    return attributes;
}

// The order must be that of PaintShader, whose value Use takes as the index.
PaintShaders::PaintShaders()
    : _programs{
          MakeProgram("Flat", "color"),
          MakeProgram("Shape", "color * Coverage()"),
          MakeProgram("Glyph", "color * texture(bitmap, uv).r"),
          MakeProgram("Picture", "color * Picture()"),
          MakeProgram("ShapedPicture", "color * Picture() * Coverage()"),
      } {}

// After false the viewport has not been set, and the caller should not draw.
bool PaintShaders::Use(PaintShader shader, Vec2 viewportSize) {
    gpu::Program& program = _programs.at(size_t(shader));
    if (!program.Use()) return false;
    program.Set("viewportSize", viewportSize);
    return true;
}

} // namespace engine
