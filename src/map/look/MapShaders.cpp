/*
 * Holds the GLSL of the map's five shaders and registers it under the names in the header. Those
 * built on `paints` look their colours up in _Palette: a vertex's red names the column, and its
 * green mixes shade and sun. Solid and Shadow share `ducking`, so a shadow shrinks along with what
 * casts it. Line and Sky hide a paint whose palette entry is empty by moving its vertices to the
 * eye, which leaves triangles without area.
 */
#include "map/look/MapShaders.h"

#include "engine/render/Shader.h"
#include "map/mesh/MapMesh.h"

#include <fmt/format.h>

#include <string>

namespace maps::shaders {
namespace {

using engine::ShaderSource;

// The engine keeps pictures bottom row first.
const std::string paints = R"(
uniform sampler2D _Palette;
const int sunRow = 2, shadeRow = 1, patternRow = 0;

vec4 Swatch(int row, int columnsOn) {
    return texelFetch(_Palette, ivec2(int(aColor.r * 255.0 + 0.5) + columnsOn, row), 0);
}

vec4 LitPaint() {
    return mix(Swatch(shadeRow, 0), Swatch(sunRow, 0), aColor.g);
}
)";

// A house sinks toward the ground as the figure nears its footprint, and a tree shrinks to a bush.
const std::string ducking = R"(
uniform vec3 _Figure;

vec3 Ducked(vec3 position) {
    vec3 foot = (uModel * vec4(aNormal.x, 0, aNormal.z, 1)).xyz;
    float away = distance(foot.xz, _Figure.xz) - aNormal.y;
    if (aNormal.y == 0.0) return mix(foot, position, mix(0.28, 1.0, smoothstep(10.0, 32.0, away)));
    return position * vec3(1, mix(0.2, 1.0, smoothstep(2.0, 36.0, away)), 1);
}
)";

// A pattern value of a half leaves the colour unchanged, since 0.5 is taken off before the
// channels are weighed. The pattern's alpha sets the repeat: with _MainTex_ST at scale 1, an alpha
// of 0.2 gives one repeat in 125 metres, and 0.8 one in about 31. The bound of 0.01 avoids a
// division by zero for paints without a pattern. `grazing` is 0 looking straight down and 1 along
// the ground; at 0.5 with a power of 4, the rim is 0.5 / 2.5 = 0.2.
ShaderSource Ground() {
    return {.common = "VARYING vec3 vColor, vChannels; VARYING vec2 vUv;",
            .vertex = paints + R"(
uniform vec4 _MainTex_ST;
uniform vec2 _Drift;
uniform float _Fade;

void Vertex(inout Point p) {
    vec4 pattern = Swatch(patternRow, 0);
    vColor = Swatch(sunRow, 0).rgb;
    vChannels = pattern.rgb / max(pattern.a, 0.01) * _Fade * 2.4;
    vUv = (p.position.xz + _Drift * uTime) * pattern.a * 0.04 * _MainTex_ST.xy + _MainTex_ST.zw;
})",
            .fragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _FresCol;
uniform float _FresnelPower;

vec4 Fragment() {
    float detail = dot(texture(_MainTex, vUv).rgb - 0.5, vChannels);
    vec3 color = vColor + detail * mix(vColor, vColor.ggg, 0.6); // paler where it is lighter
    float grazing = 1.0 + vFromEye.y / length(vFromEye);
    float rim = grazing / mix(_FresnelPower, 1.0, grazing); // close to that power, and far cheaper
    return vec4(mix(color, _FresCol.rgb, rim * _FresCol.a), 1);
})"};
}

// The same rectangles are drawn twice: whole in the edge's paint, then narrower in the line's own.
ShaderSource Line() {
    // aNormal holds half the spine's length and half the width, and aUv the offset from the
    // middle. Measuring to the nearest point of the spine rounds the ends, and the border fades
    // over about a pixel. In the line's own pass a half width of 5 loses 0.4 + 0.45, so 0.85 of
    // edge shows on each side. int(_Edge) steps one column on, so an edge's paint must directly
    // follow its line's in Paint.
    return {.common = "VARYING vec3 vColor; VARYING vec2 vOffset, vHalfSize;",
            .vertex = paints + R"(
uniform float _Edge;

void Vertex(inout Point p) {
    vec4 paint = Swatch(sunRow, int(_Edge));
    if (paint.a == 0.0) p.position = uEye;
    vColor = paint.rgb;
    vOffset = aUv;
    vHalfSize = vec2(aNormal.x, aNormal.y - (1.0 - _Edge) * (0.4 + 0.09 * aNormal.y));
})",
            .fragment = R"(
vec4 Fragment() {
    vec2 fromSpine = vec2(max(abs(vOffset.x) - vHalfSize.x, 0.0) * sign(vOffset.x), vOffset.y);
    float away = max(length(fromSpine), 1e-4);
    float pixel = length(vec2(dot(fromSpine, dFdx(vOffset)), dot(fromSpine, dFdy(vOffset)))) / away;
    return vec4(vColor, clamp((vHalfSize.y - away) / max(pixel, 1e-4), 0.0, 1.0));
})"};
}

// aUv.y chooses what a surface shows: windows from 0.1 up, rows of tiles from -0.01 down, plain
// paint between. Panes fade out as a pixel grows from a third to two thirds of a window's cell.
// For ducking, aNormal.x and z hold the foot, and y a reach taken off the distance, where 0 marks
// a tree. A house of reach 8 whose foot is 10 from the figure gets a distance of 2 and stands at a
// fifth of its height.
ShaderSource Solid() {
    return {.common = "VARYING vec3 vColor; VARYING vec2 vWindows;",
            .vertex = paints + ducking + R"(
void Vertex(inout Point p) {
    p.position = Ducked(p.position);
    vColor = LitPaint().rgb;
    vWindows = aUv + vec2(floor(aNormal.x + aNormal.z), 0); // so that each house lights other windows
})",
            .fragment = R"(
uniform vec4 _Window, _LitWindow;

vec4 Fragment() {
    vec2 fromMiddle = abs(fract(vWindows) - vec2(0.5, 0.56));
    vec2 pixel = max(fwidth(vWindows), 0.02);
    vec2 inside = clamp((vec2(0.2, 0.24) - fromMiddle) / pixel + 0.5, 0.0, 1.0);
    float clarity = clamp(2.0 - 3.0 * max(pixel.x, pixel.y), 0.0, 1.0); // finer than a pixel, it would only shimmer
    float pane = inside.x * inside.y * step(0.1, vWindows.y) * clarity;
    float tiles = step(vWindows.y, -0.01) * (0.25 - fromMiddle.y) * max(1.0 - 3.0 * pixel.y, 0.0);
    vec4 glass = fract(dot(floor(vWindows), vec2(0.382, 0.57))) < 0.6 ? _LitWindow : _Window;
    return vec4(mix(vColor * (1.0 + 0.22 * tiles), glass.rgb, pane * glass.a), 1);
})"};
}

ShaderSource Shadow() {
    // Dividing by the height makes y -1, so adding reach times a point's height lands it at y = 0.
    // The sun's direction must not be level.
    const engine::Vec3 reach = -sunDirection / sunDirection.y;
    // Only the line with `reach` goes through fmt, which would take GLSL's braces for its own.
    // Points duck before they are flattened, while they still have a height. The shadow is full up
    // to a squared fade of a third and gone at 1.
    return {.common = "VARYING vec2 vFade;",
            .vertex = ducking + fmt::format("const vec3 reach = vec3({}, -1, {});", reach.x, reach.z) + R"(
void Vertex(inout Point p) {
    p.position = Ducked(p.position);
    p.position += reach * p.position.y;
    vFade = aUv;
})",
            .fragment = R"(
uniform vec4 _Color;

vec4 Fragment() {
    return vec4(_Color.rgb, _Color.a * clamp(1.5 - 1.5 * dot(vFade, vFade), 0.0, 1.0));
})"};
}

// By day a star has no tones, so its alpha is 0 and it collapses into the eye.
ShaderSource Sky() {
    return {.common = "VARYING vec3 vColor;",
            .vertex = paints + R"(
void Vertex(inout Point p) {
    vec4 paint = LitPaint();
    vColor = paint.rgb;
    if (paint.a == 0.0) p.position = uEye;
})",
            .fragment = "vec4 Fragment() { return vec4(vColor, 1); }"};
}

} // namespace

void Register() {
    // All five are registered together, so finding the first stands for the rest.
    if (engine::Shader::Find(ground)) return;
    engine::Shader::Register(ground, Ground());
    engine::Shader::Register(line, Line());
    engine::Shader::Register(solid, Solid());
    engine::Shader::Register(shadow, Shadow());
    engine::Shader::Register(sky, Sky());
}

} // namespace maps::shaders
