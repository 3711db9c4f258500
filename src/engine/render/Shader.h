// A named way to draw surfaces: a few lines of GLSL on top of the prelude in ShaderPrelude.cpp.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/ShaderVariant.h"

#include <map>
#include <string>

namespace engine {

/// Both stages can read uEye, uTime (game seconds), uFogColor, uFogRange (start, and 1 / length), uWorldToView,
/// uTowardsSun, uSunLight, uSkyLight and uGroundLight, and call Light(worldNormal) and Sample(sampler, uv), which
/// undoes the premultiplication.
///
/// A uniform whose name starts with "_" is the material's property of that name; `vec4 _Name_ST` is the tiling and
/// offset of the texture "_Name". TEXTURED is defined while the material has a "_MainTex", FOG while fog applies.
struct ShaderSource {
    /// For both stages: uniforms, functions, and what passes between them, as `VARYING vec3 vName;`.
    std::string common;
    /// Defines `void Vertex(inout Point p)`. The point has its `position` and unit `normal` in the world, already
    /// skinned, its `uv` and its `color`; moving it moves the vertex. The mesh's own values are aPosition, aNormal,
    /// aUv and aColor, and uModel takes them to the world.
    std::string vertex;
    /// Defines `vec4 Fragment()`, the colour before fog and not premultiplied. vFromEye is the way to it from uEye.
    std::string fragment;
    /// For properties that the material lacks. Any other reads as white if it is a vec3, a vec4 or a texture, else 0.
    std::vector<Material::Property> defaults;
    /// Drawn around the camera and behind everything, wherever its object is; the point's position less uEye is the
    /// direction of sight.
    bool sky = false;
};

class Shader {
public:
    static constexpr size_t maxBones = 64;

    /// Registering a name again replaces its source. It needs no window, and compiles when it is first drawn.
    static void Register(std::string name, ShaderSource source);
    /// Another name for one that is registered; throws when there is none. A name that is taken keeps its meaning.
    static void Alias(std::string name, std::string_view existing);
    /// Null when there is none.
    static Shader* Find(std::string_view name);

    const ShaderSource& Source() const { return _source; }
    ShaderVariant& Variant(ShaderFeatures features);

private:
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>>& All();

    std::string _name;
    ShaderSource _source;
    std::map<ShaderFeatures, ShaderVariant> _variants;
};

} // namespace engine
