/*
 * Asks SunTimes for today's rise and set at the position, then compares them with the local clock.
 */
#include "util/DayNightHelper.h"

#include "engine/core/Clock.h"
#include "util/SunTimes.h"

namespace KorvelithGo::DayNightHelper {

bool IsNight(const std::optional<maps::Coordinates>& location) {
    if (!location) return false;
    const engine::DateTime now = engine::DateTime::LocalNow();
    const std::optional<SunTimes::Day> day = SunTimes::CalculateSunRiseSetTimes(
        location->latitude, location->longitude, now, engine::Clock::Current().UtcOffsetSeconds());
    if (!day || !day->riseTime || !day->setTime) return false;

    const bool beforeRise = now <= *day->riseTime, afterSet = now >= *day->setTime;
    // Night lies outside rise and set, unless the set comes first: with a set at 01:00 and a rise
    // at 03:00, only the time between them is night.
    return *day->riseTime < *day->setTime ? beforeRise || afterSet : beforeRise && afterSet;
}

} // namespace KorvelithGo::DayNightHelper
