/*
 * Feeds a compiled program its uniforms at three rates: those of the view once per view, those of
 * the material by matching names, and those of the pose for each SetPose. Use comes first, since
 * it makes the program current and looks up the locations that SetPose writes to.
 */
#include "engine/render/ShaderVariant.h"

#include "engine/core/Time.h"
#include "engine/render/View.h"

#include <algorithm>

namespace engine {
namespace {

/// Shader time starts over each hour, so that a float keeps it smooth.
constexpr double timePeriod = 3600;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

bool ShaderVariant::Use(const View& view) {
    if (!_program.Use()) return false;
    // A program keeps its uniforms between draws, so they are sent again only when the view
    // differs. Serials of views start at 1, so the initial 0 matches none and the first use sends
    // everything.
    if (std::exchange(_viewSerial, view.serial) != view.serial) SetView(view);
    return true;
}

void ShaderVariant::SetView(const View& view) {
    _model = _program.Location("uModel");
    _bones = _program.Location("uBones");
    _program.Set("uWorldToClip", view.worldToClip);
    _program.Set("uWorldToView", view.worldToView);
    _program.Set("uEye", view.eye);
    _program.Set("uTime", float(std::fmod(Time::Game(), timePeriod)));
    _program.Set("uFogColor", Rgb(view.fog.color));
    // The shader multiplies by the inverse length. The floor of 0.001 keeps it finite when the fog
    // ends where it starts, which then gives a nearly sharp edge.
    _program.Set("uFogRange", Vec2(view.fog.start, 1 / std::max(view.fog.end - view.fog.start, 1e-3f)));
    _program.Set("uTowardsSun", Normalized(view.lighting.towardsSun));
    _program.Set("uSunLight", Rgb(view.lighting.sun));
    _program.Set("uSkyLight", Rgb(view.lighting.sky));
    _program.Set("uGroundLight", Rgb(view.lighting.ground));
}

void ShaderVariant::SetMaterial(const Material& material) const {
    for (const gpu::Uniform& uniform : _program.Uniforms())
        if (uniform.name.starts_with('_')) SetProperty(uniform, material);
}

// One property holds both a texture and its placement: "_MainTex_ST" is looked up as "_MainTex"
// and reads its value, while the sampler "_MainTex" reads its texture. The material comes before
// the shader's defaults, and those before the fixed values below.
void ShaderVariant::SetProperty(const gpu::Uniform& uniform, const Material& material) const {
    constexpr std::string_view placementSuffix = "_ST";
    std::string_view name = uniform.name;
    const bool isPlacement = name.ends_with(placementSuffix);
    if (isPlacement) name.remove_suffix(placementSuffix.size());

    const Material::Property* property = material.Find(name);
    if (!property) {
        const auto fallback = std::ranges::find(_defaults, name, &Material::Property::name);
        if (fallback != _defaults.end()) property = &*fallback;
    }
    const auto valueOr = [&](Vec4 absent) { return property ? property->value : absent; };

    switch (const int at = uniform.location; uniform.type) {
        using enum gpu::Uniform::Type;
    case Number: return gpu::Program::Set(at, valueOr(Vec4(0)).x);
    case Vector2: return gpu::Program::Set(at, Vec2(valueOr(Vec4(0))));
    case Vector3: return gpu::Program::Set(at, Vec3(valueOr(Vec4(1))));
    // A missing placement means a tiling of 1 and no offset, which leaves the coordinates as they
    // are.
    case Vector4: return gpu::Program::Set(at, valueOr(isPlacement ? Vec4(1, 1, 0, 0) : Vec4(1)));
    // A property may exist without a texture, and then white is bound as well.
    case Sampler: return (property && property->texture ? property->texture : Texture::White())->Bind(uniform.unit);
    case Matrix:
    case Other: return;
    }
}

void ShaderVariant::SetPose(const Mat4& model, std::span<const Vec4> bones) const {
    gpu::Program::Set(_model, model);
    gpu::Program::Set(_bones, bones);
}

} // namespace engine
