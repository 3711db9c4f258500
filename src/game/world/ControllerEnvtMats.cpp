/*
 * Sets the rim colour once at the start, then both height-dependent numbers on each material every
 * frame.
 */
#include "game/world/ControllerEnvtMats.h"

namespace KorvelithGo {

std::pair<float, float> ControllerEnvtMats::FresnelAndFade(float height) {
    // Heights beyond the limits are clamped, so the pair runs from 7 and 0.2 down to 0.7 and 0.15.
    const float t = Clamp01((height - lowest) / (highest - lowest));
    return {7 - 6.3f * t, 0.2f - 0.05f * t};
}

void ControllerEnvtMats::OnStart() {
    for (const MaterialPtr& material : materials)
        material->SetColor("_FresCol", fresnelCol);
}

void ControllerEnvtMats::OnFrame() {
    const auto [fresnel, fade] = FresnelAndFade(Pose().Position().y);
    for (const MaterialPtr& material : materials) {
        material->SetNumber("_FresnelPower", fresnel);
        material->SetNumber("_Fade", fade);
    }
}

} // namespace KorvelithGo
