/*
 * Handles what a player picks up on the map: spinning stops, luring them and opening chests.
 * Cooldowns, the daily streak and the chests laid for a player are kept for each account, while
 * lures and personalizations are shared state of the stop. Loot is drawn by weight from the data
 * file's tables and granted through Give, whose gains go into the answer. A chest is opened in two
 * calls, StartOpeningChest and then OpenChest, and DressStop writes the current state onto a
 * building before it is sent.
 */
#include "sandbox/rules/Finds.h"

#include "map/Coordinates.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FOpenChestResult.h"
#include "protocol/messages/FPickItemsResponse.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace sandbox {
namespace {

struct FindRules {
    static constexpr std::string_view file = "sandbox/finds.json";

    int stopCooldownSeconds = 0;
    int stopExperience = 0;
    std::vector<int> stopItems;       ///< the fewest and the most
    std::map<ItemType, int> stopLoot; ///< weights
    /// What a personalized stop gives instead, by its kind.
    std::map<PersonalizedStop, std::map<ItemType, int>> personalizedLoot;
    Goods streakBonus; ///< on the seventh day
    int lureSeconds = 0;
    int chestExperience = 0;
    std::vector<int> chestItems;
    std::map<ItemType, int> chestLoot;

    void Fields(auto&& field) {
        field("stopCooldownSeconds", stopCooldownSeconds);
        field("stopExperience", stopExperience);
        field("stopItems", stopItems);
        field("stopLoot", stopLoot);
        field("personalizedLoot", personalizedLoot);
        field("streakBonus", streakBonus);
        field("lureSeconds", lureSeconds);
        field("chestExperience", chestExperience);
        field("chestItems", chestItems);
        field("chestLoot", chestLoot);
    }
};

const FindRules& Rules() {
    return Table<FindRules>();
}

/// A few items drawn by weight, and some experience.
Goods DrawLoot(engine::Random& random, const std::map<ItemType, int>& weights, const std::vector<int>& counts,
               int experience) {
    // Both counts are inclusive, hence the + 1. Each draw walks the weights until the pick falls
    // below zero: with weights 3 and 1, picks 0 to 2 give the first item and 3 the second. When
    // the weights add up to nothing, only the experience is given.
    Goods goods{.experience = experience};
    const int total = std::accumulate(weights.begin(), weights.end(), 0,
                                      [](int sum, const auto& entry) { return sum + entry.second; });
    for (int left = random.Int(counts.at(0), counts.at(1) + 1); left > 0 && total > 0; --left) {
        int pick = random.Int(0, total);
        for (const auto& [item, weight] : weights)
            if ((pick -= weight) < 0) {
                ++goods.items[item];
                break;
            }
    }
    return goods;
}

void AddGoods(Goods& to, const Goods& more) {
    to.experience += more.experience;
    to.dust += more.dust;
    to.coins += more.coins;
    for (const auto& [item, count] : more.items)
        to.items[item] += count;
}

/// Level-up loot is sent only when there is some.
Ptr<FLoot> Present(const Ptr<FLoot>& loot) {
    return loot->lootList.empty() ? nullptr : loot;
}

void ForgetCooledStops(StopVisits& visits, int64_t now) {
    // After this, a stop's mere presence in the map means that it is still cooling down.
    std::erase_if(visits.coolUntil, [now](const auto& entry) { return entry.second <= now; });
}

/// Those a control asked for lie 25 to 45 m from the player, and stay until opened.
void LayAskedForChests(Call& call, const GeoCoords& where, ChestVisits& visits) {
    // The count goes down as chests are laid, so later calls do not lay them again.
    for (; visits.toPlace > 0; --visits.toPlace) {
        const float angle = call.random.Range(0, 2 * float(M_PI));
        const double metres = call.random.Range(25, 45);
        // Distance over the earth's radius is an angle in radians, turned into degrees below. The
        // eastward one is also divided by the cosine of the latitude, because meridians draw
        // together: at 60 degrees the same metres span twice the longitude.
        const double north = metres * std::cos(angle) / GeoCoords::EARTH_RADIUS;
        const double east =
            metres * std::sin(angle) / (GeoCoords::EARTH_RADIUS * std::cos(GeoCoords::toRadians(where.latitude)));
        visits.laid[call.NewId("gift")] = {where.latitude + north * 180 / M_PI, where.longitude + east * 180 / M_PI};
    }
}

Ptr<FChest> FindChest(Call& call, const FChest& asked) {
    if (!asked.coords) throw Refusal("CHEST_NOT_FOUND");
    // The id has to belong to a chest that the server itself finds within 5 m of the coordinates
    // sent, so an id alone is not enough.
    for (Ptr<FChest>& chest : ChestsNear(call, asked.coords->toGroundLevel(), 5))
        if (chest->id == asked.id) return chest;
    throw Refusal("CHEST_NOT_FOUND");
}

} // namespace

int NextStreak(int streak, int64_t lastDay, int64_t day) {
    // The streak runs from 0 to 6. A second spin on one day leaves it alone, the following day
    // moves 2 to 3 and 6 back to 0, and a missed day starts again at 0.
    if (day == lastDay) return streak;
    return day == lastDay + 1 ? (streak + 1) % 7 : 0;
}

bool IsLured(Call& call, const std::string& stopId) {
    return call.Shared<Lure>(stopId).until > call.now;
}

void DressStop(Call& call, FBuilding& stop) {
    if (!stop.pitstop) stop.pitstop = New<FPitstop>();
    StopVisits& visits = call.Own<StopVisits>();
    // The time is compared here as well, since ended cooldowns stay in the map until the next spin
    // clears them.
    stop.pitstop->cooldown = visits.coolUntil.contains(stop.id) && visits.coolUntil.at(stop.id) > call.now;
    const Lure& lure = call.Shared<Lure>(stop.id);
    if (lure.until > call.now) {
        stop.pitstop->lureBy = lure.by;
        // Rounded up to whole seconds, so a lure with 1 ms left still shows 1 rather than 0, and
        // 1001 ms show 2.
        stop.pitstop->lureTimeLeft = (lure.until - call.now + 999) / 1000;
    } else {
        stop.pitstop->lureBy.reset();
        stop.pitstop->lureTimeLeft = 0;
    }
    const Personalization& personalized = call.Shared<Personalization>(stop.id);
    stop.pitstop->personalized = personalized.until > call.now ? personalized.kind : std::nullopt;
}

// The request must carry its coordinates and the stop its own, as both are dereferenced unchecked.
// Both refusals come before the cooldown and streak are written, so a refused spin does not use up
// the day's first.
Ptr<FUpdate> SpinStop(Call& call, const FClientRequest& request, FBuilding& stop) {
    const GeoCoordsWithAccuracy& from = *request.coordsWithAccuracy;
    const double reach = BuildAvaUpdate(call)->activationRadius;
    if (GeoCoords(from.latitude, from.longitude).distanceTo(*stop.coords) > reach) throw Refusal("BUILDING_TOO_FAR");

    StopVisits& visits = call.Own<StopVisits>();
    ForgetCooledStops(visits, call.now);
    if (visits.coolUntil.contains(stop.id)) throw Refusal("BUILDING_COOLDOWN");
    visits.coolUntil[stop.id] = call.now + int64_t(Rules().stopCooldownSeconds) * 1000;

    const int64_t day = DayOf(call.now);
    // Has to be worked out before lastDay is overwritten below; the streak bonus and streak index
    // depend on it.
    const bool firstToday = day != visits.lastDay;
    visits.streak = NextStreak(visits.streak, visits.lastDay, day);
    visits.lastDay = day;

    // A full bag still takes the experience. A personalized stop gives its kind; the spell of plenty more of it.
    const Personalization& personalized = call.Shared<Personalization>(stop.id);
    // The kind may outlast its time, so both are tested. An active kind that the loot table lacks
    // makes at() throw.
    const auto& weights = personalized.kind && personalized.until > call.now
                              ? Rules().personalizedLoot.at(*personalized.kind)
                              : Rules().stopLoot;
    Goods goods = call.Own<Player>().IsBagFull()
                      ? Goods{.experience = Rules().stopExperience}
                      : DrawLoot(call.random, weights, Rules().stopItems, Rules().stopExperience);
    // Whole division drops fractions: at 50 percent, 3 items become 4, but a single item stays 1.
    if (const auto more = BuffPercent(call, BuffType::INCREASE_DROP_FROM_STOPS))
        for (auto& [item, count] : goods.items)
            count += count * *more / 100;
    // Streaks count from 0, so 6 is the seventh day. The bonus is added after the increase above,
    // which therefore does not enlarge it, and a full bag does not hold it back.
    if (firstToday && visits.streak == 6) AddGoods(goods, Rules().streakBonus);
    const Gains gains = Give(call, goods);

    const auto picked = New<FPickItemsResponse>();
    picked->loot = gains.loot;
    if (firstToday) picked->loot->streakIndex = visits.streak;
    picked->levelUpLoot = Present(gains.levelUpLoot);
    for (const auto& hook : call.game.features.onStopSpun)
        hook(call, stop);
    // Dressed only now, so that the answer shows the new cooldown and whatever the hooks changed
    // about the lure.
    DressStop(call, stop);
    const Ptr<FBuilding> looks = New<FBuilding>(stop);
    return BuildUpdate(call, {picked, looks});
}

void PutLure(Call& call, FBuilding& stop) {
    if (stop.dungeonId) throw Refusal("BAD_REQUEST");
    if (IsLured(call, stop.id)) throw Refusal("ALREADY_HAS_LURE");
    Lure& lure = call.Shared<Lure>(stop.id);
    // Taken before the lure is written: if Take throws, the stop stays unlured.
    Take(call, {.items = {{ItemType::LURE, 1}}});
    lure = {.by = call.Own<Profile>().nickname, .until = call.now + int64_t(Rules().lureSeconds) * 1000};
    DressStop(call, stop);
}

std::vector<Ptr<FChest>> LaidChestsNear(Call& call, const maps::Coordinates& place, double radius) {
    ChestVisits& visits = call.Own<ChestVisits>();
    // Laying comes first, so chests just asked for can already be in this answer.
    LayAskedForChests(call, GeoCoords(place.latitude, place.longitude), visits);
    std::vector<Ptr<FChest>> chests;
    for (const auto& [id, where] : visits.laid) {
        const auto chest = New<FChest>();
        chest->id = id;
        chest->coords = New<GeoCoords>(where.at(0), where.at(1));
        if (chest->coords->toGroundLevel().DistanceTo(place) <= radius) chests.push_back(chest);
    }
    return chests;
}

void DressStops(Call& call, const std::vector<Ptr<FBuilding>>& buildings) {
    // The check matters because DressStop would add a pitstop to any building that lacks one.
    for (const Ptr<FBuilding>& building : buildings)
        if (building->pitstop) DressStop(call, *building);
}

// The end of a cooldown, lure or personalization alters a stop without anything being stored at
// that moment, so it is derived from the end times. With now at 1000 and ends at 400, 900 and 1500
// the result is 900; with none past it is 0.
int64_t LastChangeOfStops(Call& call, const std::vector<Ptr<FBuilding>>& buildings) {
    int64_t last = 0;
    const StopVisits& visits = call.Own<StopVisits>();
    for (const Ptr<FBuilding>& building : buildings) {
        if (!building->pitstop) continue;
        const auto cool = visits.coolUntil.find(building->id);
        for (const int64_t end :
             {cool != visits.coolUntil.end() ? cool->second : 0, call.Shared<Lure>(building->id).until,
              call.Shared<Personalization>(building->id).until})
            if (end <= call.now) last = std::max(last, end);
    }
    return last;
}

void StartOpeningChest(Call& call, const FChest& chest) {
    // Only one chest can be in opening at a time: starting another replaces the id.
    call.Own<ChestVisits>().opening = FindChest(call, chest)->id;
}

Ptr<FOpenChestResult> OpenChest(Call& call, const FChest& chest) {
    ChestVisits& visits = call.Own<ChestVisits>();
    if (visits.opening != chest.id) throw Refusal("CHEST_NOT_FOUND");
    // Looked up again, because the chest may have gone since the opening began; it then throws
    // before anything is changed.
    FindChest(call, chest);
    // Clearing the id means that a repeated request needs a new start, and recording the chest as
    // taken keeps the map from showing it again. The erase does nothing for chests that were not
    // laid for this player.
    visits.opening.clear();
    call.Own<PlayerWorld>().taken.insert(chest.id);
    visits.laid.erase(chest.id);
    const bool bagFull = call.Own<Player>().IsBagFull();
    // As with stops, a full bag gets the experience without items.
    const Gains gains =
        Give(call, bagFull ? Goods{.experience = Rules().chestExperience}
                           : DrawLoot(call.random, Rules().chestLoot, Rules().chestItems, Rules().chestExperience));
    AddJournalRecord(call, EventLogType::CHEST_OPENED, LootDetails(*gains.loot));
    const auto result = New<FOpenChestResult>();
    result->loot = gains.loot;
    result->levelUpLoot = Present(gains.levelUpLoot);
    return result;
}

} // namespace sandbox
