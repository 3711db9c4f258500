// The timed items that act on the player: incense, which draws creatures to the player, and super vision.
#pragma once

#include "map/Coordinates.h"
#include "sandbox/Call.h"

namespace sandbox {

struct Effects {
    static constexpr std::string_view key = "effects";

    int64_t incenseStart = 0, incenseEnd = 0; ///< server milliseconds
    int64_t visionStart = 0, visionEnd = 0;
    double visionLatitude = 0, visionLongitude = 0;
    /// Incense draws its creatures round the place where the player stood as each of its periods began.
    int64_t incensePeriod = -1;
    double incenseLatitude = 0, incenseLongitude = 0;

    bool IncenseRuns(int64_t now) const { return now < incenseEnd; }
    bool VisionRuns(int64_t now) const { return now < visionEnd; }

    void Fields(auto&& field) {
        field("incenseStart", incenseStart);
        field("incenseEnd", incenseEnd);
        field("visionStart", visionStart);
        field("visionEnd", visionEnd);
        field("visionLatitude", visionLatitude);
        field("visionLongitude", visionLongitude);
        field("incensePeriod", incensePeriod);
        field("incenseLatitude", incenseLatitude);
        field("incenseLongitude", incenseLongitude);
    }
};

/// How long a period of incense lasts, and how many creatures each brings.
inline constexpr int64_t incensePeriodMs = 60'000;
inline constexpr int incenseCreatures = 2;

/// Where incense draws its creatures in the current period, once it runs: the place of the first look in the period.
std::optional<maps::Coordinates> IncenseCentre(Call& call, const maps::Coordinates& place);

} // namespace sandbox
