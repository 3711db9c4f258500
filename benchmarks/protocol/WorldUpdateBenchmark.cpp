/*
 * Measures how many megabytes a second the serializer decodes and encodes for a made-up world
 * update of buildings and creatures. The message is computed from running numbers, so each run
 * works on the same content. Building it, and serializing it once to learn its size, happen before
 * the stopwatch starts.
 */
#include "benchmarks/support/Target.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FUpdate.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

constexpr int tileCount = 8, buildingCount = 200, creatureCount = 50;

// The product wraps at 32 bits, which spreads the first group: number 1 gives
// 9e3779b1-5d1c-4e7a-9b30-000000000001. The last group holds the number itself, so different
// numbers never give the same text.
std::string Uuid(int number) {
    return fmt::format("{:08x}-5d1c-4e7a-9b30-{:012x}", number * 2654435761U, number);
}

Ptr<GeoCoords> Place(int number) {
    return New<GeoCoords>(52.52 + number * 1e-4, 13.40 - number * 1e-4);
}

/// Four stops to an arena.
Ptr<FBuilding> Building(int number) {
    auto building = New<FBuilding>();
    building->id = Uuid(number);
    building->coords = Place(number);
    if (number % 5 == 0) {
        building->type = BuildingType::ARENA;
        building->arena = New<FArena>();
        building->arena->allianceType = AllianceType::BLUE;
    } else {
        building->pitstop = New<FPitstop>();
    }
    return building;
}

Ptr<FWildCreature> Creature(int number) {
    auto creature = New<FWildCreature>();
    creature->id = Uuid(number);
    creature->coords = Place(number);
    creature->name = CreatureType(number);
    creature->entry = New<FCreadexEntry>();
    return creature;
}

WireValue WorldUpdate() {
    auto buildings = New<FBuildingUpdate>();
    for (int number = 0; number < buildingCount; ++number) {
        // Deals the buildings out over the x values 17600 to 17607 in turn. Indexing adds an empty
        // entry for a new key, which is why the state is made only when it is null.
        auto& state = buildings->tileBuildings[New<FTile>(New<Tile>(17600 + number % tileCount, 10746, 15))];
        if (!state) state = New<FTileState>();
        state->buildings.push_back(Building(number));
    }
    auto creatures = New<FCreatureUpdate>();
    for (int number = 0; number < creatureCount; ++number)
        creatures->wilds.push_back(Creature(number));

    auto update = New<FUpdate>();
    update->items = {buildings, creatures};
    return update;
}

// Counts a megabyte as a million bytes: 50,000 bytes handled 1,000 times in 0.1 s make 500 MB/s.
double MegabytesPerSecond(const Bytes& bytes, const benchmark::State& state, const bench::Stopwatch& stopwatch) {
    return double(bytes.size()) * double(state.iterations()) / stopwatch.Seconds() / 1e6;
}

/// Freeing the result is part of the cost.
void DecodeWorldUpdate(benchmark::State& state) {
    const Bytes bytes = SerializerContext::PORTAL.Serialize(WorldUpdate());
    const bench::Stopwatch stopwatch;
    while (state.KeepRunning())
        benchmark::DoNotOptimize(SerializerContext::PORTAL.Deserialize(bytes));
    bench::AtLeast("decoding a world update", MegabytesPerSecond(bytes, state, stopwatch), 300, "MB/s");
}
BENCHMARK(DecodeWorldUpdate);

void EncodeWorldUpdate(benchmark::State& state) {
    const WireValue update = WorldUpdate();
    // Needed only for its size, so that both directions are measured against the same number of
    // bytes.
    const Bytes bytes = SerializerContext::PORTAL.Serialize(update);
    const bench::Stopwatch stopwatch;
    // DoNotOptimize keeps the compiler from dropping a result that nobody reads.
    while (state.KeepRunning())
        benchmark::DoNotOptimize(SerializerContext::PORTAL.Serialize(update));
    bench::AtLeast("encoding a world update", MegabytesPerSecond(bytes, state, stopwatch), 600, "MB/s");
}
BENCHMARK(EncodeWorldUpdate);

} // namespace
} // namespace KorvelithGo
