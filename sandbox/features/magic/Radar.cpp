/*
 * Trims the creature list of a world refresh to the nearest few and reports the limits to the
 * client. ExtendRadar adds a timed buff, and FillRadar looks for that buff at each call to choose
 * between the limits. The list holds up to 9 creatures, or 18 while the buff runs.
 */
#include "sandbox/features/magic/Radar.h"

#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/rules/Buffs.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int radarSize = 9, radarExtendedSize = 18, radarExtendedMinutes = 30;

} // namespace

void FillRadar(Call& call, const maps::Coordinates& place, FCreatureUpdate& update) {
    const bool extended = BuffPercent(call, BuffType::RADAR_EXTENSION).has_value();
    auto& listed = update.inRadar;
    // By distance, and by id between equals, so that the list is the same at each refresh.
    std::ranges::sort(listed, {}, [&](const Ptr<FWildCreature>& wild) {
        // A creature without coordinates counts as infinitely far, so it sorts last and is cut
        // first.
        return std::pair(wild->coords ? wild->coords->toGroundLevel().DistanceTo(place) : INFINITY, wild->id);
    });
    const size_t holds = size_t(extended ? radarExtendedSize : radarSize);
    // Only a longer list is resized, because resize would pad a shorter one with null creatures.
    if (listed.size() > holds) listed.resize(holds);
    update.radarExtended = extended;
    update.radarSize = radarSize;
    update.radarExtendedSize = radarExtendedSize;
    update.radarExtendedMinutes = radarExtendedMinutes;
}

void ExtendRadar(Call& call) {
    AddBuff(call, BuffType::RADAR_EXTENSION, 100, int64_t(radarExtendedMinutes) * 60'000);
}

} // namespace sandbox
