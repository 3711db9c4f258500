/*
 * Assembles the GLSL of both stages around a shader's own lines. The defines come first, because
 * the shared text already uses VARYING and the #ifdef branches; then come the uniforms and
 * helpers, the shader's functions, and last a main that calls them. In the vertex stage main takes
 * a point to the world, lets Vertex change it and then projects it; in the fragment stage it
 * applies fog to what Fragment returns and multiplies by alpha.
 */
#include "engine/render/ShaderPrelude.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Light still gives 0.15 of the sun at a right angle to it, and none once the dot product falls
// below about -0.17. In Sample the floor of 0.002 lies under 1/255, the smallest alpha above zero
// in eight bits, so it merely prevents a division by zero.
constexpr std::string_view shared = R"(
uniform mat4 uWorldToView;
uniform vec3 uEye, uFogColor, uTowardsSun, uSunLight, uSkyLight, uGroundLight;
uniform vec2 uFogRange;
uniform float uTime;
VARYING vec3 vFromEye;

// The sun reaches a little way round, which keeps rounded things soft.
vec3 Light(vec3 normal) {
    float sun = clamp(dot(normal, uTowardsSun) * 0.9 + 0.15, 0.0, 1.0);
    return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunLight * sun;
}

vec4 Sample(sampler2D picture, vec2 uv) {
    vec4 color = texture(picture, uv);
    return vec4(color.rgb / max(color.a, 0.002), color.a);
}
)";

// The locations are those of Mesh.h.
constexpr std::string_view vertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel, uWorldToClip;

struct Point {
    vec3 position;
    vec3 normal;
    vec2 uv;
    vec4 color;
};

#ifdef SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[MAX_BONES * 3];

mat4x3 ToWorld() {
    ivec4 at = ivec4(aJoints) * 3;
    mat3x4 rows;
    for (int row = 0; row < 3; ++row)
        rows[row] = mat4(uBones[at.x + row], uBones[at.y + row], uBones[at.z + row], uBones[at.w + row]) * aWeights;
    return transpose(rows);
}
#else
mat4x3 ToWorld() {
    return mat4x3(uModel);
}
#endif
)";

// A mirrored model turns its cofactors inside out, which the sign of the determinant puts right. A
// sky is projected with w = 0, as a direction, so the eye's position drops out; its depth is then
// set just short of the far end, so that it is not clipped.
constexpr std::string_view vertexMain = R"(
void main() {
    mat4x3 m = ToWorld();
    // The cofactors keep a normal upright on a squashed surface.
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = cofactors * aNormal * sign(dot(m[0], cofactors[0]));
    Point p = Point(m * vec4(aPosition, 1), normal * inversesqrt(max(dot(normal, normal), 1e-30)), aUv, aColor);
#ifdef SKY
    p.position = uEye + mat3(m) * aPosition;
#endif
    Vertex(p);
    vFromEye = p.position - uEye;
#ifdef SKY
    gl_Position = uWorldToClip * vec4(vFromEye, 0);
    gl_Position.z = gl_Position.w * 0.999999;
#else
    gl_Position = uWorldToClip * vec4(p.position, 1);
#endif
}
)";

// With fog from 10 to 60, uFogRange is (10, 0.02), and a point 35 away is half fogged. Additive
// surfaces fade out instead of taking the fog's colour, which would add light to what is behind
// them.
constexpr std::string_view fragmentMain = R"(
out vec4 result;

void main() {
    vec4 color = Fragment();
#if defined FOG && !defined SKY
    float fog = clamp((length(vFromEye) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
#ifdef ADDITIVE
    color.a *= 1.0 - fog;
#else
    color.rgb = mix(color.rgb, uFogColor, fog);
#endif
#endif

#if defined ADDITIVE
    result = vec4(color.rgb * color.a, 0);
#elif defined ALPHA
    result = vec4(min(color.rgb, 1.0) * color.a, color.a);
#else
    result = vec4(color.rgb, 1);
#endif
}
)";

// `varying` is "out" for the vertex stage and "in" for the fragment stage, so one declaration in
// the common part serves both.
std::string Defines(const ShaderSource& source, ShaderFeatures features, std::string_view varying) {
    std::string defines = fmt::format("#define VARYING {}\n#define MAX_BONES {}\n", varying, Shader::maxBones);
    for (const auto& [name, on] : {std::pair{"ALPHA", features.blend == Blend::Alpha},
                                   {"ADDITIVE", features.blend == Blend::Additive},
                                   {"FOG", features.fog},
                                   {"TEXTURED", features.textured},
                                   {"SKINNED", features.skinned},
                                   {"SKY", source.sky}})
        if (on) defines += fmt::format("#define {}\n", name);
    return defines;
}

} // namespace

std::string VertexStage(const ShaderSource& source, ShaderFeatures features) {
    // The #line makes the compiler count errors from the first line of the shader's own stage, not
    // from the top of the prelude.
    return fmt::format("{}{}{}{}\n#line 1\n{}\n{}", Defines(source, features, "out"), shared, vertexInputs,
                       source.common, source.vertex, vertexMain);
}

std::string FragmentStage(const ShaderSource& source, ShaderFeatures features) {
    return fmt::format("{}{}{}\n#line 1\n{}\n{}", Defines(source, features, "in"), shared, source.common,
                       source.fragment, fragmentMain);
}

} // namespace engine
