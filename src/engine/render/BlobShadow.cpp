/*
 * Submits one flat quad per shadow, at the ground's height if that is known; the shared material
 * is what lets the draw list join them.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// Of its distance from the eye: sliding it that much nearer lifts it off the ground without moving its picture.
constexpr float lift = 0.004f;

const Material& ShadowMaterial() {
    static const MaterialPtr material = [] {
        MaterialPtr made = Material::Create("Blob", Blend::Alpha);
        made->state.queue = queue::transparent - 1;
        return made;
    }();
    return *material;
}

} // namespace

void BlobShadow::Submit(const View& view, DrawList& list) {
    const Vec3 position = Pose().Position();
    const Vec3 center(position.x, groundHeight.value_or(position.y), position.z);
    const float fullRadius = radius * glm::length(Vec3(Pose().LocalToWorld()[0]));
    // The negated test also turns away NaN, and keeps the division below from a radius of 0.
    if (!(fullRadius > 0) || !view.MaySee({center - fullRadius, center + fullRadius})) return;

    // Four radii above the ground the strength is 1/2, so alpha halves and the size falls to 0.75.
    const float strength = 1 / (1 + std::max(position.y - center.y, 0.0f) / (4 * fullRadius));
    const float reach = fullRadius * Lerp(0.5f, 1.0f, strength) * (1 - lift);
    list.BeginQuads(ShadowMaterial(), 0);
    list.AddQuad(Lerp(center, view.eye, lift), axis::right * reach, axis::forward * reach,
                 color.WithAlpha(color.a * strength));
}

} // namespace engine
