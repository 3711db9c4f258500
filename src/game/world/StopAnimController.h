// The two looks of a stop: a plain far model, and a near one with a crystal to spin, made only while the player is
// close or the stop is picked. It also shows the used look while the stop cools down, and the charge of a personalized
// stop.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

class CrystalController;

class StopAnimController final : public Component {
public:
    Ref<GameObject> crystal, levelFar, chargeContainer;
    Template levelsNearPrefab;
    Template chargeEffectBalls, chargeEffectEggs, chargeEffectHeals, chargeEffectResurrections, chargeEffectFoods;
    MaterialPtr commonMaterial, usedMaterial;
    bool zoomTarget = false;

    void SetCooldown(bool isCooldown, bool force);
    void SetChargeEffect(std::optional<PersonalizedStop> value);
    void ZoomIn();
    void ZoomOut();
    void SetLodLevels(bool near);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Metres from the player to the stop; infinite without a position.
    double GetDistance() const;

    bool IsCooldown() const { return cooldown; }
    bool IsNear() const { return bool(levelsNear); }
    std::optional<PersonalizedStop> Charge() const { return personalizedStop; }

    void OnEnable() override;

private:
    Routine CheckDistance();
    Template ChargeTemplate(PersonalizedStop kind) const;
    std::string_view StateOf(std::string_view trigger) const;

    Ref<Animator> _animator;
    Ref<GameObject> levelsNear;
    Ref<CrystalController> crystalController;
    bool cooldown = false;
    std::vector<Ref<MeshRenderer>> levelFarRenderer, levelsNearRenderer;
    std::optional<PersonalizedStop> personalizedStop;
};

/// Swaps the crystal of the near model between its bright and its used look.
class CrystalController final : public Component {
public:
    Ref<MeshRenderer> crystalRenderer;
    MaterialPtr commonCrystalMaterial, usedCrystalMaterial;

    void SetUsed(bool isUsed);
};

/// The glow around the crystal while the stop panel is open; `value`, from 0 to 1, is how bright.
class GemGlowController final : public Component {
public:
    static constexpr std::string_view TintColor = "_TintColor";

    float value = 0, minvalue = 0, maxvalue = 1;
    double initTime = 0;

    void InitMaterials();
    void OnFrame() override;
    void OnDisable() override;

private:
    Ref<GameObject> _rays, _glow;
};

} // namespace KorvelithGo
