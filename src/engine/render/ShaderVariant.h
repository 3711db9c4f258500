// A shader compiled for one set of features, so that no pixel pays for what its surface does not use.
#pragma once

#include "engine/gpu/Program.h"
#include "engine/render/Material.h"

#include <compare>

namespace engine {

struct View;

struct ShaderFeatures {
    Blend blend = Blend::Opaque;
    bool fog = false;
    bool textured = false;
    bool skinned = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

class ShaderVariant {
public:
    ShaderVariant(gpu::Program program, std::vector<Material::Property> defaults)
        : _program(std::move(program)), _defaults(std::move(defaults)) {}

    /// False when it does not compile. The other two need it in use.
    bool Use(const View& view);
    void SetMaterial(const Material& material) const;
    /// `bones` holds three rows of a matrix for each.
    void SetPose(const Mat4& model, std::span<const Vec4> bones) const;

private:
    void SetView(const View& view);
    void SetProperty(const gpu::Uniform& uniform, const Material& material) const;

    gpu::Program _program;
    std::vector<Material::Property> _defaults;
    uint64_t _viewSerial = 0;
    int _model = -1, _bones = -1;
};

} // namespace engine
