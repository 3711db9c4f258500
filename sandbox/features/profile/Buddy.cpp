// The buddy: one of the player's creatures that walks along and finds a candy of its family every so many metres; and
// the distance that the player has walked. Only walking counts: a step faster than a runner, or a jump across the
// map, adds nothing.

#include "map/Coordinates.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCandy.h"
#include "sandbox/Features.h"
#include "sandbox/Refusal.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

namespace sandbox {
namespace {

struct BuddyRules {
    static constexpr std::string_view file = "sandbox/buddy.json";

    std::vector<int> distanceByTier; ///< metres for a candy, by the species' tier from 1
    double fastestWalk = 15;         ///< metres a second

    int DistanceFor(const Species& species) const {
        if (distanceByTier.empty()) return 1000;
        return distanceByTier[size_t(std::clamp(species.tier, 1, int(distanceByTier.size())) - 1)];
    }

    void Fields(auto&& field) {
        field("distanceByTier", distanceByTier);
        field("fastestWalk", fastestWalk);
    }
};

struct Buddy {
    static constexpr std::string_view key = "buddy";

    std::string creatureId; ///< empty without a buddy
    float currentWalked = 0, totalWalked = 0;
    int totalCandies = 0;
    /// Found since the last update, which shows them to the player as the buddy's find.
    int candiesUntold = 0;
    /// Where and when the phone was last; no time before the first report.
    double latitude = 0, longitude = 0;
    int64_t reported = 0;

    void Fields(auto&& field) {
        field("creatureId", creatureId);
        field("currentWalked", currentWalked);
        field("totalWalked", totalWalked);
        field("totalCandies", totalCandies);
        field("candiesUntold", candiesUntold);
        field("latitude", latitude);
        field("longitude", longitude);
        field("reported", reported);
    }
};

/// The buddy's creature, while the player still owns it.
const Creature* BuddyCreature(Call& call, const Buddy& buddy) {
    if (buddy.creatureId.empty()) return nullptr;
    for (const Creature& creature : call.Own<Storage>().creatures)
        if (creature.id == buddy.creatureId) return &creature;
    return nullptr;
}

void Walk(Call& call, const maps::Coordinates& place) {
    Buddy& buddy = call.Own<Buddy>();
    const int64_t before = std::exchange(buddy.reported, call.now);
    const maps::Coordinates last{buddy.latitude, buddy.longitude};
    buddy.latitude = place.latitude;
    buddy.longitude = place.longitude;
    if (before == 0 || call.now <= before) return;
    const double metres = last.DistanceTo(place);
    if (!(metres / (double(call.now - before) / 1000) <= Table<BuddyRules>().fastestWalk)) return;
    // The player's own total, which the profile shows, counts the same steps.
    call.Own<Player>().distanceWalked += float(metres);

    const Creature* creature = BuddyCreature(call, buddy);
    if (!creature) return;
    const Species& species = SpeciesOf(creature->type);
    const int perCandy = Table<BuddyRules>().DistanceFor(species);
    buddy.totalWalked += float(metres);
    buddy.currentWalked += float(metres);
    int found = 0;
    while (buddy.currentWalked >= float(perCandy)) {
        buddy.currentWalked -= float(perCandy);
        ++found;
    }
    if (found == 0) return;
    buddy.totalCandies += found;
    buddy.candiesUntold += found;
    Goods candies;
    candies.candies[species.Candy()] = found;
    JournalDetails details{{LogDetailsType::CREATURE_NAME, std::string(EnumName(creature->type))},
                           {LogDetailsType::CANDY_TYPE, std::string(EnumName(species.Candy()))}};
    if (creature->alias) details[LogDetailsType::CREATURE_ALIAS] = *creature->alias;
    Give(call, candies);
    for (int i = 0; i < found; ++i)
        AddJournalRecord(call, EventLogType::BUDDY_FOUND_CANDY, details);
}

void DescribeBuddy(Call& call, FAvaUpdate& avatar) {
    const Buddy& buddy = call.Own<Buddy>();
    const Creature* creature = BuddyCreature(call, buddy);
    if (!creature) return;
    const Species& species = SpeciesOf(creature->type);
    auto described = New<FBuddy>();
    described->id = creature->id;
    described->creature = creature->type;
    described->candyType = species.Candy();
    described->alias = creature->alias;
    described->ancient = creature->ancient;
    described->currentWalkedF = buddy.currentWalked;
    described->distanceForCandies = Table<BuddyRules>().DistanceFor(species);
    described->totalWalkedF = buddy.totalWalked;
    described->totalCandies = buddy.totalCandies;
    avatar.buddy = described;
}

/// The candies are in the account already; this loot tells the player who found them.
void TellFoundCandies(Call& call, std::vector<Ptr<FBaseItemUpdate>>& items) {
    Buddy& buddy = call.Own<Buddy>();
    const int found = std::exchange(buddy.candiesUntold, 0);
    const Creature* creature = BuddyCreature(call, buddy);
    if (found == 0 || !creature) return;
    const auto candy = New<FLootItemCandy>();
    candy->qty = found;
    candy->candyType = SpeciesOf(creature->type).Candy();
    candy->fromBuddy = true;
    const auto loot = New<FLoot>();
    loot->lootList.push_back(candy);
    items.push_back(loot);
}

/// A new buddy starts from nothing; choosing the same one again keeps its way.
Ptr<FAvaUpdate> SelectBuddy(Call& call, std::string creatureId) {
    const Creature& creature = call.Own<Storage>().Find(creatureId);
    if (creature.defendsArena) throw Refusal("BAD_REQUEST");
    Buddy& buddy = call.Own<Buddy>();
    if (buddy.creatureId != creatureId) {
        buddy.creatureId = creatureId;
        buddy.currentWalked = buddy.totalWalked = 0;
        buddy.totalCandies = buddy.candiesUntold = 0;
    }
    return BuildAvaUpdate(call);
}

/// As a choice in the client would, for the first creature of that species.
void MakeBuddy(Call& call, Words& words) {
    const std::string species = words.Next();
    for (const Creature& creature : call.Own<Storage>().creatures)
        if (EnumName(creature.type) == species) {
            SelectBuddy(call, creature.id);
            return;
        }
    throw Refusal("CREATURE_NOT_FOUND");
}

} // namespace

void RegisterBuddy(Features& features) {
    features.On(Methods::PlayerService::SelectBuddy, SelectBuddy);
    features.onPlace.push_back(Walk);
    features.onAvatarUpdate.push_back(DescribeBuddy);
    features.onUpdate.push_back(TellFoundCandies);
    features.AddControl("buddy SPECIES", "makes the player's first creature of that species its buddy", MakeBuddy);
}

} // namespace sandbox
