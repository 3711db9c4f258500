// Stops, lures, chests, and throwing items away.

#include "sandbox/rules/Finds.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FOpenChestResult.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/features/magic/Dungeons.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Player.h"

namespace sandbox {
namespace {

// Routes the use of a building to whatever handles it and falls back to spinning a stop.
// UseBuilding asks the dungeons first, then the handler registered in buildingUsers for the found
// type, and SpinStop last. FindStop is the gate shared by spins and lures. The two controls only
// alter the caller's saved visits.
bool IsStop(const FBuilding& building) {
    return building.type == BuildingType::STOP || building.type == BuildingType::DUNGEON_STOP;
}

// Missing coordinates, an unknown building and one that is not a stop all end in the same
// BAD_REQUEST, so callers may use the result without a null check.
Ptr<FBuilding> FindStop(Call& call, const FBuildingRequest& request) {
    Ptr<FBuilding> building =
        request.coords ? FindBuilding(call, request.id, request.coords->toGroundLevel()) : nullptr;
    if (!building || !IsStop(*building)) throw Refusal("BAD_REQUEST");
    return building;
}

/// Arenas, libraries, obelisks and dungeons are used through the features that have them.
Ptr<FUpdate> UseBuilding(Call& call, Ptr<FClientRequest> request, Ptr<FBuildingRequest> building) {
    Require(building != nullptr);
    // A null result means the dungeons did not take the request, and the search goes on.
    if (Ptr<FUpdate> dungeon = UseDungeonBuilding(call, *building)) return dungeon;
    if (building->coords) {
        const Ptr<FBuilding> found = FindBuilding(call, building->id, building->coords->toGroundLevel());
        const auto& users = call.game.features.buildingUsers;
        // A type without a handler falls through to FindStop, which refuses it unless it is a
        // stop.
        if (found && users.contains(found->type)) return users.at(found->type)(call, *request, found);
    }
    return SpinStop(call, *request, *FindStop(call, *building));
}

Ptr<FBuilding> InsertLure(Call& call, Ptr<FBuildingRequest> request) {
    Ptr<FBuilding> stop = FindStop(call, *request);
    PutLure(call, *stop);
    // The tile is worked out from the stop that was found, not from the coordinates the client
    // sent.
    TouchTile(call, *BuildingTileOf(stop->coords->toGroundLevel()));
    return stop;
}

/// Incubators and eggs cannot be thrown away.
bool DiscardItems(Call& call, ItemType type, int count) {
    // Zero and negative counts are turned away before Take sees them.
    Require(count > 0 && !ItemTypeEx::IsIncubator(type));
    Take(call, {.items = {{type, count}}});
    return true;
}

void LayChests(Call& call, Words& words) {
    // Adds to what is still waiting: "chests 3" given twice asks for 6.
    call.Own<ChestVisits>().toPlace += words.Int();
}

void CoolStopsDown(Call& call, Words&) {
    call.Own<StopVisits>().coolUntil.clear();
}

} // namespace

void RegisterFinds(Features& features) {
    features.On(Methods::MapService::TryUseBuilding, UseBuilding);
    features.On(Methods::MapService::InsertLure, InsertLure);
    features.On(Methods::MapService::StartOpeningChest,
                [](Call& call, Ptr<FChest> chest) { StartOpeningChest(call, *chest); });
    features.On(Methods::MapService::OpenChestResult,
                [](Call& call, Ptr<FChest> chest) { return OpenChest(call, *chest); });
    features.On(Methods::ItemService::DiscardItems, DiscardItems);

    features.AddControl("chests N", "lays N chests 25 to 45 m from the player, at the next look around", LayChests);
    features.AddControl("stops-ready", "ends the cool-down of every stop the player has used", CoolStopsDown);
}

} // namespace sandbox
