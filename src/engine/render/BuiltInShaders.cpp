#include "engine/render/BuiltInShaders.h"

#include "engine/render/Shader.h"

namespace engine {
namespace {

const char* const surface = R"(
uniform vec4 _Color, _MainTex_ST;
uniform vec3 _Emission;
uniform sampler2D _MainTex;
VARYING vec4 vColor;
VARYING vec2 vUv;
)";

const char* const passSurface = R"(
void PassSurface(Point p) {
    vColor = p.color * _Color;
    vUv = p.uv * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

const char* const albedo = R"(
vec4 Albedo() {
#ifdef TEXTURED
    return vColor * Sample(_MainTex, vUv);
#else
    return vColor;
#endif
}
)";

/// `normal` is in the view's space, where -z points at the viewer. The icons are rendered with the same light.
const char* const studioLight = R"(
vec3 StudioLight(vec3 color, vec3 normal) {
    float key = dot(normal, vec3(-0.42, 0.62, -0.66));
    vec3 light = mix(vec3(0.76, 0.68, 0.79), vec3(1.06, 1.04, 1), smoothstep(0.0, 1.0, key * 0.72 + 0.36));
    float edge = 1.0 - abs(normal.z);
    float rim = edge * edge * edge * clamp(0.5 + 0.45 * normal.x + 0.35 * normal.y, 0.0, 1.0);
    float sheen = smoothstep(0.9, 1.0, dot(normal, vec3(-0.3, 0.46, -0.835)));
    return color * light + (color * 0.5 + 0.4) * rim * 0.75 + 0.07 * sheen;
}
)";

/// The normal as seen along the line of sight, so that the light is the same at the view's edge as in its middle.
const char* const passNormal = R"(
void PassNormal(Point p) {
    vec3 sight = normalize(mat3(uWorldToView) * (p.position - uEye));
    vec3 right = normalize(vec3(sight.z, 0, -sight.x) + vec3(1e-6, 0, 0));
    vNormal = mat3(uWorldToView) * p.normal * mat3(right, cross(sight, right), sight);
}
)";

/// A shader with a colour, a texture and an emission. `vertex` and `fragment` are the bodies of its two functions;
/// the second changes `color`.
struct Recipe {
    std::string common, vertexHelpers, vertex, fragmentHelpers, fragment;
    std::vector<Material::Property> defaults;
    bool sky = false;
};

void Register(std::string name, Recipe recipe) {
    recipe.defaults.push_back({"_Emission", Vec4(0)});
    Shader::Register(std::move(name),
                     {.common = surface + recipe.common,
                      .vertex = passSurface + recipe.vertexHelpers + "void Vertex(inout Point p) { PassSurface(p);\n" +
                                recipe.vertex + "\n}",
                      .fragment = albedo + recipe.fragmentHelpers + "vec4 Fragment() { vec4 color = Albedo();\n" +
                                  recipe.fragment + "\nreturn color + vec4(_Emission, 0); }",
                      .defaults = std::move(recipe.defaults),
                      .sky = recipe.sky});
}

Recipe Matcap() {
    return {.common = "VARYING vec3 vNormal;\n",
            .vertexHelpers = passNormal,
            .vertex = "PassNormal(p);",
            .fragmentHelpers = studioLight,
            .fragment = "vec3 normal = normalize(vNormal); color.rgb = StudioLight(color.rgb, normal);"};
}

/// "_GradientMap" climbs the model by "_ScrollSpeed" repeats a second, "_TexScaleX" and "_TexScaleY" repeats a unit of
/// the mesh, and makes it glow in "_GradientColor" as strongly as "_GradientIn" says.
Recipe MatcapScroll() {
    Recipe recipe = Matcap();
    recipe.common += R"(
        uniform sampler2D _GradientMap;
        uniform vec4 _GradientColor;
        uniform float _TexScaleX, _TexScaleY, _GradientIn, _ScrollSpeed;
        VARYING vec2 vGradientUv;)";
    recipe.vertex += R"(
        vGradientUv = vec2(aPosition.x + aPosition.z, aPosition.y) * vec2(_TexScaleX, _TexScaleY);
        vGradientUv.y -= fract(uTime * _ScrollSpeed);)";
    recipe.fragment += R"(
        float wave = textureLod(_GradientMap, fract(vGradientUv), 0.0).r;
        float edge = 1.0 - abs(normal.z);
        float glow = min((wave + edge * edge * 0.9) * _GradientColor.a * _GradientIn, 1.0);
        // Dark details stay dark, so that the face still reads.
        float lightness = smoothstep(0.15, 0.6, max(color.r, max(color.g, color.b)));
        color.rgb += _GradientColor.rgb * glow * lightness * (1.0 - color.rgb * 0.6);)";
    return recipe;
}

/// From "_Horizon" up to "_Zenith", melting into the fog at the horizon.
Recipe Sky() {
    return {.common = "uniform vec3 _Horizon, _Zenith;",
            .fragment = R"(
                float height = max(vFromEye.y * inversesqrt(dot(vFromEye, vFromEye)), 0.0);
                float low = 1.0 - height;
                color.rgb *= mix(_Zenith, _Horizon, low * low * low * low);
            #ifdef FOG
                color.rgb = mix(uFogColor, color.rgb, smoothstep(0.0, 0.16, height));
            #endif)",
            .defaults = {{"_Horizon", {0.74f, 0.89f, 0.98f, 1}}, {"_Zenith", {0.27f, 0.58f, 0.94f, 1}}},
            .sky = true};
}

} // namespace

void RegisterBuiltInShaders() {
    Register("Unlit", {});
    // "_TintColor" is neutral at half, so that it can also brighten.
    Register("Tinted", {.common = "uniform vec4 _TintColor;",
                        .vertex = "vColor *= vec4(_TintColor.rgb * 2.0, min(_TintColor.a * 2.0, 1.0));",
                        .defaults = {{"_TintColor", Vec4(0.5f)}}});
    Register("Lit", {.vertex = "vColor.rgb *= Light(p.normal);"});
    Register("Matcap", Matcap());
    Register("MatcapScroll", MatcapScroll());
    Register("Sky", Sky());
    // A soft disc that fills a quad, with no texture to read.
    Register("Blob", {.fragment = "color.a *= smoothstep(0.0, 0.85, 1.0 - 4.0 * dot(vUv - 0.5, vUv - 0.5));"});
}

} // namespace engine
