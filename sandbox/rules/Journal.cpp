/*
 * Keeps the journal in the caller's own data and turns it into the message that the client reads.
 * LootDetails turns a loot into text, to which the caller may add details of its own, and
 * AddJournalRecord stores them with the present time and drops the oldest entries. BuildJournal
 * walks the same list backwards and leaves it as it is.
 */
#include "sandbox/rules/Journal.h"

#include "engine/format/Json.h"
#include "protocol/messages/BuffConfig.h"
#include "protocol/messages/FJournalRecord.h"
#include "protocol/messages/FJournalUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemArtifact.h"
#include "protocol/messages/FLootItemBuff.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemInstantUseItem.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRecipe.h"

namespace sandbox {
namespace {

// The number of entries that an account keeps; one more pushes out the oldest.
constexpr size_t kept = 100;

// A JSON array of quoted names, such as ["A","B"], or [] for none. The opening bracket alone makes
// the length 1, so a greater length means that a comma is due.
std::string NameList(const std::vector<std::string>& names) {
    std::string text = "[";
    for (const std::string& name : names)
        text += (text.size() > 1 ? "," : "") + engine::json::Quote(name);
    return text + "]";
}

// The same for counts, as a JSON object such as {"A":2,"B":1}, with the names in the map's order;
// {} if there are none.
std::string CountMap(const std::map<std::string, int>& counts) {
    std::string text = "{";
    for (const auto& [name, count] : counts)
        text += fmt::format("{}{}:{}", text.size() > 1 ? "," : "", engine::json::Quote(name), count);
    return text + "}";
}

} // namespace

void AddJournalRecord(Call& call, EventLogType type, JournalDetails details) {
    auto& records = call.Own<Journal>().records;
    records.push_back({.type = type, .date = call.now, .details = std::move(details)});
    // With 101 entries this erases just the first. The size has to be tested, as end() - kept
    // would lie before the start of a shorter list.
    if (records.size() > kept) records.erase(records.begin(), records.end() - kept);
}

JournalDetails LootDetails(const FLoot& loot) {
    std::vector<std::string> artifacts, recipes;
    // Counts are added up by name, so entries of 3 and 2 of one item become a single 5. Artifacts
    // and recipes are lists instead, and name a repeated one twice.
    std::map<std::string, int> items, instant, candies, buffs;
    int dust = 0, exp = 0, coins = 0;
    for (const Ptr<FBaseLootItem>& item : loot.lootList) {
        // Null entries are skipped, and an entry of a kind not tested for below adds nothing to
        // the details.
        if (!item) continue;
        if (const auto* artifact = dynamic_cast<const FLootItemArtifact*>(&*item))
            artifacts.emplace_back(EnumName(artifact->artifact));
        else if (const auto* thing = dynamic_cast<const FLootItemItem*>(&*item))
            items[std::string(EnumName(thing->item))] += thing->qty;
        else if (const auto* use = dynamic_cast<const FLootItemInstantUseItem*>(&*item))
            instant[std::string(EnumName(use->item))] += use->qty;
        else if (const auto* recipe = dynamic_cast<const FLootItemRecipe*>(&*item))
            recipes.emplace_back(EnumName(recipe->recipe));
        else if (const auto* candy = dynamic_cast<const FLootItemCandy*>(&*item))
            candies[std::string(EnumName(candy->candyType))] += candy->qty;
        else if (const auto* buff = dynamic_cast<const FLootItemBuff*>(&*item))
            buffs[std::string(EnumName(buff->buff->type))] += buff->qty;
        else if (dynamic_cast<const FLootItemDust*>(&*item))
            dust += item->qty;
        else if (dynamic_cast<const FLootItemExp*>(&*item))
            exp += item->qty;
        else if (dynamic_cast<const FLootItemCoins*>(&*item))
            coins += item->qty;
    }
    // Each value is a string: JSON for the lists and counts, decimal digits for the three sums.
    return {
        {LogDetailsType::LOOT_ARTIFACTS, NameList(artifacts)},
        {LogDetailsType::LOOT_ITEMS, CountMap(items)},
        {LogDetailsType::LOOT_INSTANT_USE_ITEMS, CountMap(instant)},
        {LogDetailsType::LOOT_RECIPE, NameList(recipes)},
        {LogDetailsType::LOOT_CANDY, CountMap(candies)},
        {LogDetailsType::LOOT_DUST, std::to_string(dust)},
        {LogDetailsType::LOOT_BUFF, CountMap(buffs)},
        {LogDetailsType::LOOT_EXP, std::to_string(exp)},
        {LogDetailsType::LOOT_COIN, std::to_string(coins)},
    };
}

Ptr<FJournalUpdate> BuildJournal(Call& call) {
    const auto update = New<FJournalUpdate>();
    const auto& records = call.Own<Journal>().records;
    for (auto entry = records.rbegin(); entry != records.rend(); ++entry) {
        const auto record = New<FJournalRecord>();
        record->type = entry->type;
        record->date = entry->date;
        for (const auto& [detail, value] : entry->details)
            record->detailsMap[detail] = value;
        update->records.push_back(record);
    }
    return update;
}

} // namespace sandbox
