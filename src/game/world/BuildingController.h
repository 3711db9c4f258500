// Keeps the buildings that the server reports, by tile, and shows those near the player as objects of the map, one
// child each. It marks arenas with a battle or a spell hit, and runs the pick mode that flies the camera to a stop.
#pragma once

#include "engine/core/Template.h"
#include "map/Coordinates.h"
#include "protocol/Forward.h"
#include "util/LRUCache.h"
#include "util/Prelude.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace KorvelithGo {

class BuildingData;

/// The cache's key compares the tiles' addresses and dungeons, not the pointers.
struct TileKeyHash {
    size_t operator()(const Ptr<FTile>& tile) const;
};
struct TileKeyEqual {
    bool operator()(const Ptr<FTile>& a, const Ptr<FTile>& b) const;
};
using BuildingsByTile = LRUCache<Ptr<FTile>, Ptr<FTileState>, TileKeyHash, TileKeyEqual>;

class BuildingController final : public Component {
public:
    static constexpr int cacheCapacity = 64;
    /// Metres the player may walk before the buildings are chosen again.
    static constexpr double rebuildDistance = 50;

    /// Throws for a type that has no look, such as MOCK.
    const Template& GetPrefabByType(BuildingType buildingType) const;

    void OnBuildingsUpdate(const FBuildingUpdate& update);
    void OnBuildingUpdate(const Ptr<FBuilding>& update);
    void OnArenaBattleStateUpdate(const FArenaWithBattleUpdate& update);
    void OnSpellEffectsUpdate(const FSpellEffectsUpdate& update);
    /// Chooses the buildings near the player from the cache: keeps, moves, removes and makes their objects.
    void UpdateBuildingsFromCache();
    void ClearStateCache();
    void ClearState();
    GameObject* GetBuildingObject(const std::string& id) const;
    BuildingData* GetNearestBuilding(const GeoCoords& coords) const;
    static void UpdatePosition(GameObject& child, const FBuilding& building);
    /// Flies the camera to a stop; one at a time.
    Routine EnterPickMode(Ref<GameObject> building);
    void ExitPickMode(GameObject* building);
    /// The building objects, in sibling order.
    std::vector<BuildingData*> Buildings() const;

    // The looks, by template.
    Template stop, library, altar, contest, stadium, roost, obelisk, DungeonShop, elementalFire, elementalWater,
        elementalWind, elementalEarth, elementalDungeon;

    BuildingsByTile BuildingsCache{cacheCapacity};
    Ref<GameObject> currentPickModeBuilding;
    /// Raised once the camera has reached the stop in pick mode; `onExit` ends the pick mode.
    Event<GameObject&, Action> onPickModeReached;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnArenaBattleStateUpdateFromCache();
    void OnConfigChanged(const Ptr<FConfig>& previous);
    void OnOriginSet(const maps::Coordinates& position);
    void Remove(GameObject& child);
    GameObject& Create(const Ptr<FBuilding>& building);

    std::set<std::string> _arenaWithBattleCache;
    std::optional<maps::Coordinates> _lastLocation;
    std::map<std::string, double> armageddonHitTimes;
};

} // namespace KorvelithGo
