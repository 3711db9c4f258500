/*
 * Keeps one stop's look in step with the player's distance, the zoom, the cooldown and the charge.
 * A routine started on enable measures the distance about once a second, swaps the far model for a
 * near one within twice the activation radius, and triggers the animation that fits. Zooming
 * overrides this: `zoomTarget` holds the near model and blocks the distance triggers until
 * ZoomOut. The near model is built anew on each approach, so SetLodLevels has to run before a
 * trigger can reach its animator. The two small controllers at the end dress the crystal and drive
 * its glow.
 */
#include "game/world/StopAnimController.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/MapPlace.h"
#include "protocol/Enums.h"
#include "shell/GameObjectEx.h"

#include <cmath>

namespace KorvelithGo {
namespace {

std::vector<Ref<MeshRenderer>> RenderersOf(GameObject& model) {
    std::vector<Ref<MeshRenderer>> renderers;
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderers.emplace_back(renderer);
    return renderers;
}

} // namespace

void StopAnimController::OnEnable() {
    StartRoutine(CheckDistance());
    // A stop that was zoomed when it was switched off returns straight to its zoomed look instead
    // of waiting for the first check.
    if (zoomTarget && GetDistance() <= MapPlace::ActivationRadius()) {
        SetLodLevels(true);
        SetTrigger("ZoomInEnable");
    }
}

Routine StopAnimController::CheckDistance() {
    // The random delay spreads the checks, so stops enabled in the same frame do not all measure
    // and build models together.
    co_await WaitForSeconds(Random::Shared().Range(0.1f, 0.5f));
    while (true) {
        while (!MapPlace::Player())
            co_await WaitForSeconds(1);
        if (IsActive()) {
            const double distance = GetDistance(), radius = MapPlace::ActivationRadius();
            // The near model appears before its "Near" animation is due: with a radius of 40 m it
            // is made at 80 m and plays "Near" from 40 m. An infinite distance gives the far
            // model.
            SetLodLevels(zoomTarget || distance <= 2 * radius);
            const bool near = distance <= radius;
            // The opposite trigger is cleared first, since one left pending could still move the
            // animator back.
            ResetTrigger(near ? "Far" : "Near");
            SetTrigger(near ? "Near" : "Far");
        }
        co_await WaitForSeconds(1);
    }
}

double StopAnimController::GetDistance() const {
    return MapPlace::DistanceFromPlayer(MapPlace::Of(Object()));
}

void StopAnimController::SetLodLevels(bool near) {
    if (!near) {
        // The far model's active flag is the record of which look is shown, so a repeated call
        // does nothing.
        if (levelFar->IsActiveSelf()) return;
        levelFar->SetActive(true);
        if (levelsNear) {
            levelsNear->Destroy();
            levelsNear = nullptr;
            crystalController = nullptr;
            crystal = nullptr;
            levelsNearRenderer.clear();
        }
        return;
    }
    if (!levelFar->IsActiveSelf()) return;
    levelFar->SetActive(false);
    levelsNear = &GameObjectEx::InstantiateChild(Object(), levelsNearPrefab);
    _animator = levelsNear->FindInChildren<Animator>(Search::IncludeInactive);
    crystalController = levelsNear->FindInChildren<CrystalController>(Search::IncludeInactive);
    crystal = crystalController ? &crystalController->Object() : nullptr;
    levelsNearRenderer = RenderersOf(*levelsNear);
    // Forced, because `cooldown` itself has not changed and the new model still wears the prefab's
    // materials.
    SetCooldown(cooldown, true);
}

void StopAnimController::SetCooldown(bool isCooldown, bool force) {
    if (!force && isCooldown == cooldown) return;
    cooldown = isCooldown;
    const MaterialPtr& look = cooldown ? usedMaterial : commonMaterial;
    // The far model is hidden but not destroyed, so its renderers are gathered once. Only those
    // wearing one of the two looks, told by material name, are repainted.
    if (levelFarRenderer.empty()) levelFarRenderer = RenderersOf(*levelFar);
    for (const Ref<MeshRenderer>& renderer : levelFarRenderer)
        if (renderer && renderer->SharedMaterial() &&
            (renderer->SharedMaterial()->name == usedMaterial->name ||
             renderer->SharedMaterial()->name == commonMaterial->name))
            renderer->SetMaterial(look);
    if (!levelsNear) return;
    for (const Ref<MeshRenderer>& renderer : levelsNearRenderer) {
        const MaterialPtr& now = renderer->SharedMaterial();
        if (now && (now->name == usedMaterial->name || now->name == commonMaterial->name)) renderer->SetMaterial(look);
    }
    if (crystalController) crystalController->SetUsed(cooldown);
}

Template StopAnimController::ChargeTemplate(PersonalizedStop kind) const {
    switch (kind) {
    case PersonalizedStop::BALLS: return chargeEffectBalls;
    case PersonalizedStop::HEALS: return chargeEffectHeals;
    case PersonalizedStop::RESURRECTIONS: return chargeEffectResurrections;
    case PersonalizedStop::EGGS: return chargeEffectEggs;
    case PersonalizedStop::FOODS: return chargeEffectFoods;
    }
    return {};
}

void StopAnimController::SetChargeEffect(std::optional<PersonalizedStop> value) {
    if (value == personalizedStop) return;
    personalizedStop = value;
    GameObjectEx::ClearChildren(*chargeContainer);
    if (const Template effect = value ? ChargeTemplate(*value) : Template{})
        GameObjectEx::InstantiateChild(*chargeContainer, effect);
}

void StopAnimController::ZoomIn() {
    // The animator is part of the near model, so the model comes before the triggers.
    SetLodLevels(true);
    ResetTrigger("ZoomOut");
    SetTrigger("ZoomIn");
    zoomTarget = true;
}

void StopAnimController::ZoomOut() {
    ResetTrigger("ZoomIn");
    // StateOf turns this into "Near" or "Far" by distance. It passes the zoom guard although
    // `zoomTarget` is still set, because the guard looks at the untranslated name.
    SetTrigger("ZoomOut");
    zoomTarget = false;
    SetCooldown(cooldown, true);
}

/// The near model's loops are "Far", "Near" and "Zoomed"; a zoom's triggers lead to and from the last.
std::string_view StopAnimController::StateOf(std::string_view trigger) const {
    if (trigger == "ZoomIn" || trigger == "ZoomInEnable") return "Zoomed";
    if (trigger == "ZoomOut") return GetDistance() <= MapPlace::ActivationRadius() ? "Near" : "Far";
    return trigger;
}

void StopAnimController::SetTrigger(std::string_view name) {
    // While zoomed, the distance no longer moves the model.
    if (!_animator || (zoomTarget && (name == "Near" || name == "Far"))) return;
    _animator->SetTrigger(StateOf(name));
}

void StopAnimController::ResetTrigger(std::string_view name) {
    if (_animator) _animator->ResetTrigger(StateOf(name));
}

void CrystalController::SetUsed(bool isUsed) {
    if (crystalRenderer) crystalRenderer->SetMaterial(isUsed ? usedCrystalMaterial : commonCrystalMaterial);
}

void GemGlowController::InitMaterials() {
    initTime = Time::Real();
    if (Object().ChildCount() == 0) return;
    GameObject& copy = Object().Child(0);
    _rays = copy.Find("fx_rays", Search::IncludeInactive);
    _glow = copy.Find("fx_halo", Search::IncludeInactive);
    for (const Ref<GameObject>& part : {_rays, _glow})
        if (part) part->SetActive(true);
}

void GemGlowController::OnFrame() {
    // With the limits 0.2 and 0.8, a value of 0.5 gives an alpha of 0.5, and a value of 1.5 is
    // held at 0.8.
    const float alpha = minvalue + (maxvalue - minvalue) * std::clamp(value, 0.0f, 1.0f);
    for (const Ref<GameObject>& part : {_rays, _glow})
        if (part)
            if (auto* renderer = part->FindInChildren<MeshRenderer>(Search::IncludeInactive))
                // Our additive shader reads the tint from "_Color", by which it scales the light.
                for (const std::string_view property : {TintColor, std::string_view("_Color")})
                    renderer->OwnMaterial().SetColor(property, Color(0.5f, 0.5f, 0.5f, alpha));
}

void GemGlowController::OnDisable() {
    // InitMaterials is what switches these back on, so it has to run again after the glow was
    // disabled.
    for (const Ref<GameObject>& part : {_rays, _glow})
        if (part) part->SetActive(false);
}

} // namespace KorvelithGo
