/*
 * Keeps the wild creatures on the map in step with the server's reports, and takes a tapped one
 * into catching. ServerUpdate reconciles the creatures present at once and leaves the report in
 * `_pendingUpdate`; after a delay OnFrame has Create build the others, whose models may come later
 * through OnModelReady. Each CreatureData then scales itself with the camera's distance, asks for
 * its own removal when its time is up, and on a tap requests the catch and flies the camera in.
 * The pointer to a creature is a single object, tied to one id.
 */
#include "game/world/CreatureController.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/catching/CatchCreatureController.h"
#include "game/magic/RadarController.h"
#include "game/world/LocationManager.h"
#include "game/world/MapPlace.h"
#include "game/world/WorldContext.h"
#include "map/OrbitCamera.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreatureRequest.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Stubs.h"
#include "service/cache/Cache.h"
#include "service/telemetry/Funnel.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/Rnd.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

CreatureData* DataOf(GameObject& object) {
    return object.TryGet<CreatureData>();
}

Funnel::Params CreatureParams(const FWildCreature& wild) {
    return {{"extra_data", "creature_type=" + std::string(EnumName(wild.name))}};
}

RadarController* Radar() {
    return WorldContext::i ? WorldContext::i->radar.Get() : nullptr;
}

void RemoveFromRadar(const std::vector<std::string>& ids) {
    if (RadarController* radar = Radar()) radar->RemoveCreatureFromRadar(ids);
}

} // namespace

float CreatureController::MapScale(const FConfig& config, int tier, float distance) {
    const std::vector<float>& factors = config.worldScreenCreatureScaleFactors;
    // A tier without a factor keeps its size, and equal distances mean no change with distance.
    const float factor = tier >= 1 && size_t(tier) <= factors.size() ? factors[size_t(tier - 1)] : 1;
    const float least = float(config.worldScreenCreatureMinDistance),
                most = float(config.worldScreenCreatureMaxDistance);
    const float span = most - least;
    // With distances of 20 and 120 and a factor of 3, a camera 70 away gives t = 0.5 and a scale
    // of 2 times CreatureScale. At 20 or nearer the scale is CreatureScale itself, from 120 on it
    // is 3 times that.
    const float t = span > 0 ? std::clamp(std::min(std::max(distance - least, 0.0f), most) / span, 0.0f, 1.0f) : 0;
    return CreatureScale * (1 + (factor - 1) * t);
}

// Tier 2 has its own ring, 3 and above share one, and 0 stands for no ring, which OnModelReady
// relies on.
int CreatureController::RingOf(int tier) {
    return tier >= 3 ? 3 : tier == 2 ? 2 : 0;
}

// Reads the coordinates untested, so callers check first that the wild has some.
Vec3 CreatureController::PlaceOf(const FWildCreature& wild) const {
    return wild.coords->toGroundLevel().convertCoordinateToVector(CalcCreatureHeight());
}

void CreatureController::OnStart() {
    if (GameContext::i && GameContext::i->locationManager)
        GameContext::i->locationManager->onOriginSet.AddListener(Bind(this, &CreatureController::OnOriginSet));
}

void CreatureController::OnOriginSet(const maps::Coordinates&) {
    if (_pendingUpdate) ServerUpdate(_pendingUpdate);
}

void CreatureController::ServerUpdate(Ptr<FCreatureUpdate> update) {
    _pendingUpdate = update;
    _skipped.clear();
    _updateTime = Time::Real();
    // A value near zero means that no wait is running. Reports that come during a wait replace the
    // contents but keep the first deadline.
    if (std::abs(_nextShowTime) < 0.01) _nextShowTime = _updateTime + UserProfile::config->creaturesDelayVisibility;

    std::vector<std::string> removed;
    for (GameObject* object : Object().ChildList()) {
        CreatureData* data = DataOf(*object);
        if (!data || object->IsDoomed()) continue;
        const auto found = std::ranges::find(update->wilds, data->Creature->id, [](const auto& w) { return w->id; });
        if (found != update->wilds.end()) {
            _skipped.insert((*found)->id);
            // A wild without a position stays where it is.
            if ((*found)->coords) {
                const Vec3 place = PlaceOf(**found);
                // Shifts of 100 or less are ignored, so a standing creature does not jump about
                // with small changes in the report.
                if (glm::distance(place, object->Pose().LocalPosition()) > 100) object->Pose().SetLocalPosition(place);
            }
            data->Creature = *found;
            // The new record's lifetime counts from this report, not from when the creature first
            // appeared.
            data->liveFrom = _updateTime;
        } else {
            removed.push_back(data->Creature->id);
            RemoveCreaturePointer(data->Creature->id);
            RemoveCreature(*object);
        }
    }
    // New means neither on the map nor in the previous report, so this has to run before
    // `_prevWildIds` is refilled below. When OnOriginSet runs the waiting report again, its ids
    // are already there and none counts as new twice.
    for (const Ptr<FWildCreature>& wild : update->wilds)
        if (!_skipped.contains(wild->id) && !_prevWildIds.contains(wild->id))
            _pendingVibrateOnNewWildIds.insert(wild->id);
    // An active controller waits until the first model is ready, in OnModelReady.
    if (!IsActive()) vibrateOnNewWilds();
    _prevWildIds.clear();
    for (const Ptr<FWildCreature>& wild : update->wilds)
        _prevWildIds.insert(wild->id);
    if (!removed.empty()) RemoveFromRadar(removed);
    Cache::Creadex().MarkAsSeen(update->wilds);
    if (RadarController* radar = Radar()) radar->UpdateCreaturesOnRadar(update);
}

void CreatureController::OnFrame() {
    if (!_pendingUpdate || Time::Real() < _nextShowTime) return;
    ShowCreatures(*_pendingUpdate);
    _pendingUpdate = nullptr;
    _nextShowTime = 0;
}

void CreatureController::ShowCreatures(const FCreatureUpdate& update) {
    _soundOfShowPlayed = false;
    for (const Ptr<FWildCreature>& wild : update.wilds) {
        // A negative lifetime means do not show. Zero is shown and has no end, since OnFrame tests
        // for more than zero.
        if (_skipped.contains(wild->id) || wild->ttl < 0) continue;
        // Catches an id listed twice in one report, as the first one created is a child by then.
        if (FindWildCreature(wild->id)) {
            Log::w(fmt::format("This code should not be executed (Id: {})", wild->id));
            continue;
        }
        Create(wild);
    }
}

void CreatureController::Create(const Ptr<FWildCreature>& wild) {
    if (!wild->coords) return; // nowhere to stand
    // With a vision radius of 500, a wild 1000 or more from the player is not created.
    if (MapPlace::DistanceFromPlayer(wild->coords->toGroundLevel()) >= 2.0 * UserProfile::config->buildingsVisionRadius)
        return;
    // The pointer may stand on the bare place, put there before the creature existed. It is not
    // moved over to the new object.
    if (_creaturePointerCreature && _creaturePointerCreature->id == wild->id) DestroyCreaturePointer();

    // The model may be there already, and then its callback comes inside this call.
    CreatureWrapper& wrapper = Prefabs::creatures().InstantiateCreature(
        wild->name, wild->ancient, Object(), Bind(this, [this, wild](GameObject& model, bool loaded) {
            // The wrapper is found through the model, because `wrapper` is not bound yet when the
            // callback comes inside the call.
            if (auto* wrapping = model.FindInParents<CreatureWrapper>(Search::IncludeInactive))
                OnModelReady(&wrapping->Object(), wild, model, loaded);
        }));
    GameObject& creature = wrapper.Object();
    if (auto* holder = creature.FindInChildren<CreatureHolderMarker>(Search::IncludeInactive)) holder->AdaptForMap();
    GameObjectEx::AddMapRigidBody(creature);
    // OnModelReady may have added the data already, so it is fetched rather than added blindly.
    CreatureData& data = creature.GetOrAdd<CreatureData>();
    data.Creature = wild;
    data.liveFrom = _updateTime;
    data.TapEffect = monsterMapTapEffect;
    creature.Pose().SetLocalEuler({0, float(Rnd::NextInt(360) - 180), 0});
    creature.Pose().SetLocalPosition(PlaceOf(*wild));
    creature.Pose().SetLocalScale(CreatureScale);
    if (wild->incenseUserId) {
        if (const Template incense = Prefabs::particles.incenseEffect.Get()) {
            GameObject& effect = GameObjectEx::InstantiateChild(creature, incense);
            effect.Pose().SetLocalPosition({0, 0.5f, 0});
            effect.Pose().SetLocalScale(0.4f);
            effect.SetActive(true);
        }
    }
    GameObjectEx::ScaleColliders(creature, wild->scaleCollider);
}

void CreatureController::OnModelReady(Ref<GameObject> creature, Ptr<FWildCreature> wild, GameObject& model, bool) {
    if (!creature) return;
    if (const int ring = RingOf(wild->tier)) {
        const Template& effect = ring == 2 ? creatureCircleEffect2 : creatureCircleEffect3;
        auto* sight = model.FindInChildren<SightPlaceholder>(Search::IncludeInactive);
        if (effect) GameObjectEx::InstantiateChild(sight ? sight->Object() : *creature, effect);
    }
    if (monsterMapBirthEffect) GameObjectEx::InstantiateChild(*creature, monsterMapBirthEffect).DestroyAfter(2);
    if (_creaturePointerCreature && _creaturePointerCreature->id == wild->id) DestroyCreaturePointer();
    // One sound for each round of ShowCreatures, and with it the waiting vibration, given by the
    // first model that is ready with no loading screen up. While the screen is up the flag stays
    // false, so a later model of the round can still give them.
    if (!_soundOfShowPlayed && !GameContext::i->LoadingScreen()) {
        _soundOfShowPlayed = true;
        SoundManager::PlaySound(SoundResources::monster_appeared_near);
        vibrateOnNewWilds();
        _vibratedOnWildIds.clear();
    }
    if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
        placing->SetPosition(false);
    creature->GetOrAdd<CreatureData>().SetModelReady();
}

void CreatureController::vibrateOnNewWilds() {
    if (_pendingVibrateOnNewWildIds.empty()) return;
    SoundManager::Vibrate();
    _vibratedOnWildIds.merge(_pendingVibrateOnNewWildIds);
    // merge leaves ids that the target already holds in the source, hence the clear.
    _pendingVibrateOnNewWildIds.clear();
}

void CreatureController::RemoveCreature(const std::string& creatureId) {
    // A creature still waiting to be shown is taken out of the report, so ShowCreatures does not
    // build it later. FindWildCreature gives null for it and the method ends there.
    if (_pendingUpdate)
        std::erase_if(_pendingUpdate->wilds, [&](const Ptr<FWildCreature>& wild) { return wild->id == creatureId; });
    CreatureData* data = FindWildCreature(creatureId);
    if (!data) return;
    RemoveCreaturePointer(creatureId);
    if (RadarController* radar = Radar()) radar->RemoveCreatureFromRadar(creatureId, data->Creature->name);
    RemoveCreature(data->Object());
}

void CreatureController::RemoveCreature(GameObject& creature) {
    if (monsterMapExtintionEffect) GameObjectEx::InstantiateChild(creature, monsterMapExtintionEffect);
    creature.DestroyAfter(0.4);
    if (auto* data = DataOf(creature)) data->Creature->ttl = 0; // gone: its own check leaves it alone
}

void CreatureController::HideFirstCreatures() {
    for (GameObject* object : Object().ChildList())
        if (CreatureData* data = DataOf(*object); data && data->Creature->isFirstCreature) object->Destroy();
}

// Compares ids child by child; one already due for destruction does not count, so null can come
// back while it is still there.
CreatureData* CreatureController::FindWildCreature(const std::string& id) const {
    for (GameObject* object : Object().ChildList())
        if (CreatureData* data = DataOf(*object); data && !object->IsDoomed() && data->Creature->id == id) return data;
    return nullptr;
}

// Points at the creature's object if there is one, and then moves with it as its child; otherwise
// it stands at the wild's place on the ground.
GameObject& CreatureController::DisplayPointerOnCreature(Ptr<FWildCreature> wild) {
    DestroyCreaturePointer();
    _creaturePointerCreature = wild;
    GameObject& pointer = GameObject::Create("creature_pointer");
    _creaturePointer = &pointer;
    if (CreatureData* data = FindWildCreature(wild->id)) {
        GameObject& creature = data->Object();
        auto* sight = creature.FindInChildren<SightPlaceholder>(Search::IncludeInactive);
        // A model without a sight mark has the pointer at a height of its own size.
        const float scale = creature.Pose().LocalScale().y;
        // A child's position is multiplied by the creature's scale, so the sight's world height is
        // divided by it: a sight at 12 on a creature of scale 4 gives 3, and the pointer goes to 4
        // in local units.
        const float height = sight ? sight->Pose().Position().y / scale : pointerFallbackHeight;
        pointer.SetParent(&creature);
        pointer.Pose().SetLocalPosition({0, height + 1, 0});
        pointer.Pose().SetLocalScale(Vec3(1) / Object().Pose().LocalScale().y);
    } else {
        pointer.SetParent(&Object());
        if (wild->coords) pointer.Pose().SetPosition(wild->coords->toGroundLevel().convertCoordinateToVector(6));
        pointer.Pose().SetLocalScale(12);
    }
    auto material = Material::Create("Unlit", Blend::Alpha);
    material->SetTexture("_MainTex", Texture::Load("World/CreaturePointer"));
    auto& sprite = pointer.Add<MeshRenderer>(Mesh::Quad(), material);
    sprite.SetBillboard(true);
    pointer.Add<CreaturePointerController>().spriteRenderer = &sprite;
    return pointer;
}

void CreatureController::DestroyCreaturePointer() {
    if (!_creaturePointer) return;
    _creaturePointer->Destroy();
    _creaturePointer = nullptr;
    _creaturePointerCreature = nullptr;
    Log::d("CreatureController DestroyCreaturePointer");
}

void CreatureController::RemoveCreaturePointer(const std::string& id) {
    if (_creaturePointerCreature && _creaturePointerCreature->id == id) DestroyCreaturePointer();
}

void CreatureController::ClearState() {
    for (GameObject* object : Object().ChildList())
        object->Destroy();
}

void CreatureData::OnPointerClick(const PointerEvent&) {
    // The shared flag lets one request run at a time, whichever creature is tapped.
    if (!WorldContext::i || !WorldContext::i->IsWorldScreenAvailable() || _starting) return;
    Funnel::Fire(FunnelEvent::F_14_TAP_CREATURE, CreatureParams(*Creature));
    if (TapEffect) GameObjectEx::InstantiateChild(Object(), TapEffect).DestroyAfter(6);
    _starting = true;
    Log::d(fmt::format("StartCatchingCreature: {}, {}, {}", Creature->id, EnumName(Creature->name),
                       Creature->coords ? Creature->coords->ToUserString() : "?"));
    // The callbacks keep the record itself and a reference that is tested before use, so they can
    // still log when the creature has gone.
    const Ref<GameObject> creature = &Object();
    const Ptr<FWildCreature> wild = Creature;
    // `_starting` is shared by every creature, so it is cleared even when this one has gone.
    Services::gamePlay.StartCatchingCreature(FCreatureRequest::of(*Creature, true))
        .OnSuccess([creature, wild](Ptr<FCatchingCreature> record) {
            _starting = false;
            // An answer without a record is treated like a failure: the creature leaves the map.
            if (!record) {
                Log::d(fmt::format("StartCatchingCreature - OnSuccess.skip: {}, {}", wild->id, EnumName(wild->name)));
                if (creature) creature->Destroy();
            } else if (creature) {
                creature->Get<CreatureData>().OnCatchAnswered(record);
            }
        })
        .OnFail([creature, wild](Ptr<FServiceError>) {
            _starting = false;
            Log::d(fmt::format("StartCatchingCreature - OnFail.skip: {}, {}", wild->id, EnumName(wild->name)));
            if (creature) creature->Destroy();
        });
}

void CreatureData::OnCatchAnswered(Ptr<FCatchingCreature> record) {
    StartRoutine(StartZoomIn(record));
}

Routine CreatureData::StartZoomIn(Ptr<FCatchingCreature> record) {
    const FCatchingConfig& catching = *record->catching;
    const Vec3 figure =
        WorldContext::i && WorldContext::i->avatar ? WorldContext::i->avatar->Pose().Position() : Pose().Position();
    const Vec3 place = Pose().Position();
    const Vec3 direction = GroundDirection(figure, place);
    // Catching distances are in their own scale, and k turns them into map size. If CreatureScale
    // is 4 times catching.scale, with a startCamPosDistance of 5 and a distance of 2, back is 3
    // and the camera ends 12 behind the creature.
    const float k = CreatureController::CreatureScale / catching.scale;
    const float back = std::abs(catching.startCamPosDistance - catching.distance);
    const Vec3 end = place - k * Vec3(back * direction.x, -catching.startCamPosHeight, back * direction.z);
    const Vec3 lookAt = place + k * Vec3(0, catching.lookAtHeight, 0);
    _isZooming = true;
    co_await ZoomIn(lookAt, end);
    // Cleared before the catch opens, so that a creature disabled from then on is not taken for an
    // interrupted flight.
    _isZooming = false;
    if (WorldContext::i && WorldContext::i->goOrbit) WorldContext::i->goOrbit->orbitEnabled = true;
    CatchCreatureController::Open(record, Creature);
}

void CreatureData::UpdateAncientMark() {
    if (!Creature->ancient || !_modelReady) return;
    auto* placing = Object().FindInChildren<CreaturePlacingManager>(Search::IncludeInactive);
    if (!placing || !placing->placingList.UniqueAble) return;
    if (!_ancientMapEffect) {
        const Template mark =
            Prefabs::particles.ancientMapEffects[Creatures::GetElementTypeByName(EnumName(Creature->name))].Get();
        if (!mark) return;
        _ancientMapEffect = &GameObjectEx::InstantiateChild(Object(), mark);
        for (GameObject* child : _ancientMapEffect->ChildList())
            child->Pose().SetLocalScale(child->Pose().LocalScale() * CreatureController::CreatureScale);
    }
    // The mark shows from afar and goes when the player is nearer than the set distance; without
    // coordinates it stays on.
    const bool far = !Creature->coords || MapPlace::DistanceFromPlayer(Creature->coords->toGroundLevel()) >=
                                              UserProfile::config->ancientMapEffectDistance;
    _ancientMapEffect->SetActive(far);
}

void CreatureData::OnFrame() {
    UpdateAncientMark();
    // Reported at 100 with a lifetime of 30, the creature goes once the clock passes 130.
    // RemoveCreature sets the lifetime to 0, which keeps this from firing again in the remaining
    // 0.4 s.
    if (Creature->ttl > 0 && Time::Real() > liveFrom + Creature->ttl && WorldContext::i &&
        WorldContext::i->creatureController) {
        WorldContext::i->creatureController->RemoveCreature(Creature->id);
        return;
    }
    WorldContext* world = WorldContext::i ? WorldContext::i.Get() : nullptr;
    Camera* camera = Camera::Main();
    if (!world || !world->IsMapVisible() || !camera) return;
    const float distance = glm::distance(camera->Pose().Position(), Pose().Position());
    Pose().SetLocalScale(CreatureController::MapScale(*UserProfile::config, Creature->tier, distance));
}

void CreatureData::OnDisable() {
    if (std::exchange(_isZooming, false)) EndInterruptedFlight();
}

void CreaturePointerController::OnFrame() {
    if (!spriteRenderer || !WorldContext::i) return;
    const bool hidden = WorldContext::i->IsPanelVisible(Prefabs::ui.activePointPanel) ||
                        WorldContext::i->IsPanelVisible(Prefabs::ui.arenaPanel);
    spriteRenderer->SetEnabled(!hidden);
}

void CreatureBackgroundLoader::OnFrame() {
    const double now = Time::Real();
    // Nothing loads until the clock is past 60, and after that more than 30 pass between attempts:
    // one at 61 is followed by the next after 91.
    if (now - _lastLoadTime <= 30 || now <= 60) return;
    // Set before the search, so a round that finds no type to load also waits 30.
    _lastLoadTime = now;
    for (const CreatureType type : EnumValues<CreatureType>()) {
        if (Prefabs::creatures().IsModelLoaded(type) || Prefabs::creatures().IsModelMissing(type)) continue;
        GameObject& container = GameObject::Create("CreatureLoading");
        // The box is inactive, so the model is not seen; it goes as soon as the load succeeds.
        container.SetActive(false);
        const Ref<GameObject> box = &container;
        Prefabs::creatures().InstantiateCreature(type, false, container, [box](GameObject&, bool loaded) {
            if (loaded && box) box->Destroy();
        });
        return;
    }
}

} // namespace KorvelithGo
