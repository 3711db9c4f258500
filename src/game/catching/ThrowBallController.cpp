/*
 * Runs the practice scene around two configurations, the creature's catching values and the throw
 * values in UserProfile::config. Two tables tie each float setting to its stored key, its config
 * member and its input field, and the load, store, open and save methods loop over them. On start
 * both are loaded, defaults being stored first if none are found, and Prepare then places the
 * creature and camera and readies the ball. A save or reset replaces a configuration, stores it
 * and calls Prepare again. Hit events bring the next ball after a short delay, and drag events
 * show or hide the ring.
 */
#include "game/catching/ThrowBallController.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/storage/Settings.h"
#include "engine/ui/InputField.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CreatureBehavior.h"
#include "game/catching/SightComponent.h"
#include "protocol/messages/FCatchingConfig.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FConfig.h"
#include "state/EventBus.h"
#include "state/HitInfo.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace KorvelithGo {
namespace {

constexpr std::string_view prefix = "_throw_practice.";

std::string Key(std::string_view field) {
    return std::string(prefix) + std::string(field);
}

struct SceneField {
    std::string_view name;
    float FCatchingConfig::* value;
    Ref<InputField> ThrowBallController::* input;
};

// A name here is also a storage key, so renaming one loses its saved value. LoadSceneConfig tests
// "distance" alone and then reads every row.
constexpr SceneField sceneFields[] = {
    {"distance", &FCatchingConfig::distance, &ThrowBallController::distance},
    {"height", &FCatchingConfig::height, &ThrowBallController::height},
    {"lookAtHeight", &FCatchingConfig::lookAtHeight, &ThrowBallController::lookAtHeight},
    {"scale", &FCatchingConfig::scale, &ThrowBallController::scale},
    {"maxDistance", &FCatchingConfig::maxDistance, &ThrowBallController::maxDistance},
    {"startCamPosDistance", &FCatchingConfig::startCamPosDistance, &ThrowBallController::startCamPosDistance},
    {"startCamPosHeight", &FCatchingConfig::startCamPosHeight, &ThrowBallController::startCamPosHeight},
    {"endCamPosDistance", &FCatchingConfig::endCamPosDistance, &ThrowBallController::endCamPosDistance},
    {"endCamPosHeight", &FCatchingConfig::endCamPosHeight, &ThrowBallController::endCamPosHeight},
    {"maxHeight", &FCatchingConfig::maxHeight, &ThrowBallController::maxHeight},
    {"flyTime", &FCatchingConfig::flyTime, &ThrowBallController::flyTime},
};

struct ThrowField {
    std::string_view name;
    float FConfig::* value;
    Ref<InputField> ThrowBallController::* input;
};

// maxAngularVelocity has no row: it is stored as an integer, so the methods below handle it beside
// their loops.
constexpr ThrowField throwFields[] = {
    {"spinGain", &FConfig::spinGain, &ThrowBallController::spinGain},
    {"ballCurve", &FConfig::ballCurve, &ThrowBallController::ballCurve},
    {"angularDrag", &FConfig::angularDrag, &ThrowBallController::angularDrag},
    {"xVelocityFactor", &FConfig::xVelocityFactor, &ThrowBallController::xVelocityFactor},
    {"yVelocityFactor", &FConfig::yVelocityFactor, &ThrowBallController::yVelocityFactor},
};

/// A malformed number, one out of the type's range, or one that is not finite keeps the value that the field had.
template <typename Number>
Number Parse(const Ref<InputField>& field, Number fallback) {
    if (!field) return fallback;
    const std::string& text = field->GetText();
    Number value = fallback;
    // from_chars stops at the first character it can't use, so the end check turns down "1.5x" and
    // "1,5"; empty text fails with an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return fallback;
    // from_chars accepts "inf" and "nan" as floating-point text, so they need a test of their own.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return fallback;
    return value;
}

// Gives the shortest text that reads back as the same float, such as "0.022", so a field left
// untouched saves its value unchanged.
std::string Show(float value) {
    return fmt::format("{}", value);
}

} // namespace

// Makes a new object on each call, so callers may write into it freely. Values without a row in
// sceneFields, such as the sight radii and the catch chances, come from here after a load or a
// save too.
Ptr<FCatchingCreature> ThrowBallController::GetDefaultCreature() {
    auto creature = New<FCatchingCreature>();
    creature->candyType = CreatureType(100);
    auto catching = New<FCatchingConfig>();
    catching->distance = 4;
    catching->height = 0;
    catching->lookAtHeight = 1.5f;
    catching->scale = 2;
    catching->maxDistance = 30;
    catching->startCamPosDistance = 0;
    catching->startCamPosHeight = 0;
    catching->endCamPosDistance = -2;
    catching->endCamPosHeight = 2;
    catching->moveCheckCooldownSeconds = 1;
    catching->flyTime = 0.65f;
    catching->maxHeight = 5;
    catching->sightRadiusMax = 1;
    catching->sightRadiusMin = 0.1f;
    catching->sightRadiusDecreaseTimeSeconds = 1;
    catching->catchChances = {{ItemType::MAGIC_BALL_SIMPLE, 1}};
    creature->catching = catching;
    return creature;
}

Ptr<FConfig> ThrowBallController::GetDefaultThrow() {
    auto config = New<FConfig>();
    config->maxAngularVelocity = 37;
    config->spinGain = 1.6f;
    config->ballCurve = 2;
    config->angularDrag = 1.4f;
    config->xVelocityFactor = 0.022f;
    config->yVelocityFactor = 0.022f;
    return config;
}

// creature.catching must not be null. All rows are written together, which is what lets one key
// stand for the whole set on load.
void ThrowBallController::StoreSceneConfig(const FCatchingCreature& creature) {
    for (const SceneField& field : sceneFields)
        Settings::SetFloat(Key(field.name), (*creature.catching).*field.value);
    Settings::Save();
}

void ThrowBallController::StoreThrowConfig(const FConfig& config) {
    for (const ThrowField& field : throwFields)
        Settings::SetFloat(Key(field.name), config.*field.value);
    Settings::SetInt(Key("maxAngularVelocity"), config.maxAngularVelocity);
    Settings::Save();
}

void ThrowBallController::OnCreate() {
    SmartCoroutine::Setup(this);
    EventBus::GOTCHA_CREATURE_HIT.Subscribe(Bind(this, &ThrowBallController::OnHit));
    EventBus::GOTCHA_CREATURE_DRAG.Subscribe(Bind(this, &ThrowBallController::OnDrag));
}

void ThrowBallController::OnStart() {
    // Once the scene's camera is live.
    LoadSceneConfig();
    LoadThrowConfig();
    // With nothing stored yet, the two resets have each run Prepare already and this is the third
    // run, so Prepare has to bear repetition.
    Prepare();
}

// Mirrors OnCreate: a subscription added there needs its counterpart here, or the event would keep
// a binding to a destroyed object.
void ThrowBallController::OnDestroy() {
    EventBus::GOTCHA_CREATURE_HIT.Unsubscribe(Bind(this, &ThrowBallController::OnHit));
    EventBus::GOTCHA_CREATURE_DRAG.Unsubscribe(Bind(this, &ThrowBallController::OnDrag));
}

void ThrowBallController::OnHit(const HitInfo& hit) {
    if (hit.hit && info) {
        info->SetActive(true);
        SmartCoroutine::DelayedExecuteGlobal(Bind(this, &ThrowBallController::HideInfo), 1.5f);
    }
    // Runs for a miss too. After a hit the ball is readied at 0.3 s, while the message stays until
    // 1.5 s.
    SmartCoroutine::DelayedExecuteGlobal(Bind(this, &ThrowBallController::PrepareBall), 0.3f);
}

void ThrowBallController::HideInfo() {
    if (info) info->SetActive(false);
}

void ThrowBallController::OnDrag(const bool& dragging) {
    if (_sight) _sight->SetActive(dragging);
}

void ThrowBallController::LoadSceneConfig() {
    // A stored "distance" means a full set was saved, so the defaults only fill in what the table
    // leaves out. Otherwise ResetScene stores the defaults, and the loop reads them back.
    if (Settings::HasKey(Key("distance")))
        catchingCreature = GetDefaultCreature();
    else
        ResetScene();
    for (const SceneField& field : sceneFields)
        (*catchingCreature->catching).*field.value = Settings::GetFloat(Key(field.name));
}

void ThrowBallController::LoadThrowConfig() {
    // Works as LoadSceneConfig does, with "spinGain" as the key tested, but fills the shared
    // UserProfile::config.
    if (Settings::HasKey(Key("spinGain")))
        UserProfile::config = GetDefaultThrow();
    else
        ResetThrow();
    for (const ThrowField& field : throwFields)
        (*UserProfile::config).*field.value = Settings::GetFloat(Key(field.name));
    UserProfile::config->maxAngularVelocity = Settings::GetInt(Key("maxAngularVelocity"));
}

// Called on start and after every save or reset: placement is redone each time, while the
// creature's behaviour and the ring are added only if absent.
void ThrowBallController::Prepare() {
    if (!catchingCreature || !creatureContainer) return;
    const FCatchingConfig& catching = *catchingCreature->catching;
    creatureContainer->Pose().SetLocalPosition({0, catching.height, catching.distance});
    creatureContainer->Pose().SetLocalScale(catching.scale);
    if (Camera* camera = Camera::Main()) {
        camera->Pose().SetPosition({0, catching.endCamPosHeight, catching.endCamPosDistance});
        // With the defaults the camera stands at height 2 and z -2, and looks 1.5 above the
        // container's origin.
        camera->Pose().LookAt(creatureContainer->Pose().Position() + Vec3(0, catching.lookAtHeight, 0));
    }
    // The first child is taken as the model; with none, the behaviour and ring are skipped but the
    // ball is still readied.
    GameObject* model = creatureContainer->ChildCount() > 0 ? &creatureContainer->Child(0) : nullptr;
    if (model && !model->TryGet<CreatureBehavior>()) model->Add<CreatureBehavior>().Init(catchingCreature, [] {});
    PrepareBall();
    if (!_sight && model && sightTemplate) {
        GameObject& ring = sightTemplate.Instantiate();
        ring.Get<SightComponent>().Setup(*model, catching, ItemType::MAGIC_BALL_SIMPLE);
        ring.SetActive(false);
        // It runs and gives each hit its quality, but is never drawn here.
        for (Drawable* drawable : ring.FindAllInChildren<Drawable>(Search::IncludeInactive))
            drawable->Remove();
        _sight = &ring;
    }
}

// Serves both Prepare and the delay after a throw. Init gets the current catching object each
// time, so catchingCreature must be set by then.
void ThrowBallController::PrepareBall() {
    if (!ball || !creatureContainer) return;
    ball->Init(ItemType::MAGIC_BALL_SIMPLE, catchingCreature->catching, *creatureContainer, [] {}, [] {});
    ball->SetActive(true);
    ball->Reset(true);
}

void ThrowBallController::OpenSceneConfig() {
    for (const SceneField& field : sceneFields)
        if (const Ref<InputField>& input = this->*field.input)
            input->SetText(Show((*catchingCreature->catching).*field.value));
    if (sceneConfig) sceneConfig->SetActive(true);
}

void ThrowBallController::SaveSceneConf() {
    auto creature = GetDefaultCreature();
    // The fallback is the live value, so "abc" typed over a distance of 4 keeps 4.
    // catchingCreature must therefore be replaced only after this loop.
    for (const SceneField& field : sceneFields)
        (*creature->catching).*field.value = Parse(this->*field.input, (*catchingCreature->catching).*field.value);
    StoreSceneConfig(*creature);
    catchingCreature = creature;
    if (sceneConfig) sceneConfig->SetActive(false);
    Prepare();
}

void ThrowBallController::ResetScene() {
    catchingCreature = GetDefaultCreature();
    StoreSceneConfig(*catchingCreature);
    if (sceneConfig) sceneConfig->SetActive(false);
    Prepare();
}

void ThrowBallController::OpenThrowConfig() {
    for (const ThrowField& field : throwFields)
        if (const Ref<InputField>& input = this->*field.input)
            input->SetText(Show((*UserProfile::config).*field.value));
    if (maxAngularVelocity) maxAngularVelocity->SetText(std::to_string(UserProfile::config->maxAngularVelocity));
    if (throwConfig) throwConfig->SetActive(true);
}

void ThrowBallController::SaveThrowConf() {
    auto config = GetDefaultThrow();
    for (const ThrowField& field : throwFields)
        (*config).*field.value = Parse(this->*field.input, (*UserProfile::config).*field.value);
    // Parsed as an integer, so "37.5" stops at the point and the old value stays.
    config->maxAngularVelocity = Parse(maxAngularVelocity, UserProfile::config->maxAngularVelocity);
    StoreThrowConfig(*config);
    UserProfile::config = config;
    if (throwConfig) throwConfig->SetActive(false);
    Prepare();
}

void ThrowBallController::ResetThrow() {
    UserProfile::config = GetDefaultThrow();
    StoreThrowConfig(*UserProfile::config);
    if (throwConfig) throwConfig->SetActive(false);
    Prepare();
}

} // namespace KorvelithGo
