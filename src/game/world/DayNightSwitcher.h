// Switches the world's looks with the sun at the player's position: the fog, the rim colour and the scene's
// materials take their night versions after sunset, and their day versions after sunrise.
#pragma once

#include "engine/render/Material.h"
#include "util/Prelude.h"

#include <optional>

namespace engine {
class Camera;
}

namespace KorvelithGo {

class ControllerEnvtMats;

class DayNightSwitcher final : public Component {
public:
    /// The eight materials that change with the hour.
    struct WorldSceneSettings {
        MaterialPtr ground, roadsOutline, roads, sky, grass, roof, water, avatarGalo;
    };

    static constexpr float firstCheckAfter = 5, checkEvery = 60; // seconds

    /// Copies every property; with `copyFloat` the camera-height control's two numbers stay as they were.
    static void CopyMaterial(Material& dest, const Material& source, bool copyFloat);
    Routine CheckDayNight();
    /// The decision of one check, and the looks that follow from it.
    void Apply(bool night);
    std::optional<bool> Decision() const { return _prevNight; }

    Color nightFog, nightFrenel;
    /// Its `fresnelCol` follows the decision.
    Ref<ControllerEnvtMats> envMats;
    Ref<engine::Camera> camera; ///< whose fog it colours
    /// What the scene draws with, and the two looks that are copied into it.
    WorldSceneSettings defaultSettings, day, nigth;
    Color dayFog, dayFrenel;

    void OnEnable() override;
    void OnFocus(bool focused) override;

private:
    std::optional<bool> _prevNight;
};

} // namespace KorvelithGo
