// What stops, lures and chests hold for a player: a stop's cool-down and loot, the daily streak, lures, and the chests
// that lie around for a while.
#pragma once

#include "map/Coordinates.h"
#include "sandbox/Call.h"

#include <set>

namespace sandbox {

/// The stops a player has used, for each account.
struct StopVisits {
    static constexpr std::string_view key = "stops";

    std::map<std::string, int64_t> coolUntil; ///< by stop id, server milliseconds
    int streak = 0;                           ///< day of the streak, from 0
    int64_t lastDay = -1;                     ///< the day of the last visit, in days since 1970 (UTC)

    void Fields(auto&& field) {
        field("coolUntil", coolUntil);
        field("streak", streak);
        field("lastDay", lastDay);
    }
};

/// A lure on a stop, shared by every player; named by the stop's id.
struct Lure {
    static constexpr std::string_view key = "lure";

    std::string by;
    int64_t until = 0; ///< server milliseconds

    void Fields(auto&& field) {
        field("by", by);
        field("until", until);
    }
};

/// The chest being opened, and those that a control laid; the world keeps which were opened.
struct ChestVisits {
    static constexpr std::string_view key = "chests";

    std::string opening;
    int toPlace = 0; ///< chests that a control asked for, laid beside the player at the next look around
    std::map<std::string, std::vector<double>> laid; ///< those, by id: latitude and longitude

    void Fields(auto&& field) {
        field("opening", opening);
        field("toPlace", toPlace);
        field("laid", laid);
    }
};

/// Fills in a stop's record as the caller sees it: its cool-down and its lure.
/// The kind of loot that a player paid a stop to give, until then; by the stop's id.
struct Personalization {
    static constexpr std::string_view key = "personalization";
    std::optional<PersonalizedStop> kind;
    int64_t until = 0;

    void Fields(auto&& field) {
        field("kind", kind);
        field("until", until);
    }
};

void DressStop(Call& call, FBuilding& stop);
bool IsLured(Call& call, const std::string& stopId);

/// Refuses a stop out of reach or cooling down. Gives the loot, and sends the stop back as it now looks.
Ptr<FUpdate> SpinStop(Call& call, const FClientRequest& request, FBuilding& stop);
/// Takes a lure from the bag. The caller's nickname is shown on the stop.
void PutLure(Call& call, FBuilding& stop);

/// For the stops among them, what the caller sees of them.
void DressStops(Call& call, const std::vector<Ptr<FBuilding>>& buildings);
/// The latest moment, not after now, at which one of these stops ended its cool-down or its lure: a tile that the
/// client holds from before then is sent again.
int64_t LastChangeOfStops(Call& call, const std::vector<Ptr<FBuilding>>& buildings);

/// The chests that a control laid for the caller, within `radius` metres; the world's own are in ChestsNear.
std::vector<Ptr<FChest>> LaidChestsNear(Call& call, const maps::Coordinates& place, double radius);
void StartOpeningChest(Call& call, const FChest& chest);
Ptr<FOpenChestResult> OpenChest(Call& call, const FChest& chest);

/// Days since 1970 in UTC, for the streak.
constexpr int64_t DayOf(int64_t milliseconds) {
    return milliseconds / 86'400'000;
}
/// The streak's day after a visit on `day`: on from yesterday, kept on the same day, else back to the first.
int NextStreak(int streak, int64_t lastDay, int64_t day);

} // namespace sandbox
