/*
 * Keeps the building objects in the scene in step with a cache of tiles. Updates go into the cache
 * first; UpdateBuildingsFromCache then picks the buildings of the player's dungeon within the
 * vision radius and keeps, removes or creates children to match. The children themselves are the
 * list of what is shown. The rebuild runs again when the origin is set or the player has moved far
 * enough. Pick mode is a separate path: one building at a time is held while the camera flies to
 * it, and ExitPickMode releases it.
 */
#include "game/world/BuildingController.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/world/ActivePointPanel.h"
#include "game/world/AvatarController.h"
#include "game/world/BuildingData.h"
#include "game/world/BuildingKinds.h"
#include "game/world/CameraControl.h"
#include "game/world/LocationManager.h"
#include "game/world/StopAnimController.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FArenaWithBattleUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FSpellEffectsUpdate.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/Rnd.h"

#include <fmt/format.h>

namespace KorvelithGo {

namespace {

constexpr Vec3 pickModeOffset{0, 39, 30};
constexpr float pickModeFlight = 0.6f;
constexpr double spellHitSpacing = 60; // seconds
constexpr float spellHitShownFor = 4;

/// Map units above the building's foot to its roof, under the towers' tips: its tap area stands on the ground, as tall
/// as the model.
float RoofOf(const GameObject& building) {
    const auto* area = building.TryGet<CapsuleCollider>();
    // The collider's centre is at half the height, so 1.25 times that is five eighths of the
    // model: a height of 40 has its centre at 20 and its roof at 25. Without a capsule the mark
    // sits at the foot.
    return area ? 1.25f * area->center.y : 0;
}

// Returns a reference, so the empty answer must be a static that outlives the call. With no player
// update yet, the player counts as outside any dungeon.
const std::optional<std::string>& PlayersDungeon() {
    static const std::optional<std::string> none;
    return UserProfile::avaUpdate ? UserProfile::avaUpdate->dungeonId : none;
}

bool HasCrimsonVision() {
    return UserProfile::avaUpdate && UserProfile::avaUpdate->hasActiveBuff(BuffType::CRIMSON_VISION);
}

// Empty until a location is known, which the callers treat as "nothing is near".
const std::optional<maps::Coordinates>& PlayersPosition() {
    static const std::optional<maps::Coordinates> none;
    return GameContext::i && GameContext::i->locationManager ? GameContext::i->locationManager->currentLocation : none;
}

bool IsArena(BuildingType type) {
    return type == BuildingType::ARENA || type == BuildingType::LIBRARY;
}

} // namespace

// Tiles are hashed and compared by content, not by pointer, so a key built on the spot, as in
// OnBuildingUpdate, finds the stored entry.
size_t TileKeyHash::operator()(const Ptr<FTile>& tile) const {
    return tile->GetHashCode();
}

bool TileKeyEqual::operator()(const Ptr<FTile>& a, const Ptr<FTile>& b) const {
    return a->Equals(*b);
}

void BuildingController::OnCreate() {
    EventBus::CONFIG_CHANGED.Subscribe(Bind(this, &BuildingController::OnConfigChanged));
}

void BuildingController::OnStart() {
    // Without a location manager at this point the controller gets no origin event, and rebuilds
    // come from the other triggers.
    if (GameContext::i && GameContext::i->locationManager)
        GameContext::i->locationManager->onOriginSet.AddListener(Bind(this, &BuildingController::OnOriginSet));
}

// Several types can share one look, as the three kinds of stop do. The result refers to a member
// of this controller, so it is valid only as long as the controller.
const Template& BuildingController::GetPrefabByType(BuildingType buildingType) const {
    switch (buildingType) {
    case BuildingType::STOP:
    case BuildingType::PORTAL:
    case BuildingType::DUNGEON_STOP: return stop;
    case BuildingType::ARENA: return stadium;
    case BuildingType::OBELISK: return obelisk;
    case BuildingType::LIBRARY: return library;
    case BuildingType::ALTAR: return altar;
    case BuildingType::ROOST: return roost;
    case BuildingType::ELEMENTAL_FIRE: return elementalFire;
    case BuildingType::ELEMENTAL_WATER: return elementalWater;
    case BuildingType::ELEMENTAL_WIND: return elementalWind;
    case BuildingType::ELEMENTAL_EARTH: return elementalEarth;
    case BuildingType::ELEMENTAL_DUNGEON: return elementalDungeon;
    case BuildingType::CONTEST: return contest;
    case BuildingType::DUNGEON_SHOP: return DungeonShop;
    default: break;
    }
    // Caught for each building in UpdateBuildingsFromCache; any other caller of this method or of
    // Create has to expect it.
    throw std::invalid_argument(fmt::format("GetPrefabByType: unknown building type {}", EnumName(buildingType)));
}

void BuildingController::OnBuildingsUpdate(const FBuildingUpdate& update) {
    for (const auto& [tile, state] : update.tileBuildings)
        BuildingsCache.Put(tile, state);
    // Runs once after the whole update is stored, so the scene is never built from half of its
    // tiles.
    UpdateBuildingsFromCache();
}

// Takes a change to one building without a rebuild. It refreshes the cached copy and the shown
// object but creates none: a building not yet in the scene has to wait for the next rebuild.
void BuildingController::OnBuildingUpdate(const Ptr<FBuilding>& update) {
    const auto key = New<FTile>(update->coords->toTile(), update->dungeonId);
    // A tile that is not cached is left alone, since a tile entry holding just this building would
    // pass for the whole tile.
    if (const auto state = BuildingsCache.Get(key)) {
        // Removing by id before adding keeps a single copy in the tile, and also adds a building
        // the tile did not have.
        std::erase_if((*state)->buildings, [&](const Ptr<FBuilding>& old) { return old->id == update->id; });
        (*state)->buildings.push_back(update);
    }
    for (BuildingData* data : Buildings())
        if (data->Id() == update->id) data->SetState(update);
}

// Gathers the pointers into a new list at each call. Children without BuildingData, such as the
// hit effects from OnSpellEffectsUpdate, are passed over.
std::vector<BuildingData*> BuildingController::Buildings() const {
    std::vector<BuildingData*> found;
    for (GameObject* child : Object().ChildList())
        if (auto* data = child->TryGet<BuildingData>()) found.push_back(data);
    return found;
}

void BuildingController::UpdateBuildingsFromCache() {
    // 1. The wanted buildings, the most recently used tile last, so that its copy of a building wins.
    const std::optional<maps::Coordinates>& position = PlayersPosition();
    // Without a config the radius is 0, which in practice leaves only roosts.
    const double radius = UserProfile::config ? UserProfile::config->buildingsVisionRadius : 0;
    std::vector<std::string> order;
    std::map<std::string, Ptr<FBuilding>> wanted;
    for (const auto& node : BuildingsCache.Nodes()) {
        // Both sides are optional, so outside dungeons an empty id matches an empty id, and inside
        // one only tiles of that same dungeon count.
        if (node.key->dungeonId != PlayersDungeon()) continue;
        for (const Ptr<FBuilding>& building : node.value->buildings) {
            const bool near = position && building->coords->toGroundLevel().DistanceTo(*position) <= radius;
            // Roosts are wanted at any distance, and even while the position is unknown.
            if (!near && building->type != BuildingType::ROOST) continue;
            // The order list takes an id once, while the map takes the later copy: a building in
            // two tiles keeps its first place but gets the record of the tile used last.
            if (!wanted.contains(building->id)) order.push_back(building->id);
            wanted[building->id] = building;
        }
    }

    // 2. Keep, move or remove what is there.
    const bool crimson = HasCrimsonVision();
    for (GameObject* child : Object().ChildList()) {
        auto* data = child->TryGet<BuildingData>();
        // Loose effects parented here also end at a rebuild, whatever time they had left.
        if (!data) {
            child->Destroy();
            continue;
        }
        const auto found = wanted.find(data->Id());
        // A dungeon shop is visible only under Crimson Vision, so one already standing goes at the
        // first rebuild after the buff ends.
        const bool keep = found != wanted.end() && (data->building->type != BuildingType::DUNGEON_SHOP || crimson);
        if (!keep) {
            Remove(*child);
            continue;
        }
        data->SetState(found->second);
        UpdatePosition(*child, *found->second);
        // Taken out once handled, so that the ids left in the map are exactly those without an
        // object. Step 3 relies on this to avoid building duplicates.
        wanted.erase(found);
    }

    // 3. Make the new ones. A building of a type without a look is left out, and the rest are still made.
    for (const std::string& id : order) {
        const auto found = wanted.find(id);
        if (found == wanted.end()) continue;
        if (found->second->type == BuildingType::DUNGEON_SHOP && !crimson) continue;
        try {
            Create(found->second);
        } catch (const std::invalid_argument& error) {
            Log::e(error.what());
        }
    }

    // 4., 5.
    _lastLocation = position
                        ? std::optional(maps::Coordinates{position->latitude, position->longitude, position->altitude})
                        : std::nullopt;
    // Objects just created carry no battle mark yet, so the stored set of battles is applied
    // again.
    OnArenaBattleStateUpdateFromCache();
}

void BuildingController::Remove(GameObject& child) {
    auto& data = child.Get<BuildingData>();
    // Pick mode has to end while the object still exists, because ExitPickMode resets the look of
    // the stop through it.
    if (currentPickModeBuilding == &child) {
        ExitPickMode(&child);
        // The stop panel shows the stop that goes: it closes too, without its own way out, which has just been taken.
        if (WorldContext* world = WorldContext::i.Get(); world && world->IsPanelVisible(Prefabs::ui.activePointPanel))
            world->GetPanel<ActivePointPanel>(Prefabs::ui.activePointPanel).MakeHide();
    }
    // Sent before Destroy, so that listeners can still read the building's data.
    EventBus::BUILDING_DESTROY.Dispatch(Ref<BuildingData>(data));
    child.Destroy();
}

GameObject& BuildingController::Create(const Ptr<FBuilding>& building) {
    // Looked up first: an unknown type throws here, before any object has been made that would
    // need removing.
    const Template& look = GetPrefabByType(building->type);
    GameObject& made = look.Instantiate();
    made.Pose().SetRotation(AngleAxis(float(Rnd::NextInt(360) - 180), axis::up));
    GameObjectEx::SetParent(made, &Object());
    UpdatePosition(made, *building);
    if (building->type == BuildingType::DUNGEON_SHOP) {
        // The trader faces the player's figure.
        const WorldContext* world = WorldContext::i.Get();
        if (world && world->avatarController) {
            const Vec3 toward = world->avatarController->Pose().Position() - made.Pose().Position();
            // The height difference is dropped so that the trader stays upright. A figure standing
            // on the same spot gives no direction to look in, and the random turn is kept.
            if (glm::length(Vec3(toward.x, 0, toward.z)) > 1e-4f)
                made.Pose().SetRotation(LookRotation(Vec3(toward.x, 0, toward.z)));
        }
    }
    made.SetName(fmt::format("{}:{}", EnumName(building->type), building->id));
    made.Get<BuildingData>().SetState(building);
    return made;
}

void BuildingController::UpdatePosition(GameObject& child, const FBuilding& building) {
    // A local position, so the building must already be a child of this controller, as it is in
    // Create.
    child.Pose().SetLocalPosition(building.coords->toGroundLevel().convertCoordinateToVector());
}

// Empties only the tiles; the objects stay until the next rebuild.
void BuildingController::ClearStateCache() {
    BuildingsCache.Clear();
}

void BuildingController::ClearState() {
    ClearStateCache();
    // With an empty cache nothing is wanted, so the rebuild removes each building in the scene.
    UpdateBuildingsFromCache();
}

// Searches the shown buildings, not the cache: one that is cached but out of range gives null.
GameObject* BuildingController::GetBuildingObject(const std::string& id) const {
    for (BuildingData* data : Buildings())
        if (data->Id() == id) return &data->Object();
    return nullptr;
}

// Compares distances between map positions and returns null when no building is shown. Of two
// equally near ones, the first child wins.
BuildingData* BuildingController::GetNearestBuilding(const GeoCoords& coords) const {
    const Vec3 from = coords.toGroundLevel().convertCoordinateToVector();
    BuildingData* nearest = nullptr;
    double best = 99'999'999;
    for (BuildingData* data : Buildings()) {
        const double distance =
            glm::distance(from, data->building->coords->toGroundLevel().convertCoordinateToVector());
        if (distance < best) {
            best = distance;
            nearest = data;
        }
    }
    return nearest;
}

void BuildingController::OnFrame() {
    const std::optional<maps::Coordinates>& position = PlayersPosition();
    // Measured from the place of the last rebuild, not from the last frame, so small steps add up
    // until they pass the limit. Nothing happens before a rebuild has run with a known position.
    if (_lastLocation && position && _lastLocation->DistanceTo(*position) > rebuildDistance) UpdateBuildingsFromCache();
}

void BuildingController::OnArenaBattleStateUpdate(const FArenaWithBattleUpdate& update) {
    // The whole set is replaced, so an arena missing from the update loses its mark in the call
    // below.
    _arenaWithBattleCache = {update.arenaWithBattle.begin(), update.arenaWithBattle.end()};
    OnArenaBattleStateUpdateFromCache();
}

void BuildingController::OnArenaBattleStateUpdateFromCache() {
    const GameObjectAsset effect = Prefabs::particles.capturableBattleEffect;
    if (!effect.Get()) return;
    for (BuildingData* data : Buildings()) {
        if (!IsArena(data->building->type)) continue;
        GameObject* mark = nullptr;
        // The mark has no reference of its own and is recognised by the effect's name among the
        // arena's children.
        for (GameObject* child : data->Object().ChildList())
            if (child->Name() == effect.Get().Name()) mark = child;
        const bool battle = _arenaWithBattleCache.contains(data->Id());
        if (battle && !mark) {
            GameObject& made = effect.Instantiate();
            // Gives the copy the exact name the search above looks for; under another name it
            // would not be found, and each pass would add one more.
            made.SetName(std::string(effect.Get().Name()));
            GameObjectEx::SetParent(made, &data->Object());
            made.Pose().SetLocalPosition({0, RoofOf(data->Object()), 0});
        } else if (!battle && mark) {
            mark->Destroy();
        }
    }
}

void BuildingController::OnSpellEffectsUpdate(const FSpellEffectsUpdate& update) {
    const GameObjectAsset effect = Prefabs::particles.armageddonHitEffect;
    for (BuildingData* data : Buildings()) {
        // Only arenas and libraries named in the update are shown as hit.
        if (!IsArena(data->building->type) || !update.hitArenas.contains(data->Id())) continue;
        const auto shown = armageddonHitTimes.find(data->Id());
        // An arena shows at most one hit effect in 60 seconds. After one at 100, a hit at 130 is
        // skipped and leaves the stored time alone, and one at 165 is shown and becomes the new
        // start.
        if (shown != armageddonHitTimes.end() && Time::Real() - shown->second < spellHitSpacing) continue;
        armageddonHitTimes[data->Id()] = Time::Real();
        if (!effect.Get()) continue;
        GameObject& made = effect.Instantiate();
        GameObjectEx::SetParent(made, &Object());
        // Set as a world position after parenting, since the effect hangs under this controller
        // and not under the arena.
        made.Pose().SetPosition(data->Object().Pose().Position());
        made.SetActive(true);
        made.DestroyAfter(spellHitShownFor);
    }
}

void BuildingController::OnConfigChanged(const Ptr<FConfig>& previous) {
    // Only a switch of the maintenance flag matters here. The first config has no previous one to
    // compare with and is ignored.
    if (!previous || !UserProfile::config || previous->maintenanceEnabled == UserProfile::config->maintenanceEnabled)
        return;
    for (BuildingData* data : Buildings())
        if (auto* point = dynamic_cast<ContestData*>(data)) point->UpdateState();
}

void BuildingController::OnOriginSet(const maps::Coordinates&) {
    // The rebuild also sends the buildings it keeps through UpdatePosition, so they are placed
    // anew and not just the new ones.
    UpdateBuildingsFromCache();
}

namespace {

/// Ends the pick mode of a flight that did not reach its stop: the stop went, or the routine was stopped with it.
struct PickModeGuard {
    Ref<BuildingController> owner;
    Ref<GameObject> building;
    bool reached = false;

    // Runs whenever the routine's frame ends, by an early return or by being stopped, so no way
    // out leaves a building picked.
    ~PickModeGuard() {
        if (reached || !owner) return;
        const Ref<GameObject>& picked = owner->currentPickModeBuilding;
        // A destroyed building and a cleared pick both read as null. IsDestroyed tells them apart,
        // so a pick mode already ended is not ended twice; a different building picked since is
        // left alone too.
        const bool stillPicked = (picked || picked.IsDestroyed()) && picked.Get() == building.Get();
        if (stillPicked) owner->ExitPickMode(building.Get());
    }
};

} // namespace

Routine BuildingController::EnterPickMode(Ref<GameObject> building) {
    // One building at a time: a second pick is ignored until the first is released.
    if (currentPickModeBuilding || !building) co_return;
    // Claimed before the flight starts, so that a pick made during it is refused.
    currentPickModeBuilding = building;
    PickModeGuard guard{this, building};
    CameraControl* camera = CameraControl::Main();
    if (!camera) co_return;
    co_await camera->ZoomingTo(building, pickModeOffset, pickModeFlight);
    // After the flight the stop may be gone, or the pick mode may have been left. The guard then
    // cleans up only if this stop is still the picked one.
    if (!building || currentPickModeBuilding != building) co_return;
    // From here on the guard does nothing, and leaving is up to the callback handed to the
    // listeners.
    guard.reached = true;
    onPickModeReached.Invoke(*building, Bind(this, [this, building] { ExitPickMode(building.Get()); }));
}

// Releases the pick whatever building is passed. A null building is allowed and skips the stop's
// look, but the camera still leaves its zoom.
void BuildingController::ExitPickMode(GameObject* building) {
    currentPickModeBuilding = nullptr;
    // Also after a flight cut short: the stop would otherwise keep its zoomed look, deaf to the distance.
    if (building)
        if (auto* looks = building->FindInChildren<StopAnimController>(Search::IncludeInactive)) looks->ZoomOut();
    if (CameraControl* camera = CameraControl::Main()) camera->ExitZoom();
}

} // namespace KorvelithGo
