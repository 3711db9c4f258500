// The sandbox's world, a function of the seed, the place and the time: buildings by tile, along the streets and at the
// points of interest, and the wild creatures and chests that come and go.
#pragma once

#include "sandbox/Call.h"

#include <set>
#include <string>
#include <vector>

namespace sandbox {

/// What the world keeps for one account: what it made for the player's start, and what the player took from it.
struct PlayerWorld {
    static constexpr std::string_view key = "world";

    bool started = false; ///< the stop and the creature of the start were placed
    std::vector<Ptr<FBuilding>> ownBuildings;
    std::string firstCreature; ///< waits where it was placed until the player catches it
    double firstLatitude = 0, firstLongitude = 0;
    std::set<std::string> taken; ///< caught creatures and opened chests, which the map shows no more

    void Fields(auto&& field) {
        field("started", started);
        field("ownBuildings", ownBuildings);
        field("firstCreature", firstCreature);
        field("firstLatitude", firstLatitude);
        field("firstLongitude", firstLongitude);
        field("taken", taken);
    }
};

/// When the buildings of a tile last changed, in server time; a client that holds an older state gets it anew.
struct TileChange {
    static constexpr std::string_view key = "tile";
    int64_t time = 1;

    void Fields(auto&& field) { field("time", time); }
};

/// Where the player last asked for the world around them.
struct LastPlace {
    static constexpr std::string_view key = "lastPlace";
    bool known = false;
    double latitude = 0, longitude = 0;

    void Fields(auto&& field) {
        field("known", known);
        field("latitude", latitude);
        field("longitude", longitude);
    }
};
std::optional<maps::Coordinates> PlayerPlace(Call& call);

/// By address; tiles compare by identity otherwise.
bool SameTile(const Tile& a, const Tile& b);
/// The tile of buildings that holds a place: zoom 15, or coarser towards the poles.
Ptr<Tile> BuildingTileOf(const maps::Coordinates& place);
/// The world's own buildings of a tile, and the player's, in a stable order.
std::vector<Ptr<FBuilding>> BuildingsOf(Call& call, const Tile& tile);
/// Marks the tile's buildings as changed now.
void TouchTile(Call& call, const Tile& tile);
/// A building near the player, or none.
Ptr<FBuilding> FindBuilding(Call& call, const std::string& id, const maps::Coordinates& near);

/// The tiles of buildings within sight of a place.
std::vector<Ptr<Tile>> TilesNear(Call& call, const maps::Coordinates& place);
/// The town around a place, whole whatever the client holds: its tiles of buildings, wild creatures and chests.
std::vector<Ptr<FBaseItemUpdate>> TownAround(Call& call, const maps::Coordinates& place);

/// Places a stop and a creature within reach of a player who starts here, once for each account.
void PrepareStart(Call& call, const maps::Coordinates& place);
/// The wild creatures within `radius` metres, as they are at the call's time.
std::vector<Ptr<FWildCreature>> WildCreaturesNear(Call& call, const maps::Coordinates& place, double radius);
/// Where the map puts a wild creature of that id, by what its id names: the player's first, a cell's, or one drawn by
/// the burning incense round the player. None for an id that the map never gives.
std::optional<maps::Coordinates> WhereWildIs(Call& call, const std::string& id);
std::vector<Ptr<FChest>> ChestsNear(Call& call, const maps::Coordinates& place, double radius);

} // namespace sandbox
