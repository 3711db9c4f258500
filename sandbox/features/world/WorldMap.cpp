/*
 * Works out a town's buildings, wild creatures and chests from the game's seed, the tile's
 * coordinates and the time, instead of storing them. Each generator seeds its own random source
 * from a key, so equal keys give equal results as long as the order of the draws stays the same.
 * Buildings are the same for all players and kept in one memo behind a lock; PlayerWorld adds what
 * is one player's own: extra buildings, the first creature and the ids already taken. PrepareStart
 * fills in those first things once. Ids carry the cell and time slot, which lets a taken creature
 * or chest be left out of later looks.
 */
#include "sandbox/features/world/WorldMap.h"

#include "sandbox/features/Duels.h"

#include "engine/math/Random.h"
#include "protocol/messages/FAltar.h"
#include "protocol/messages/FArena.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/Tile.h"
#include "sandbox/features/magic/Magic.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Finds.h"
#include "sandbox/rules/Incense.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Species.h"

#include <cstdio>
#include <fmt/format.h>

#include <map>
#include <mutex>

namespace sandbox {
namespace {

// Applies to points of interest and specials; the stops along streets use the wider spacing below.
constexpr double buildingSpacing = 40;   // metres between two buildings
constexpr double streetStopSpacing = 90; // metres between two stops along a street
// Counts one map tile. BuildingMemo joins four of them for each game tile, so the town gives a
// game tile at most 160 buildings.
constexpr int buildingsInAMapTile = 40;
constexpr int specialsInAMapTile = 3;
// The zooms set the size of the cells that creatures and chests are drawn for; both numbers also
// go into the ids.
constexpr int spawnZoom = 17, chestZoom = 16;
constexpr int64_t spawnPeriod = 10 * 60'000, chestPeriod = 20 * 60'000; // milliseconds
constexpr float chestChance = 0.35f;
constexpr double startStopDistance = 25, startCreatureDistance = 15; // metres: within the activation radius

/// Each kind but the stop, which the streets have plenty of; every map tile has some of them.
constexpr BuildingType specials[] = {
    BuildingType::ARENA,           BuildingType::LIBRARY,         BuildingType::OBELISK,
    BuildingType::ALTAR,           BuildingType::ROOST,           BuildingType::CONTEST,
    BuildingType::ELEMENTAL_FIRE,  BuildingType::ELEMENTAL_WATER, BuildingType::ELEMENTAL_WIND,
    BuildingType::ELEMENTAL_EARTH,
};

// Hashes two numbers by seeding a generator with them and taking its first value. The
// multiplication treats the two sides differently, so that swapping a and b gives another result,
// and unsigned overflow simply wraps.
uint64_t Mix(uint64_t a, uint64_t b) {
    return engine::Random(a * 0x9E3779B97F4A7C15ULL ^ b).Next();
}

// Folds the numbers in one after another, so tile (3, 5) and tile (5, 3) get different keys. Any
// change here or in Mix moves the whole town, its creatures and its chests.
uint64_t KeyOf(int zoom, int x, int y, uint64_t salt = 0) {
    return Mix(Mix(Mix(uint64_t(zoom), uint64_t(uint32_t(x))), uint64_t(uint32_t(y))), salt);
}

// Kinds that are not listed become stops, so each point of interest yields some building.
BuildingType KindOfPointOfInterest(std::string_view kind) {
    if (kind == "library" || kind == "books") return BuildingType::LIBRARY;
    if (kind == "stadium" || kind == "sports_centre" || kind == "pitch") return BuildingType::ARENA;
    if (kind == "place_of_worship" || kind == "church") return BuildingType::OBELISK;
    if (kind == "museum" || kind == "memorial") return BuildingType::ALTAR;
    return BuildingType::STOP;
}

// Attaches the part that belongs to the type: a stop gets its pitstop, an arena or library its
// arena, an altar its altar. Types without a branch here get the common fields only.
Ptr<FBuilding> MakeBuilding(std::string id, const maps::Coordinates& place, BuildingType type) {
    auto building = New<FBuilding>();
    building->id = std::move(id);
    building->coords = New<GeoCoords>(place.latitude, place.longitude);
    building->type = type;
    building->available = true;
    if (type == BuildingType::STOP) building->pitstop = New<FPitstop>();
    if (type == BuildingType::ARENA || type == BuildingType::LIBRARY) building->arena = New<FArena>();
    if (type == BuildingType::CONTEST) DressContestPoint(*building);
    // The town's altars are the bot altarist's, and open to all.
    if (type == BuildingType::ALTAR) {
        building->altar = New<FAltar>();
        building->altar->ownerId = altarBotId;
        building->altar->sharedWithEmptyPassword = true;
    }
    return building;
}

/// Adds it unless another stands too near.
bool Put(std::vector<Ptr<FBuilding>>& buildings, Ptr<FBuilding> building, double spacing) {
    // Measures against every building in the list, whatever its type; one at exactly `spacing`
    // metres is accepted.
    const maps::Coordinates place = building->coords->toGroundLevel();
    for (const Ptr<FBuilding>& other : buildings)
        if (other->coords->toGroundLevel().DistanceTo(place) < spacing) return false;
    buildings.push_back(std::move(building));
    return true;
}

std::vector<Ptr<FBuilding>> BuildingsOfMapTile(const TileSource& source, uint64_t seed, maps::TileId tile) {
    const Places places = source.PlacesIn(tile);
    // Seeded by the town and the tile alone, so the same tile comes out alike whoever asks first.
    // Adding, dropping or reordering a draw below changes everything drawn after it.
    engine::Random random(Mix(seed, KeyOf(tile.zoom, tile.x, tile.y)));
    std::vector<Ptr<FBuilding>> buildings;
    int made = 0;
    // The number goes up even when Put refuses the building, so ids may skip numbers but never
    // repeat within a tile.
    const auto nextId = [&] { return fmt::format("b{}-{}-{}-{}", tile.zoom, tile.x, tile.y, made++); };
    for (const Place& place : places.pointsOfInterest) {
        // Points of interest may fill half of the tile at most, 20 of 40, which leaves room for
        // the specials and stops.
        if (int(buildings.size()) >= buildingsInAMapTile / 2) break;
        Put(buildings, MakeBuilding(nextId(), place.coords, KindOfPointOfInterest(place.kind)), buildingSpacing);
    }
    if (!places.streetSpots.empty()) {
        // Shuffling and then taking the first three gives three different kinds. Each has eight
        // tries at a street spot that is free for 40 metres around; if all fail, the tile goes
        // without that kind.
        std::vector<BuildingType> kinds(std::begin(specials), std::end(specials));
        random.Shuffle(kinds);
        for (int special = 0; special < specialsInAMapTile; ++special)
            for (int tries = 0; tries < 8; ++tries)
                if (Put(buildings, MakeBuilding(nextId(), random.Pick(places.streetSpots).coords, kinds[special]),
                        buildingSpacing))
                    break;
    }
    // Each spot has an even chance of being tried, and Put then refuses it within 90 metres of any
    // building placed so far, not just of other stops.
    for (const Place& spot : places.streetSpots) {
        if (int(buildings.size()) >= buildingsInAMapTile) break;
        if (random.Chance(0.5f))
            Put(buildings, MakeBuilding(nextId(), spot.coords, BuildingType::STOP), streetStopSpacing);
    }
    return buildings;
}

/// Decoding a tile's places takes milliseconds, and they never change: they are kept, for the few tiles near players.
class BuildingMemo {
public:
    // Returns the vector by value, so callers can add to their copy without changing what is kept.
    std::vector<Ptr<FBuilding>> Get(const TileSource& source, uint64_t seed, const Tile& tile) {
        // The map's version and the seed are part of the key because one memo serves the whole
        // process; a new map version therefore builds its tiles afresh.
        const std::tuple key{source.MapVersion(), seed, tile.zoom, tile.x, tile.y};
        {
            const std::scoped_lock lock(_mutex);
            if (const auto found = _kept.find(key); found != _kept.end()) return found->second;
        }
        // Built without the lock, so that a slow tile does not hold up requests for others. Two
        // threads may build the same tile at once; the seed makes their results alike, and the
        // later one replaces the earlier.
        std::vector<Ptr<FBuilding>> buildings;
        // The source is read one zoom deeper than the game's tile: tile (10, 7) covers (20, 14),
        // (21, 14), (20, 15) and (21, 15).
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                for (Ptr<FBuilding>& building :
                     BuildingsOfMapTile(source, seed, {2 * tile.x + dx, 2 * tile.y + dy, tile.zoom + 1}))
                    buildings.push_back(std::move(building));
        const std::scoped_lock lock(_mutex);
        // Emptied as a whole rather than entry by entry; a dropped tile is built again from the
        // same seed.
        if (_kept.size() > 256) _kept.clear();
        return _kept[key] = std::move(buildings);
    }

private:
    std::mutex _mutex;
    std::map<std::tuple<int, uint64_t, int, int, int>, std::vector<Ptr<FBuilding>>> _kept;
};

// Made on the first call, which the language guarantees to happen once even with several threads.
BuildingMemo& Memo() {
    static BuildingMemo memo;
    return memo;
}

std::string TileName(const Tile& tile) {
    return fmt::format("{}/{}/{}", tile.zoom, tile.x, tile.y);
}

/// A point of the tile, drawn from `random`.
maps::Coordinates SomewhereIn(maps::TileId tile, engine::Random& random) {
    // Spots stay a tenth of the side away from the tile's edges. The braces matter: they fix that
    // x is drawn before y, which plain function arguments would leave open.
    return maps::Coordinates::FromMercator(tile.PointAt({0.1 + 0.8 * random.Value(), 0.1 + 0.8 * random.Value()}));
}

/// The tiles at `zoom` whose middles lie within `radius` of the place, and a ring more.
std::vector<maps::TileId> TilesAround(const maps::Coordinates& place, double radius, int zoom) {
    const maps::TileId middle = place.TileAt(zoom);
    // For a radius of 100 and a side of 200 the reach is 2, giving a block of 5 by 5 tiles. The
    // block is square and wider than the circle, so callers that need the radius must measure each
    // spot themselves.
    const int reach = int(std::ceil(radius / middle.SideLength())) + 1;
    std::vector<maps::TileId> found;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const maps::TileId tile{middle.x + dx, middle.y + dy, zoom};
            // Leaves out tiles beyond the edge of the world's grid.
            if (tile.IsValid()) found.push_back(tile);
        }
    return found;
}

const Species& DrawSpecies(engine::Random& random) {
    const std::span<const Species> all = AllSpecies();
    // The weakest are the commonest: a draw of a higher tier is kept only now and then.
    for (;;) {
        // The index relies on Int leaving out its upper end, and the list must not be empty.
        const Species& species = all[size_t(random.Int(0, int(all.size())))];
        // Tier 3 is kept with a chance of 1 in 6, tier 1 always. A refused draw starts again, so
        // the number of draws varies from call to call.
        if (species.tier <= 1 || random.Chance(1.0f / float(2 * species.tier))) return species;
    }
}

Ptr<FWildCreature> MakeWild(Call& call, std::string id, const maps::Coordinates& place, const Species& species,
                            int64_t until) {
    auto wild = New<FWildCreature>();
    wild->id = std::move(id);
    wild->coords = New<GeoCoords>(place.latitude, place.longitude);
    wild->name = species.type;
    wild->tier = species.tier;
    wild->scaleCollider = 1;
    // From milliseconds to seconds: an end 90,000 ms away gives 90.
    wild->ttl = float(until - call.now) / 1000;
    // Making a creature also records its species as seen by this player, so callers first sort out
    // those that are too far away or taken.
    call.Own<Bestiary>().seen.insert(species.type);
    wild->entry = call.Own<Bestiary>().BuildEntry(species.type);
    return wild;
}

/// A few creatures beside the player for each period of incense, which leave as the period ends.
void AddIncenseCreatures(Call& call, const maps::Coordinates& place, double radius,
                         std::vector<Ptr<FWildCreature>>& found) {
    const std::optional<maps::Coordinates> centre = IncenseCentre(call, place);
    if (!centre) return;
    const Effects& effects = call.Own<Effects>();
    // Period 2 ends three period lengths after the start, or with the incense itself if that comes
    // sooner.
    const int64_t until =
        std::min(effects.incenseEnd, effects.incenseStart + (effects.incensePeriod + 1) * incensePeriodMs);
    // Start and period make the seed, so looking again within a period finds the same creatures,
    // and the next period brings new ones.
    engine::Random random(Mix(uint64_t(effects.incenseStart), uint64_t(effects.incensePeriod)));
    for (int index = 0; index < incenseCreatures; ++index) {
        const double angle = random.Range(0, 6.2831853f), distance = random.Range(12, 30);
        const maps::Coordinates spot = centre->Moved(distance * std::cos(angle), distance * std::sin(angle));
        const Species& species = DrawSpecies(random);
        const std::string id = fmt::format("i{}-{}-{}", effects.incenseStart, effects.incensePeriod, index);
        // Tested after all draws for this creature, so that leaving one out does not alter those
        // that follow.
        if (spot.DistanceTo(place) > radius || call.Own<PlayerWorld>().taken.contains(id)) continue;
        found.push_back(MakeWild(call, id, spot, species, until));
        found.back()->incenseUserId = call.Own<Profile>().userId;
    }
}

} // namespace

bool SameTile(const Tile& a, const Tile& b) {
    return a.zoom == b.zoom && a.x == b.x && a.y == b.y;
}

// The game's own tile for a place, whose zoom is settled by GeoCoords::toTile.
Ptr<Tile> BuildingTileOf(const maps::Coordinates& place) {
    return GeoCoords(place.latitude, place.longitude).toTile();
}

std::vector<Ptr<FBuilding>> BuildingsOf(Call& call, const Tile& tile) {
    std::vector<Ptr<FBuilding>> buildings = Memo().Get(call.game.tiles, call.game.options.seed, tile);
    // The player's own buildings are filtered by tile here, since the memo holds only what all
    // players share.
    for (const Ptr<FBuilding>& own : call.Own<PlayerWorld>().ownBuildings)
        if (SameTile(*BuildingTileOf(own->coords->toGroundLevel()), tile)) buildings.push_back(own);
    return buildings;
}

// None until a place is known for the player.
std::optional<maps::Coordinates> PlayerPlace(Call& call) {
    const LastPlace& last = call.Own<LastPlace>();
    return last.known ? std::optional(maps::Coordinates{last.latitude, last.longitude}) : std::nullopt;
}

// The time is shared between players, under the tile's name.
void TouchTile(Call& call, const Tile& tile) {
    call.Shared<TileChange>(TileName(tile)).time = call.now;
}

// Compares ids instead of parsing them, because a player's own stop has an id without a tile in
// it. The 100 metres choose the tiles to search and are no limit on the building's distance; an id
// found in none of them gives null.
Ptr<FBuilding> FindBuilding(Call& call, const std::string& id, const maps::Coordinates& near) {
    for (const maps::TileId& around : TilesAround(near, 100, BuildingTileOf(near)->zoom)) {
        const Tile tile(around.x, around.y, around.zoom);
        for (const Ptr<FBuilding>& building : BuildingsOf(call, tile))
            if (building->id == id) return building;
    }
    return nullptr;
}

void PrepareStart(Call& call, const maps::Coordinates& place) {
    PlayerWorld& world = call.Own<PlayerWorld>();
    if (world.started) return;
    // Set at once, so that later calls leave the player's start as it is.
    world.started = true;
    const double reach = 50;
    const Ptr<Tile> tile = BuildingTileOf(place);
    bool stopInReach = false;
    for (const Ptr<FBuilding>& building : BuildingsOf(call, *tile))
        stopInReach = stopInReach || (building->type == BuildingType::STOP &&
                                      building->coords->toGroundLevel().DistanceTo(place) < reach);
    // The stop is placed 20 and 15 metres off along the two axes, which makes 25 in a straight
    // line, well inside the 50 metres checked above.
    if (!stopInReach) {
        world.ownBuildings.push_back(MakeBuilding(
            call.NewId("stop"), place.Moved(startStopDistance * 0.8, startStopDistance * 0.6), BuildingType::STOP));
        // The tile has just gained a building, so its change time has to move on.
        TouchTile(call, *BuildingTileOf(world.ownBuildings.back()->coords->toGroundLevel()));
    }
    // Offsets of -9 and 12 metres, 15 in a straight line. Only the id and place are stored;
    // WildCreaturesNear makes the creature from them until its id is among those taken.
    const maps::Coordinates creature = place.Moved(-startCreatureDistance * 0.6, startCreatureDistance * 0.8);
    world.firstCreature = call.NewId("wild");
    world.firstLatitude = creature.latitude;
    world.firstLongitude = creature.longitude;
}

std::vector<Ptr<FWildCreature>> WildCreaturesNear(Call& call, const maps::Coordinates& place, double radius) {
    const PlayerWorld& world = call.Own<PlayerWorld>();
    const uint64_t seed = call.game.options.seed;
    std::vector<Ptr<FWildCreature>> found;
    const maps::Coordinates first{world.firstLatitude, world.firstLongitude};
    if (!world.firstCreature.empty() && !world.taken.contains(world.firstCreature) &&
        first.DistanceTo(place) <= radius) {
        // Seeded from its id, so that the species does not change between one look and the next.
        engine::Random random(Mix(seed, std::hash<std::string>()(world.firstCreature)));
        found.push_back(MakeWild(call, world.firstCreature, first, DrawSpecies(random), call.now));
        found.back()->isFirstCreature = true;
        found.back()->ttl = 0; // no time limit: it waits for the player
    }
    for (const maps::TileId& cell : TilesAround(place, radius, spawnZoom)) {
        const uint64_t key = KeyOf(cell.zoom, cell.x, cell.y, seed);
        const int64_t shift = int64_t(key % uint64_t(spawnPeriod)); // cells renew at different times
        // With a shift of 250,000 at time 1,000,000 the slot is 1,250,000 / 600,000 = 2, and it
        // ends at 3 * 600,000 - 250,000 = 1,550,000. At that moment the division gives 3 and the
        // cell draws anew.
        const int64_t slot = (call.now + shift) / spawnPeriod, until = (slot + 1) * spawnPeriod - shift;
        engine::Random random(Mix(key, uint64_t(slot)));
        const int count = random.Int(0, 3);
        for (int index = 0; index < count; ++index) {
            // Place and species are drawn before the test below, so a creature that is taken or
            // too far away does not change the ones after it in the cell.
            const maps::Coordinates spot = SomewhereIn(cell, random);
            const Species& species = DrawSpecies(random);
            // The slot is part of the id, so taking a creature hides it for this period only and
            // not what the cell holds next.
            const std::string id = fmt::format("w{}-{}-{}-{}-{}", cell.zoom, cell.x, cell.y, slot, index);
            if (spot.DistanceTo(place) > radius || world.taken.contains(id)) continue;
            found.push_back(MakeWild(call, id, spot, species, until));
        }
    }
    AddIncenseCreatures(call, place, radius, found);
    return found;
}

std::optional<maps::Coordinates> WhereWildIs(Call& call, const std::string& id) {
    const PlayerWorld& world = call.Own<PlayerWorld>();
    // The first creature's id comes from NewId and not from a cell, so it is compared before any
    // parsing.
    if (!world.firstCreature.empty() && id == world.firstCreature)
        return maps::Coordinates{world.firstLatitude, world.firstLongitude};
    // Incense draws its creatures round the player, as a look around from where they stand would find them.
    if (id.starts_with('i')) return PlayerPlace(call);
    int zoom = 0, x = 0, y = 0;
    // Reads the cell back from an id like w17-70000-45000-, ignoring slot and index. An id of
    // another form, or a zoom outside 1 to 20, gives none.
    if (std::sscanf(id.c_str(), "w%d-%d-%d-", &zoom, &x, &y) != 3 || zoom < 1 || zoom > 20) return std::nullopt;
    // The cell's middle stands in for the exact spot, which SomewhereIn keeps within 0.4 of a side
    // of it along each axis.
    return maps::Coordinates::CenterOf({.x = x, .y = y, .zoom = zoom});
}

std::vector<Ptr<FChest>> ChestsNear(Call& call, const maps::Coordinates& place, double radius) {
    const PlayerWorld& world = call.Own<PlayerWorld>();
    std::vector<Ptr<FChest>> found = LaidChestsNear(call, place, radius);
    for (const maps::TileId& cell : TilesAround(place, radius, chestZoom)) {
        // The altered seed gives chests keys of their own, apart from those of the creatures.
        const uint64_t key = KeyOf(cell.zoom, cell.x, cell.y, call.game.options.seed ^ 0xC4E57);
        const int64_t shift = int64_t(key % uint64_t(chestPeriod));
        // The same staggered slots as for creatures, but 20 minutes long; the end is not needed,
        // as no time limit is set on the chest.
        const int64_t slot = (call.now + shift) / chestPeriod;
        engine::Random random(Mix(key, uint64_t(slot)));
        // Drawn first, so a cell either has its one chest for the whole slot or none.
        if (!random.Chance(chestChance)) continue;
        const maps::Coordinates spot = SomewhereIn(cell, random);
        const std::string id = fmt::format("c{}-{}-{}-{}", cell.zoom, cell.x, cell.y, slot);
        if (spot.DistanceTo(place) > radius || world.taken.contains(id)) continue;
        auto chest = New<FChest>();
        chest->id = id;
        chest->coords = New<GeoCoords>(spot.latitude, spot.longitude);
        found.push_back(chest);
    }
    return found;
}

} // namespace sandbox
