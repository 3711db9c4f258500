// The world around the player: the refresh that brings the buildings by tile, the wild creatures and the chests.

#include "protocol/messages/FArenaWithBattleUpdate.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FChestUpdate.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "sandbox/Features.h"
#include "sandbox/features/magic/Dungeons.h"
#include "sandbox/features/magic/Radar.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Config.h"
#include "sandbox/rules/Finds.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Updates.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace sandbox {
namespace {

/// Metres around the player within which wild creatures and chests are sent.
constexpr double creatureSight = 260;

/// The arenas and libraries that other players are fighting for, until when in server time; and whether the client
/// was last told of any, so that it also hears when the last ends.
struct ArenaBattles {
    static constexpr std::string_view key = "arenaBattles";

    std::map<std::string, int64_t> until;
    bool told = false;

    void Fields(auto&& field) {
        field("until", until);
        field("told", told);
    }
};

// Gives nothing for a missing or unusable position, and GetUpdate then leaves out the
// surroundings.
std::optional<maps::Coordinates> PlaceOf(const FUpdateRequest& request) {
    if (!request.clientRequest || !request.clientRequest->coordsWithAccuracy) return std::nullopt;
    const GeoCoordsWithAccuracy& coords = *request.clientRequest->coordsWithAccuracy;
    // The finite test is needed because comparisons with NaN are false and would let it through.
    // Latitude and longitude both exactly 0 count as no position; 0 in one of them is fine.
    if (!std::isfinite(coords.latitude) || !std::isfinite(coords.longitude) || std::abs(coords.latitude) > 85 ||
        std::abs(coords.longitude) > 180 || (coords.latitude == 0 && coords.longitude == 0))
        return std::nullopt;
    return maps::Coordinates{coords.latitude, coords.longitude};
}

/// The tiles of buildings within sight, whole, where the client holds none or an older one; all of them without a
/// request.
Ptr<FBuildingUpdate> BuildingsNear(Call& call, const FUpdateRequest* request, const maps::Coordinates& place) {
    const std::vector<Ptr<Tile>> tiles = TilesNear(call, place);
    auto update = New<FBuildingUpdate>();
    for (const Ptr<Tile>& tile : tiles) {
        const auto key = New<FTile>(tile);
        const std::vector<Ptr<FBuilding>> buildings = BuildingsOf(call, *tile);
        // The later of the tile's own change and the last change of its stops, so either makes the
        // client's copy old.
        const int64_t changed =
            std::max(call.Shared<TileChange>(fmt::format("{}/{}/{}", tile->zoom, tile->x, tile->y)).time,
                     LastChangeOfStops(call, buildings));
        if (request) {
            const auto held =
                std::ranges::find_if(request->tilesCache, [&](const auto& entry) { return entry.first->Equals(*key); });
            // A client that holds the tile from time 500 gets it again when something changed at
            // 501, but not at 500.
            if (held != request->tilesCache.end() && held->second >= changed) continue;
        }
        auto state = New<FTileState>();
        // At least 1, so that a tile without a recorded change is not sent with time 0.
        state->time = std::max(changed, int64_t{1});
        state->buildings = buildings;
        DressStops(call, state->buildings);
        for (const auto& hook : call.game.features.onDressBuildings)
            hook(call, state->buildings);
        update->tileBuildings[key] = state;
    }
    // Null when the client is up to date on all the tiles. Without a request nothing is skipped,
    // so there is an update.
    return update->tileBuildings.empty() ? nullptr : update;
}

Ptr<FCreatureUpdate> CreaturesNear(Call& call, const maps::Coordinates& place) {
    auto update = New<FCreatureUpdate>();
    const double radar = call.Config().radarVisionRadius;
    // Searches the wider of the two distances. With a radar of 500, a creature 300 metres away
    // goes into inRadar alone, and one at 200 into both lists.
    for (const Ptr<FWildCreature>& wild : WildCreaturesNear(call, place, std::max(radar, creatureSight))) {
        if (wild->coords->toGroundLevel().DistanceTo(place) <= creatureSight) update->wilds.push_back(wild);
        update->inRadar.push_back(wild);
    }
    FillRadar(call, place, *update);
    return update;
}

Ptr<FChestUpdate> ChestsAround(Call& call, const maps::Coordinates& place) {
    auto chests = New<FChestUpdate>();
    chests->chests = ChestsNear(call, place, creatureSight);
    return chests;
}

/// The battles going on, while there are any, and once more when the last has ended.
Ptr<FArenaWithBattleUpdate> BattlesGoingOn(Call& call) {
    ArenaBattles& battles = call.Own<ArenaBattles>();
    std::erase_if(battles.until, [&](const auto& battle) { return battle.second <= call.now; });
    // `told` gives the client one empty update after the last battle: the first call after its end
    // finds no battle but `told` set, sends the empty set and clears it, and the next call returns
    // null.
    if (battles.until.empty() && !battles.told) return nullptr;
    battles.told = !battles.until.empty();
    auto update = New<FArenaWithBattleUpdate>();
    for (const auto& [id, until] : battles.until)
        update->arenaWithBattle.insert(id);
    return update;
}

void StartBattle(Call& call, Words& words) {
    const std::string id = words.Next();
    // Stored for the calling player alone. Naming the same id again replaces its end; 5 minutes
    // are 300,000 ms.
    call.Own<ArenaBattles>().until[id] = call.now + int64_t(words.IntOr(5)) * 60'000;
}

Ptr<FUpdate> GetUpdate(Call& call, Ptr<FUpdateRequest> request) {
    std::vector<Ptr<FBaseItemUpdate>> items;
    // The client holds the configuration with the texts of its language, as getConfig gave it.
    const auto config = ConfigIn(*call.game.config, call.Own<Profile>().language, call.game.tiles);
    // The hash is compared for the configuration in the player's language, so a change of language
    // sends it anew.
    if (request->configCacheHash != config->GetMd5Hash()) items.push_back(config);
    if (const auto place = PlaceOf(*request)) {
        PrepareStart(call, *place);
        for (const auto& hook : call.game.features.onPlace)
            hook(call, *place);
        // Stored after the onPlace hooks, which can therefore still read the previous place.
        call.Own<LastPlace>() = {.known = true, .latitude = place->latitude, .longitude = place->longitude};
        // A dungeon takes the place of the town: when it fills the items, buildings, creatures,
        // chests and battles are left out. `told` is then untouched, so the end of a battle is
        // reported once the player is back outside.
        if (!FillDungeonWorld(call, *place, items)) {
            items.push_back(BuildingsNear(call, &*request, *place));
            items.push_back(CreaturesNear(call, *place));
            items.push_back(ChestsAround(call, *place));
            if (Ptr<FArenaWithBattleUpdate> battles = BattlesGoingOn(call)) items.push_back(battles);
        }
        for (const auto& hook : call.game.features.onLookAround)
            hook(call, *place, items);
    }
    // Runs even without a usable position, unlike the hooks above.
    for (const auto& hook : call.game.features.onWorldUpdate)
        hook(call, *request, items);
    return BuildUpdate(call, items);
}

} // namespace

// Probes the player's place and eight points around it, a radius away to each side and at the
// corners, and collects their tiles without duplicates, the player's own first. Well inside a
// large tile all nine points give one tile; near a corner they can give four. A tile at least as
// wide as the radius cannot slip between the points.
std::vector<Ptr<Tile>> TilesNear(Call& call, const maps::Coordinates& place) {
    const double radius = call.Config().buildingsVisionRadius;
    std::vector<Ptr<Tile>> tiles;
    for (const auto [east, north] : {std::pair{0.0, 0.0},
                                     {-1.0, -1.0},
                                     {0.0, -1.0},
                                     {1.0, -1.0},
                                     {-1.0, 0.0},
                                     {1.0, 0.0},
                                     {-1.0, 1.0},
                                     {0.0, 1.0},
                                     {1.0, 1.0}}) {
        const Ptr<Tile> tile = BuildingTileOf(place.Moved(east * radius, north * radius));
        if (std::ranges::none_of(tiles, [&](const Ptr<Tile>& other) { return SameTile(*other, *tile); }))
            tiles.push_back(tile);
    }
    return tiles;
}

// Passes no request, so the buildings come whole whatever the client holds. Battles and dungeons
// are not considered here.
std::vector<Ptr<FBaseItemUpdate>> TownAround(Call& call, const maps::Coordinates& place) {
    return {BuildingsNear(call, nullptr, place), CreaturesNear(call, place), ChestsAround(call, place)};
}

void RegisterWorld(Features& features) {
    features.On(Methods::MapService::GetUpdate, GetUpdate);
    features.AddControl("arena-battle ID [MINUTES]",
                        "other players fight for that arena or library for MINUTES, 5 by default", StartBattle);
}

} // namespace sandbox
