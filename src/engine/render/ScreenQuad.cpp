/*
 * Maps a picture onto a quad that spans the whole viewport; the caller binds the picture
 * beforehand, and nothing is drawn when the program cannot be used.
 */
#include "engine/render/ScreenQuad.h"

namespace engine {
namespace {

// Scaling about 0.5 keeps the middle fixed: a `part` of (0.5, 1) shows u from 0.25 to 0.75.
const char* const vertexSource = R"(
layout(location = 0) in vec3 position;
uniform vec2 part;
out vec2 uv;
void main() {
    uv = position.xy * part + 0.5;
    gl_Position = vec4(position.xy * 2.0, 0, 1);
})";

const char* const fragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv);
})";

} // namespace

ScreenQuad::ScreenQuad() : _program("ScreenQuad", vertexSource, fragmentSource) {}

void ScreenQuad::Draw(bool blend, Vec2 part) {
    if (!_program.Use()) return;
    _program.Set("part", part);
    gpu::Device::Apply({.blend = blend});
    Mesh::Quad()->Draw();
}

} // namespace engine
