/*
 * Pins the centre to the caller's place once for each period, and returns that stored place until
 * the period's number changes.
 */
#include "sandbox/rules/Incense.h"

namespace sandbox {

std::optional<maps::Coordinates> IncenseCentre(Call& call, const maps::Coordinates& place) {
    Effects& effects = call.Own<Effects>();
    if (!effects.IncenseRuns(call.now)) return std::nullopt;
    // Whole periods since the start: 59,999 ms in is still period 0, and 60,000 ms begins period
    // 1.
    const int64_t period = (call.now - effects.incenseStart) / incensePeriodMs;
    if (period != effects.incensePeriod) {
        effects.incensePeriod = period;
        effects.incenseLatitude = place.latitude;
        effects.incenseLongitude = place.longitude;
    }
    return maps::Coordinates{effects.incenseLatitude, effects.incenseLongitude};
}

} // namespace sandbox
