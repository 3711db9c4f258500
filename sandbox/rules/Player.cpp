/*
 * Moves goods into and out of a player's stock. Give checks the amounts, adds them through
 * AddGoods, which also lists them in a loot, and then has ClimbLevels turn experience into levels,
 * whose rewards pass through AddGoods into a loot of their own. Take checks the whole price before
 * it subtracts anything, so a refused call leaves the stock as it was.
 */
#include "sandbox/rules/Player.h"

#include "sandbox/rules/Journal.h"

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemItem.h"
#include "sandbox/store/Tables.h"

#include <algorithm>

namespace sandbox {
namespace {

// The ceiling of a stock that Add raises. It fits an int, so the cast after the min loses nothing.
constexpr int64_t mostOfAnything = 999'999'999;

struct Levels {
    static constexpr std::string_view file = "sandbox/levels.json";

    std::vector<int> experience; ///< the first entry leads from level 1 to 2
    std::map<int, Goods> rewardFromLevel;

    void Fields(auto&& field) {
        field("experience", experience);
        field("rewardFromLevel", rewardFromLevel);
    }
};

// A negative gift would take goods away, and a negative price would hand them out.
void RequireNotNegative(const Goods& goods) {
    const auto sound = [](const auto& entry) { return entry.second >= 0; };
    Require(goods.experience >= 0 && goods.dust >= 0 && goods.coins >= 0 && std::ranges::all_of(goods.items, sound) &&
            std::ranges::all_of(goods.candies, sound));
}

/// Adds to a stock, and tells of it in the loot.
template <class Entry>
Ptr<Entry> Add(int& stock, int amount, FLoot& loot) {
    // Summed in 64 bits, since two large ints could overflow before the ceiling applies. A stock
    // of 999,999,990 given 20 stops at 999,999,999.
    stock = int(std::min(int64_t(stock) + amount, mostOfAnything));
    const auto entry = New<Entry>();
    entry->qty = amount;
    // An amount of 0 stays out of the loot, but the entry is still returned, so that callers can
    // set its kind without a check.
    if (amount > 0) loot.lootList.push_back(entry);
    return entry;
}

void AddItems(Call& call, ItemType item, int count, FLoot& loot) {
    const auto& keepers = call.game.features.itemKeepers;
    // An item with a keeper is handed to it, and the number it returns is what the loot shows. The
    // bag's own count isn't touched: keptElsewhere merely gives Add a stock to raise.
    if (const auto keeper = keepers.find(item); keeper != keepers.end()) {
        int keptElsewhere = 0;
        Add<FLootItemItem>(keptElsewhere, keeper->second(call, item, count), loot)->item = item;
    } else if (count > 0) {
        // Reached only for a positive count, as operator[] would otherwise leave an entry of 0 in
        // the bag.
        Add<FLootItemItem>(call.Own<Player>().goods.items[item], count, loot)->item = item;
    }
}

void AddGoods(Call& call, const Goods& goods, FLoot& loot) {
    Goods& own = call.Own<Player>().goods;
    for (const auto& [item, count] : goods.items)
        AddItems(call, item, count, loot);
    for (const auto& [family, count] : goods.candies)
        Add<FLootItemCandy>(own.candies[family], count, loot)->candyType = family;
    Add<FLootItemDust>(own.dust, goods.dust, loot);
    Add<FLootItemCoins>(own.coins, goods.coins, loot);
    Add<FLootItemExp>(own.experience, goods.experience, loot);
}

void ClimbLevels(Call& call, FLoot& loot) {
    Player& player = call.Own<Player>();
    // Each climb pays its cost out of the stock. With costs of 100 and 200, a player at level 1
    // with 350 pays both and stands at level 3 with 50. The stock is read again each round,
    // because a reward may itself hold experience; a cost of 0 marks the highest level and ends
    // the loop.
    for (int needed = 0; (needed = ExperienceToLeave(player.level)) > 0 && player.goods.experience >= needed;) {
        player.goods.experience -= needed;
        ++player.level;
        FLoot reward;
        // Takes the reward with the greatest key not above the level: with keys 2 and 10, level 7
        // gets that of 2. The table needs a key at or below the first level reached, since there
        // is nothing before the map's begin.
        AddGoods(call, std::prev(Table<Levels>().rewardFromLevel.upper_bound(player.level))->second, reward);
        loot.lootList.insert(loot.lootList.end(), reward.lootList.begin(), reward.lootList.end());
        JournalDetails details = LootDetails(reward);
        details[LogDetailsType::LEVEL] = std::to_string(player.level);
        AddJournalRecord(call, EventLogType::LEVEL_UP, std::move(details));
        for (const auto& hook : call.game.features.onLevelReached)
            hook(call, player.level);
    }
}

template <class Key>
bool Covers(const std::map<Key, int>& stock, const std::map<Key, int>& price) {
    // A kind that isn't in stock counts as 0, so it covers a price of 0 and no more.
    return std::ranges::all_of(price, [&](const auto& entry) {
        return entry.second <= (stock.contains(entry.first) ? stock.at(entry.first) : 0);
    });
}

template <class Key>
void Subtract(std::map<Key, int>& stock, const std::map<Key, int>& price) {
    // Kinds that reach 0 are erased, so a spent one leaves no empty entry. Take has checked the
    // price by then, so no count falls below 0.
    for (const auto& [kind, count] : price)
        if ((stock[kind] -= count) == 0) stock.erase(kind);
}

} // namespace

bool Player::IsBagFull() const {
    // In 64 bits, as three stocks near the ceiling would already overflow an int.
    int64_t used = 0;
    for (const auto& [item, count] : goods.items)
        if (!ItemTypeEx::IsIncubator(item)) used += count;
    return used >= bagSize;
}

Gains Give(Call& call, const Goods& goods) {
    RequireNotNegative(goods);
    FLoot loot, levelUpLoot;
    AddGoods(call, goods, loot);
    ClimbLevels(call, levelUpLoot);
    return {New<FLoot>(loot), levelUpLoot.getGroupedLoot()};
}

bool CanAfford(Call& call, const Goods& price) {
    RequireNotNegative(price);
    const Goods& own = call.Own<Player>().goods;
    return price.experience <= own.experience && price.dust <= own.dust && price.coins <= own.coins &&
           Covers(own.items, price.items) && Covers(own.candies, price.candies);
}

void Take(Call& call, const Goods& price) {
    if (!CanAfford(call, price)) throw Refusal("NOT_ENOUGH_RESOURCES");
    Goods& own = call.Own<Player>().goods;
    own.experience -= price.experience;
    own.dust -= price.dust;
    own.coins -= price.coins;
    Subtract(own.items, price.items);
    Subtract(own.candies, price.candies);
}

int ExperienceToLeave(int level) {
    const std::vector<int>& experience = Table<Levels>().experience;
    // Level 1 reads entry 0. With three entries, levels 1 to 3 have a cost and level 4 is the
    // highest. A level of 0 makes at() throw.
    return size_t(level) <= experience.size() ? experience.at(size_t(level - 1)) : 0;
}

Ptr<FBagUpdate> BuildBag(Call& call) {
    const Player& player = call.Own<Player>();
    const auto bag = New<FBagUpdate>();
    bag->allowedItemsSize = player.bagSize;
    for (const auto& [item, count] : player.goods.items) {
        const bool ordinary = !ItemTypeEx::IsIncubator(item);
        bag->items.push_back(New<FBagItem>(item, count, ordinary, ordinary));
    }
    return bag;
}

} // namespace sandbox
