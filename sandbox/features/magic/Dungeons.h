// Dungeons in the sandbox: a portal leads into an area of its own, with its stops, its creatures and a trader.
#pragma once

#include "sandbox/Call.h"

#include <vector>

namespace sandbox {

/// A portal at that place until that server time, among the player's own buildings.
void OpenPortal(Call& call, const maps::Coordinates& place, int64_t until);
/// The answer to using a portal or the trader; none for any other building.
Ptr<FUpdate> UseDungeonBuilding(Call& call, const FBuildingRequest& request);
/// While the player is in a dungeon, the world refresh brings the dungeon in place of the town: fills `items` and
/// tells so.
bool FillDungeonWorld(Call& call, const maps::Coordinates& place, std::vector<Ptr<FBaseItemUpdate>>& items);

} // namespace sandbox
