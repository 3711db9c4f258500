/*
 * A tap packs the building's id, coordinates and dungeon id into a request; without a building it
 * does nothing.
 */
#include "game/magic/DungeonShopData.h"

#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"

namespace KorvelithGo {

void DungeonShopData::OnPointerClick(const PointerEvent&) {
    if (building) TryUseBuilding(New<FBuildingRequest>(building->id, building->coords, building->dungeonId));
}

} // namespace KorvelithGo
