/*
 * Exercises the client's caches of bag, bestiary and creatures against scripted server replies. A
 * test queues replies with Script, subscribes or edits through Cache, and calls Settle to let the
 * reads under way finish. What subscribers were told collects in outcomes, so both the replies and
 * the order in which values arrive matter. The edit tests change a cached value locally and then
 * use IsProcessing to tell whether the cache also began a reload from the server.
 */
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FWildCreature.h"
#include "service/cache/Cache.h"
#include "tests/service/support/ScriptedTest.h"

using namespace support;
using testing::ElementsAre;

namespace {

using Counts = std::vector<std::pair<ItemType, int>>;
constexpr ItemType lure = ItemType::LURE, incense = ItemType::INCENSE, shovel = ItemType::SHOVEL;

Ptr<FBagUpdate> BagOf(const Counts& counts) {
    auto bag = New<FBagUpdate>();
    for (const auto& [type, count] : counts) {
        const Ptr<FBagItem>& item = bag->items.emplace_back(New<FBagItem>());
        item->type = type;
        item->count = count;
    }
    return bag;
}

// Reads through the cached value without a check, so a bag must be in the cache. The order of the
// items is kept, and comparisons with the result depend on it.
Counts CachedCounts() {
    Counts counts;
    for (const Ptr<FBagItem>& item : Cache::Bag().GetCachedValue()->items)
        counts.emplace_back(item->type, item->count);
    return counts;
}

Ptr<FUserCreature> Creature(std::string id, float hp, CreatureType type = {}) {
    auto creature = New<FUserCreature>();
    creature->id = std::move(id);
    creature->hp = hp;
    creature->name = type;
    return creature;
}

class CacheTest : public ScriptedTest {
protected:
    // Records the count of the first item for a value and "finished" for the end of a read, so the
    // bag must hold at least one item.
    void AskForBag() {
        Cache::Bag().Update([this](Ptr<FBagUpdate> bag) { outcomes.push_back(std::to_string(bag->items[0]->count)); },
                            [this] { outcomes.emplace_back("finished"); });
    }
};

TEST_F(CacheTest, SubscribersGetTheCachedValueAtOnceAndAFreshOneOnlyIfItDiffers) {
    Script("getUserItems", {Result(BagOf({{lure, 1}})), Result(BagOf({{lure, 1}})), {503}, Result(BagOf({{lure, 2}}))});
    // This subscriber throws in the same round that serves the two below, which must get their
    // calls all the same.
    Cache::Bag().Update([] { throw std::runtime_error("the others are still called"); });
    AskForBag();
    AskForBag();
    Settle();
    // Nothing was cached, so no value came at once. All three subscribers shared one read, hence
    // the single call below.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("finished", "finished", "1", "1"));
    EXPECT_THAT(TakeCalls(), ElementsAre("getUserItems"));

    AskForBag();
    Settle();
    // The cached 1 is handed over at once. The second reply equals it, so only the end of the read
    // is reported and 1 is not repeated.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("1", "finished"));

    AskForBag();
    Settle();
    // The 503 shows a notice and leaves the subscriber waiting. The InitLoad below starts another
    // read, whose 2 reaches that same subscriber without a new Update.
    EXPECT_THAT(screens.Take(), ElementsAre("notice: " + CauseText("SERVER_MAINTENANCE")));
    Cache::Bag().InitLoad();
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("1", "finished", "2"));
}

TEST_F(CacheTest, TheSessionResetForgetsTheValueAndTheReadUnderWay) {
    Script("getUserItems", {Result(BagOf({{lure, 1}})), Refusal("USER_NOT_FOUND"), Result(BagOf({{lure, 2}}))});
    Cache::Bag().UpdateCachedValue(BagOf({{lure, 9}}));
    AskForBag();
    // The reset comes between asking and Settle, so the read is still under way. Its reply of 1 is
    // used up from the script but neither reaches the subscriber nor fills the cache.
    screens.ClearContext();
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("9"));
    EXPECT_FALSE(Cache::Bag().GetCachedValue());

    AskForBag(); // this one is never called back
    Settle();
    AskForBag();
    Settle();
    // Only one pair arrives for two asks: a refusal drops its subscriber, unlike the 503 in the
    // test above, which keeps it for the next read.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("finished", "2"));
}

TEST_F(CacheTest, BagEditsReloadOnlyWhenOutOfStep) {
    const auto loot = New<FLoot>();
    for (const ItemType type : {lure, shovel, incense}) {
        const auto entry = New<FLootItemItem>();
        entry->item = type;
        entry->qty = 3;
        loot->lootList.push_back(entry);
    }
    BagCache& bag = Cache::Bag();
    // With no cached bag there is nothing to edit, and the loot neither creates one nor starts a
    // read.
    bag.ApplyToCache(loot);
    EXPECT_FALSE(bag.GetCachedValue() || bag.IsProcessing());

    // Each row is an edit, the expected items and whether a reload follows; each starts from 2
    // lures and 1 incense. Removing both lures drops the entry, while removing 2 of 1 incense
    // leaves -1 and reloads, since the cache must have been out of step. AddToCache adds its
    // second argument, so 2 + 4 gives 6 and the item's own 50 is ignored. The loot raises lures to
    // 5 and appends 3 shovels, but leaves incense at 1.
    const std::tuple<Action, Counts, bool> cases[] = {
        {[&] { bag.RemoveFromCache(lure, 1); }, {{lure, 1}, {incense, 1}}, false},
        {[&] { bag.RemoveFromCache(lure, 2); }, {{incense, 1}}, false},
        {[&] { bag.RemoveFromCache(incense, 2); }, {{lure, 2}, {incense, -1}}, true},
        {[&] { bag.RemoveFromCache(shovel, 1); }, {{lure, 2}, {incense, 1}, {shovel, -1}}, true},
        {[&] { bag.AddToCache(BagOf({{lure, 50}})->items[0], 4); }, {{lure, 6}, {incense, 1}}, false},
        {[&] { bag.ApplyToCache(loot); }, {{lure, 5}, {incense, 1}, {shovel, 3}}, true},
    };
    for (const auto& [edit, counts, reloads] : cases) {
        bag.UpdateCachedValue(BagOf({{lure, 2}, {incense, 1}}));
        edit();
        EXPECT_EQ(CachedCounts(), counts);
        EXPECT_EQ(bag.IsProcessing(), reloads) << testing::PrintToString(counts);
        // Lets a reload end here, or IsProcessing would still be true when the next row is
        // checked.
        Settle();
    }
}

TEST_F(CacheTest, AFirstSightingReloadsTheBestiaryInsteadOfCounting) {
    const auto creadex = New<FCreadex>();
    for (const int species : {1, 2})
        creadex->entries.emplace_back(New<FCreadexEntry>())->name = CreatureType(species);
    // The checks below read the entries through these pointers, so the cache has to edit the very
    // objects it was given.
    const Ptr<FCreadexEntry> known = creadex->entries[0], unknown = creadex->entries[1];
    known->seen = true;
    Cache::Creadex().ApplyCreadexUpdate(creadex);

    const auto wild = New<FWildCreature>();
    wild->name = known->name;
    Cache::Creadex().MarkAsSeen({wild});
    Cache::Creadex().IncrementCaughtCount(Creature("a", 1, known->name));
    EXPECT_EQ(known->caughtQuantity, 1);
    EXPECT_FALSE(Cache::Creadex().IsProcessing());

    // A species not seen before is marked as seen, but its count stays 0 while the reload is under
    // way.
    Cache::Creadex().IncrementCaughtCount(Creature("b", 1, unknown->name));
    EXPECT_TRUE(unknown->seen && Cache::Creadex().IsProcessing());
    EXPECT_EQ(unknown->caughtQuantity, 0);
}

TEST_F(CacheTest, CreatureEditsKeepTheSharedListInStep) {
    UserCreaturesCache& cache = Cache::UserCreatures();
    const auto list = New<FUserCreaturesList>();
    const auto a = Creature("a", 10), b = Creature("b", 10), newerC = Creature("c", 99);
    list->userCreatures = {Creature("c", 1), a, Creature("d", 1)};
    cache.UpdateCachedValue(list);
    cache.AddNewCreature(b);
    cache.UpdateCreature(newerC);
    cache.RemoveCreature({"d", "absent"});
    // The updated c ends up last although the old one stood first, and the unknown id given to
    // RemoveCreature is passed over.
    EXPECT_THAT(list->userCreatures, ElementsAre(a, b, newerC));

    std::vector<Ptr<FFightItem>> blows;
    for (const auto& [id, damage] : {std::pair("a", 3.333f), {"b", 11}}) {
        blows.emplace_back(New<FFightItem>())->attackerId = id;
        blows.back()->attackerDamageReceived = damage;
    }
    cache.ApplyBattleItems(blows);
    // 10 - 3.333 is 6.667, which is kept rounded to two decimals. For b, 10 - 11 would be below
    // zero and stops at 0.
    EXPECT_FLOAT_EQ(a->hp, 6.67f);
    EXPECT_EQ(b->hp, 0);

    cache.MarkAsDefender(BuildingType::LIBRARY, "a");
    cache.MarkAsDefender(BuildingType::ARENA, "b");
    // Defending the library sets both flags, defending the arena only its own.
    EXPECT_TRUE(a->isArenaDefender && a->isLibraryDefender && b->isArenaDefender && !b->isLibraryDefender);
    EXPECT_FALSE(cache.IsProcessing());
    // An id that is not in the list means that the list is out of step, so this edit starts a
    // reload.
    cache.SetHp("absent", 1);
    EXPECT_TRUE(cache.IsProcessing());
}

} // namespace
