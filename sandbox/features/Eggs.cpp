// Eggs and incubators: eggs hatch in the bag's incubators from the distance walked, and in a roost's slots from time.
// A hatched egg is announced at every refresh until the player opens it. The week's treasure gives a golden egg that
// comes in a shell of its own, ready at once, whose creature the player chooses.

#include "sandbox/features/Eggs.h"

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FHatchedEggs.h"
#include "protocol/messages/FHatchingResult.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <fmt/format.h>

#include <cmath>

namespace sandbox {
namespace {

// Keeps a player's eggs and incubators in one stored record, where an egg points to its incubator
// by id. HatcheryOf is the usual way in: it first matches the incubators to the bag and works out
// the roost eggs' progress from the clock. Walking progress is added by LookAround, which then
// announces the eggs that are ready. StartHatching and StartInRoost set the link between egg and
// incubator, and Open ends it, turning the egg into a creature with loot. New eggs arrive through
// KeepEggs, or through KeepGoldenEgg regardless of room.
constexpr double hourMs = 3'600'000;

// Besides the numbers, the tables decide how a type behaves: an entry in hours makes it a roost
// egg, and an entry in usages makes an incubator one that MatchBag tracks.
struct EggRules {
    static constexpr std::string_view file = "sandbox/eggs.json";

    int capacity = 0, roostCapacity = 0;
    std::map<ItemType, float> metres, hours; ///< what a simple egg must walk, and a roost egg wait
    std::map<ItemType, int> usages;
    int roostUsages = 0;
    float fastestWalk = 0; ///< metres a second that count; a faster move is a vehicle, or a jump of the position
    // A type without an entry hatches a creature of tier 1.
    std::map<ItemType, int> tierByEgg;
    // Given for any opened egg; Open adds the candies of the hatched species to it.
    Goods loot;

    void Fields(auto&& field) {
        field("capacity", capacity);
        field("roostCapacity", roostCapacity);
        field("metres", metres);
        field("hours", hours);
        field("usages", usages);
        field("roostUsages", roostUsages);
        field("fastestWalk", fastestWalk);
        field("tierByEgg", tierByEgg);
        field("loot", loot);
    }
};

const EggRules& Rules() {
    return Table<EggRules>();
}

bool IsRoostEgg(ItemType type) {
    return Rules().hours.contains(type);
}

struct KeptEgg {
    std::string id;
    ItemType type{};
    // Added up by Walk for a simple egg, but worked out anew from startedAt for one in a roost.
    float passed = 0;        ///< metres, or hours in a roost
    std::string incubator;   ///< empty while it lies in none
    int64_t startedAt = 0;   ///< a roost egg's start
    float walkedAtStart = 0; ///< the player's own metres when a roost egg was laid in its slot
    // Allows the player to name the creature when opening; Open refuses a choice for other eggs.
    bool chooseCreature = false;

    void Fields(auto&& field) {
        field("id", id);
        field("type", type);
        field("passed", passed);
        field("incubator", incubator);
        field("startedAt", startedAt);
        field("walkedAtStart", walkedAtStart);
        field("chooseCreature", chooseCreature);
    }
};

struct KeptIncubator {
    std::string id;
    ItemType type{};
    // Uses left. A bag incubator disappears at 0, while a roost's slot stays as a broken one.
    int usages = 0;
    std::string roost; ///< empty for one in the bag
    // Means something only together with roost, where the two identify a slot; StartInRoost
    // accepts 0 to 2.
    int slot = 0;
    bool shell = false; ///< a golden egg's own, which is no incubator of the bag and goes with its egg

    void Fields(auto&& field) {
        field("id", id);
        field("type", type);
        field("usages", usages);
        field("roost", roost);
        field("slot", slot);
        field("shell", shell);
    }
};

struct Hatchery {
    static constexpr std::string_view key = "eggs";

    std::vector<KeptEgg> eggs;
    std::vector<KeptIncubator> incubators;
    // Empty until the first refresh. Until then no walking is counted and no egg can be laid in a
    // roost.
    std::optional<std::vector<double>> lastPlace; ///< latitude and longitude of the last refresh
    int64_t lastSeen = 0;
    int made = 0; ///< eggs and incubators made so far; the ids of the world's objects keep their own count

    // One stored counter serves all kinds, as in egg-1 and then incubator-2, so an id is not used
    // again after its piece is gone.
    std::string NewId(std::string_view kind) { return fmt::format("{}-{}", kind, ++made); }

    // The reference points into the vector, so it must not be used after eggs are added or
    // removed. The same holds for Incubator and EggIn.
    KeptEgg& Egg(std::string_view id) {
        const auto found = std::ranges::find(eggs, id, &KeptEgg::id);
        if (found == eggs.end()) throw Refusal("EGG_NOT_FOUND");
        return *found;
    }
    KeptIncubator& Incubator(std::string_view id) {
        const auto found = std::ranges::find(incubators, id, &KeptIncubator::id);
        if (found == incubators.end()) throw Refusal("INCUBATOR_NOT_FOUND");
        return *found;
    }
    // Needs the id of a real incubator: an empty one would match the first egg that lies in none.
    KeptEgg* EggIn(std::string_view incubator) {
        const auto found = std::ranges::find(eggs, incubator, &KeptEgg::incubator);
        return found == eggs.end() ? nullptr : &*found;
    }

    void Fields(auto&& field) {
        field("eggs", eggs);
        field("incubators", incubators);
        field("lastPlace", lastPlace);
        field("lastSeen", lastSeen);
        field("made", made);
    }
};

// A roost egg's total is in hours and a simple egg's in metres. A type in neither table needs 0
// and is ready as soon as it has an incubator.
float TotalOf(ItemType type) {
    return IsRoostEgg(type) ? Rules().hours.at(type) : Rules().metres.contains(type) ? Rules().metres.at(type) : 0;
}

// An egg outside an incubator is not ready even when it needs nothing, because opening goes by the
// incubator's id.
bool IsReady(const KeptEgg& egg) {
    return !egg.incubator.empty() && egg.passed >= TotalOf(egg.type);
}

/// The bag's incubators as pieces with their uses: new pieces start full, and pieces gone from the bag go, free ones
/// first.
void MatchBag(Call& call, Hatchery& hatchery) {
    const Player& player = call.Own<Player>();
    for (const auto& [type, usages] : Rules().usages) {
        const int held = player.CountOf(type);
        // Roost slots and shells are left out, since the bag's count does not cover them, whatever
        // type they carry.
        auto isThisKind = [&](const KeptIncubator& each) {
            return each.roost.empty() && !each.shell && each.type == type;
        };
        int kept = int(std::ranges::count_if(hatchery.incubators, isThisKind));
        // Compares numbers only, so an incubator gained in any way turns into a piece with full
        // uses at the next call.
        for (; kept < held; ++kept)
            hatchery.incubators.push_back({.id = hatchery.NewId("incubator"), .type = type, .usages = usages});
        // The first pass removes only free pieces, and the second takes busy ones if there are
        // still too many. With 3 pieces, 1 of them busy, and 1 in the bag, the first pass removes
        // both free ones and the egg goes on hatching.
        for (bool busyToo : {false, true})
            for (auto each = hatchery.incubators.begin(); kept > held && each != hatchery.incubators.end();) {
                if (isThisKind(*each) && (busyToo || !hatchery.EggIn(each->id))) {
                    // The egg outlives its incubator and becomes free again; StartHatching will
                    // set its progress back to 0.
                    if (KeptEgg* egg = hatchery.EggIn(each->id)) egg->incubator.clear();
                    // Erasing returns the next element, so the iterator advances only in the other
                    // branch; doing both would skip a piece.
                    each = hatchery.incubators.erase(each);
                    --kept;
                } else {
                    ++each;
                }
            }
    }
}

Hatchery& HatcheryOf(Call& call) {
    Hatchery& hatchery = call.Own<Hatchery>();
    MatchBag(call, hatchery);
    // Derived from the start time and not added up, so calling this many times changes nothing.
    // After 5,400,000 ms an egg has 1.5 hours, capped at its total.
    for (KeptEgg& egg : hatchery.eggs)
        if (IsRoostEgg(egg.type) && !egg.incubator.empty())
            egg.passed = std::min(TotalOf(egg.type), float(double(call.now - egg.startedAt) / hourMs));
    return hatchery;
}

Ptr<FEgg> Describe(const Hatchery& hatchery, const KeptEgg& egg) {
    auto message = New<FEgg>();
    message->id = egg.id;
    message->eggType = egg.type;
    // For a roost egg the two distance fields carry hours, and the incubation time gives the total
    // again in milliseconds: 8 hours become 28,800,000.
    message->isEggForRoost = IsRoostEgg(egg.type);
    message->totalDistance = TotalOf(egg.type);
    message->passedDistance = std::min(egg.passed, message->totalDistance);
    // Stays true for an egg that is ready, until it is opened.
    message->isHatching = !egg.incubator.empty();
    message->totalIncubationTime = message->isEggForRoost ? int64_t(message->totalDistance * hourMs) : 0;
    message->chooseCreature = egg.chooseCreature;
    if (!egg.incubator.empty()) {
        message->incubatorId = egg.incubator;
        const auto incubator = std::ranges::find(hatchery.incubators, egg.incubator, &KeptIncubator::id);
        // The type is sent only for an incubator of the bag; an egg in a roost or a shell has just
        // the incubator's id.
        if (incubator != hatchery.incubators.end() && incubator->roost.empty() && !incubator->shell)
            message->incubatorType = incubator->type;
    }
    return message;
}

Ptr<FUserHatchingInfo> BuildInfo(Call& call) {
    Hatchery& hatchery = HatcheryOf(call);
    auto info = New<FUserHatchingInfo>();
    info->max = Rules().capacity;
    info->maxRoost = Rules().roostCapacity;
    for (const KeptEgg& egg : hatchery.eggs)
        info->eggs.push_back(Describe(hatchery, egg));
    for (const KeptIncubator& kept : hatchery.incubators) {
        if (kept.shell) continue; // nothing to choose or to count
        auto incubator = New<FIncubator>();
        incubator->incubatorId = kept.id;
        incubator->usagesLeft = kept.usages;
        // A roost's slot is sent without an item type and with its building's id instead.
        incubator->itemType = kept.roost.empty() ? std::optional(kept.type) : std::nullopt;
        if (!kept.roost.empty()) incubator->roostBuildingId = kept.roost;
        incubator->slotIndex = kept.slot;
        if (const KeptEgg* egg = hatchery.EggIn(kept.id)) incubator->eggId = egg->id;
        info->incubators.push_back(incubator);
    }
    return info;
}

/// Eggs are kept here, not in the bag; what finds no room is lost.
int KeepEggs(Call& call, ItemType type, int count) {
    Hatchery& hatchery = call.Own<Hatchery>();
    // Roost eggs and simple eggs have separate limits, so a full bag does not keep a roost egg
    // out.
    const auto room = [&](bool roost) {
        const int cap = roost ? Rules().roostCapacity : Rules().capacity;
        return cap - int(std::ranges::count_if(hatchery.eggs,
                                               [&](const KeptEgg& egg) { return IsRoostEgg(egg.type) == roost; }));
    };
    // With a limit of 9, 7 eggs held and 4 offered, 2 are kept. Room can fall below 0, since
    // KeepGoldenEgg ignores the limit, and then nothing is kept. The number kept is returned so
    // that the caller can tell.
    const int kept = std::clamp(room(IsRoostEgg(type)), 0, count);
    for (int index = 0; index < kept; ++index)
        hatchery.eggs.push_back({.id = hatchery.NewId("egg"), .type = type});
    return kept;
}

Ptr<FUpdate> StartHatching(Call& call, std::string eggId, std::string incubatorId) {
    Hatchery& hatchery = HatcheryOf(call);
    KeptEgg& egg = hatchery.Egg(eggId);
    const KeptIncubator& incubator = hatchery.Incubator(incubatorId);
    // Only a simple egg in an incubator outside a roost passes. A shell passes too but is refused
    // as busy below, since it holds its egg until both go.
    if (IsRoostEgg(egg.type) || !incubator.roost.empty()) throw Refusal("WRONG_INCUBATOR");
    if (!egg.incubator.empty()) throw Refusal("EGG_ALREADY_HATCHING");
    if (hatchery.EggIn(incubatorId)) throw Refusal("INCUBATOR_BUSY");
    egg.incubator = incubatorId;
    // Progress from an earlier incubator does not carry over.
    egg.passed = 0;
    return BuildUpdate(call, {});
}

Ptr<FUpdate> StartInRoost(Call& call, std::string eggId, Ptr<FBuildingRequest> request, int slot) {
    Require(request && request->coords && slot >= 0 && slot < 3);
    Hatchery& hatchery = HatcheryOf(call);
    KeptEgg& egg = hatchery.Egg(eggId);
    if (!IsRoostEgg(egg.type)) throw Refusal("WRONG_INCUBATOR");
    if (!egg.incubator.empty()) throw Refusal("EGG_ALREADY_HATCHING");
    const maps::Coordinates place = request->coords->toGroundLevel();
    const Ptr<FBuilding> roost = FindBuilding(call, request->id, place);
    if (!roost || roost->type != BuildingType::ROOST) throw Refusal("BUILDING_NOT_FOUND");
    // The distance is measured from the place of the last refresh, not from coordinates in the
    // request, so a refresh must have come first.
    if (!hatchery.lastPlace ||
        roost->coords->toGroundLevel().DistanceTo({hatchery.lastPlace->at(0), hatchery.lastPlace->at(1)}) >
            BuildAvaUpdate(call)->activationRadius)
        throw Refusal("TOO_FAR");
    auto inSlot = std::ranges::find_if(
        hatchery.incubators, [&](const KeptIncubator& each) { return each.roost == request->id && each.slot == slot; });
    // A slot gets its record at first use, with the roost's number of uses. The type is only a
    // filler for the bag's purposes: MatchBag passes over pieces that belong to a roost.
    if (inSlot == hatchery.incubators.end()) {
        hatchery.incubators.push_back({.id = hatchery.NewId("nest"),
                                       .type = ItemType::INCUBATOR_PERPETUAL,
                                       .usages = Rules().roostUsages,
                                       .roost = request->id,
                                       .slot = slot});
        // Adding may have moved the vector's storage, so the iterator is taken again. The
        // reference to the egg stays valid, as eggs are in another vector.
        inSlot = std::prev(hatchery.incubators.end());
    }
    if (inSlot->usages <= 0) throw Refusal("INCUBATOR_BROKEN");
    if (hatchery.EggIn(inSlot->id)) throw Refusal("INCUBATOR_BUSY");
    egg.incubator = inSlot->id;
    egg.passed = 0;
    // The only basis of a roost egg's progress; HatcheryOf works the hours out from it.
    egg.startedAt = call.now;
    // Lets EggDistance tell how far the player walked while the egg waited.
    egg.walkedAtStart = call.Own<Player>().distanceWalked;
    return BuildUpdate(call, {});
}

Creature HatchCreature(Call& call, ItemType egg, std::optional<CreatureType> chosen) {
    // A chosen creature starts at level 1; a drawn one gets a random level from 1 to the player's
    // cap.
    if (chosen) return MakeCreature(*chosen, 1, call.random);
    const int tier = Rules().tierByEgg.contains(egg) ? Rules().tierByEgg.at(egg) : 1;
    std::vector<CreatureType> fitting;
    // Only the first species of a family can hatch, never a later form.
    for (const Species& species : AllSpecies())
        if (species.tier == tier && species.family.front() == species.type) fitting.push_back(species.type);
    // When no first form has the egg's tier, all first forms qualify, so that there is something
    // to pick from.
    if (fitting.empty())
        for (const Species& species : AllSpecies())
            if (species.family.front() == species.type) fitting.push_back(species.type);
    return MakeCreature(call.random.Pick(fitting), call.random.Int(1, CreatureLevelCap(call) + 1), call.random);
}

/// The journal's metres of an egg: what a simple egg had to walk (0 for one that needs none), and what the player
/// walked while a roost egg waited.
int EggDistance(Call& call, const KeptEgg& egg) {
    if (!IsRoostEgg(egg.type)) return int(TotalOf(egg.type));
    return int(std::max(0.0f, call.Own<Player>().distanceWalked - egg.walkedAtStart));
}

Ptr<FHatchingResult> Open(Call& call, std::string incubatorId, std::optional<CreatureType> chosen) {
    Hatchery& hatchery = HatcheryOf(call);
    KeptIncubator& incubator = hatchery.Incubator(incubatorId);
    KeptEgg* egg = hatchery.EggIn(incubatorId);
    // Covers both an empty incubator and an egg that still has some way to go.
    if (!egg || !IsReady(*egg)) throw Refusal("EGG_NOT_HATCHED");
    if (chosen) {
        const std::vector<CreatureType>& excluded = call.Config().artifactChooseGoldenEggExcludedCreatures;
        // A choice needs an egg that allows one and a species that the configuration does not
        // exclude.
        if (!egg->chooseCreature || std::ranges::find(excluded, *chosen) != excluded.end())
            throw Refusal("BAD_REQUEST");
    }
    // Type and metres are read now because egg points into the vector from which it is about to be
    // erased.
    const ItemType type = egg->type;
    const int eggMetres = EggDistance(call, *egg);
    std::erase_if(hatchery.eggs, [&](const KeptEgg& each) { return each.id == egg->id; });
    if (incubator.shell) {
        std::erase_if(hatchery.incubators, [&](const KeptIncubator& each) { return each.id == incubatorId; });
    } else if (--incubator.usages <= 0 && incubator.roost.empty()) {
        // Copied because incubator refers to the element that is erased next.
        const ItemType used = incubator.type;
        std::erase_if(hatchery.incubators, [&](const KeptIncubator& each) { return each.id == incubatorId; });
        // The piece and the bag's item go together. If only the piece went, MatchBag would make a
        // new one with full uses.
        Take(call, {.items = {{used, 1}}});
    }

    Bestiary& bestiary = call.Own<Bestiary>();
    Creature creature = HatchCreature(call, type, chosen);
    // Has to be asked before the creature is kept, while the bestiary still shows what the player
    // owned without it.
    const bool newKind = !bestiary.owned.contains(creature.type);
    Goods gains = Rules().loot;
    // Added to a copy, so the shared rules stay unchanged. A species of tier 3 brings 15 candies.
    gains.candies[SpeciesOf(creature.type).Candy()] += 5 * SpeciesOf(creature.type).tier;
    const Gains given = Give(call, gains);
    ++call.Own<Player>().eggsHatched;
    const Creature& kept = Keep(call, std::move(creature));
    if (newKind)
        for (const auto& hook : call.game.features.onNewKindOwned)
            hook(call, kept.type);

    auto result = New<FHatchingResult>();
    // Qualified because the Describe for eggs in this file hides the one for creatures.
    result->creature = sandbox::Describe(call, kept);
    AddJournalRecord(call, IsRoostEgg(type) ? EventLogType::ROOST_EGG_HATCHED : EventLogType::EGG_HATCHED,
                     {{LogDetailsType::CREATURE_NAME, std::string(EnumName(kept.type))},
                      {LogDetailsType::CREATURE_CP, std::to_string(result->creature->cp)},
                      {LogDetailsType::EGG_DISTANCE, std::to_string(eggMetres)}});
    result->loot = given.loot;
    result->levelUpLoot = given.levelUpLoot;
    if (newKind) result->creadex = bestiary.Build();
    result->avaUpdate = BuildAvaUpdate(call);
    return result;
}

/// Walking hatches the incubated simple eggs, up to the fastest walking pace since the last refresh. The player's own
/// distance is the buddy's to count.
void Walk(Call& call, Hatchery& hatchery, const maps::Coordinates& place) {
    // On the first refresh there is nothing to measure from, so only the place and time are
    // stored.
    if (hatchery.lastPlace) {
        const double moved = place.DistanceTo({hatchery.lastPlace->at(0), hatchery.lastPlace->at(1)});
        // A clock that went back counts as no time, and so as no distance.
        const double seconds = double(std::max<int64_t>(0, call.now - hatchery.lastSeen)) / 1000;
        // At most what the fastest pace allows: 500 metres in 60 seconds at 3 metres a second
        // count as 180.
        const float counted = float(std::min(moved, seconds * Rules().fastestWalk));
        for (KeptEgg& egg : hatchery.eggs)
            if (!egg.incubator.empty() && !IsRoostEgg(egg.type))
                egg.passed = std::min(TotalOf(egg.type), egg.passed + counted);
    }
    // Stored even when the move was too fast, so the part that was cut off is not credited at a
    // later refresh.
    hatchery.lastPlace = std::vector{place.latitude, place.longitude};
    hatchery.lastSeen = call.now;
}

Ptr<FHatchedEggs> Announce(const Hatchery& hatchery, const KeptEgg& egg) {
    auto hatched = New<FHatchedEggs>();
    // Nothing is marked as announced, and so a ready egg comes again at the next refresh. The
    // incubator's id is what the client sends back to open it.
    hatched->egg = Describe(hatchery, egg);
    hatched->incubatorId = egg.incubator;
    hatched->loot = New<FLoot>();
    return hatched;
}

void LookAround(Call& call, const maps::Coordinates& place, std::vector<Ptr<FBaseItemUpdate>>& items) {
    // The order matters: HatcheryOf first frees eggs whose incubator has left the bag, so that
    // Walk does not advance them, and walking comes before the readiness test, so an egg that
    // finishes now is announced at once.
    Hatchery& hatchery = HatcheryOf(call);
    Walk(call, hatchery, place);
    for (const KeptEgg& egg : hatchery.eggs)
        if (IsReady(egg)) items.push_back(Announce(hatchery, egg));
}

void GiveIncubatedEgg(Call& call, Words& words) {
    const auto type = words.Member<ItemType>();
    Require(ItemTypeEx::IsEgg(type) && !IsRoostEgg(type));
    if (KeepEggs(call, type, 1) == 0) throw CommandError("no room for another egg");
    Hatchery& hatchery = HatcheryOf(call);
    for (const KeptIncubator& incubator : hatchery.incubators)
        if (incubator.roost.empty() && !hatchery.EggIn(incubator.id)) {
            // KeepEggs appends, and HatcheryOf leaves the order of the eggs alone, so the last egg
            // is the one just made.
            hatchery.eggs.back().incubator = incubator.id;
            // Set to the full distance, so the next refresh announces it.
            hatchery.eggs.back().passed = TotalOf(type);
            return;
        }
    throw CommandError("no free incubator");
}

} // namespace

Ptr<FHatchedEggs> KeepGoldenEgg(Call& call) {
    Hatchery& hatchery = HatcheryOf(call);
    // A reward is never lost for want of room, so it needs none.
    KeptIncubator& shell =
        hatchery.incubators.emplace_back(KeptIncubator{.id = hatchery.NewId("shell"), .shell = true});
    // Linked to its shell from the start, since an egg without an incubator is never ready. The
    // shell reference is still valid here because the egg goes into a different vector.
    KeptEgg& egg = hatchery.eggs.emplace_back(KeptEgg{
        .id = hatchery.NewId("egg"), .type = ItemType::EGG_KM_0, .incubator = shell.id, .chooseCreature = true});
    // Returned for the reward's own reply; LookAround announces the egg again until it is opened.
    return Announce(hatchery, egg);
}

void RegisterEggs(Features& features) {
    features.On(Methods::UserCreatureService::GetHatchingInfo, BuildInfo);
    features.On(Methods::UserCreatureService::StartHatchingEgg, StartHatching);
    features.On(Methods::UserCreatureService::StartHatchingEggInRoost, StartInRoost);
    // Both ways of opening share Open; without a chosen creature even a golden egg hatches a
    // random one.
    features.On(Methods::UserCreatureService::OpenHatchedEgg,
                [](Call& call, std::string incubatorId) { return Open(call, std::move(incubatorId), std::nullopt); });
    features.On(Methods::UserCreatureService::OpenHatchedEggWithCreature,
                [](Call& call, std::string incubatorId, CreatureType type) {
                    return Open(call, std::move(incubatorId), type);
                });
    // Registers KeepEggs as the keeper of these types, which is how they reach the hatchery and
    // not the bag. An egg type missing from this list would not come here.
    for (const ItemType type : {ItemType::EGG_KM_0, ItemType::EGG_KM_2, ItemType::EGG_KM_5, ItemType::EGG_KM_10,
                                ItemType::EGG_BLUE, ItemType::EGG_GREEN, ItemType::EGG_LILAC,
                                ItemType::EGG_LILAC_PREMIUM, ItemType::EGG_GOLD, ItemType::EGG_GOLD_PREMIUM})
        features.itemKeepers[type] = KeepEggs;
    features.onLookAround.emplace_back(LookAround);
    features.AddControl("hatch EGG", "puts such an egg, walked to its end, into a free incubator", GiveIncubatedEgg);
}

} // namespace sandbox
