// The coin shop: its offers for this player, and the purchases, each checked against price, coins and what was bought.

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreaturePurchaseResult.h"
#include "protocol/messages/FPurchaseResult.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/FShopConfigRequest.h"
#include "sandbox/rules/Artifacts.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <algorithm>
#include <set>

namespace sandbox {
namespace {

/// What the shop offers everyone; the upgrade lots' `qty` is how many there are in all.
struct Stock {
    static constexpr std::string_view file = "sandbox/shop.json";

    Ptr<FShopConfig> offers;
    int bagUpgradeSlots = 0;
    int storageUpgradeSlots = 0;

    void Fields(auto&& field) {
        field("offers", offers);
        field("bagUpgradeSlots", bagUpgradeSlots);
        field("storageUpgradeSlots", storageUpgradeSlots);
    }
};

/// What this player has bought of what is sold once.
struct Purchases {
    static constexpr std::string_view key = "shop";

    // Counts of lots bought, not of slots gained; UpgradeLeft subtracts them from the stock's
    // `qty`.
    int bagUpgrades = 0;
    int storageUpgrades = 0;
    std::set<ArtifactName> artifacts;
    std::set<std::string> claimed; ///< free offers, by id

    void Fields(auto&& field) {
        field("bagUpgrades", bagUpgrades);
        field("storageUpgrades", storageUpgrades);
        field("artifacts", artifacts);
        field("claimed", claimed);
    }
};

// Works on a copy, so that the count in the shared stock table is not lowered for everyone. A lot
// of 10 with 3 bought leaves 7; if the data is later cut to 2, the result is 0 and not -1.
Ptr<ProductLot> UpgradeLeft(const Ptr<ProductLot>& lot, int bought) {
    const auto left = New<ProductLot>(*lot);
    left->qty = std::max(0, lot->qty - bought);
    return left;
}

/// A function of the data and the purchases only, so that its encoding, and so its digest, stays the same between
/// calls.
Ptr<FShopConfig> BuildOffers(Call& call) {
    const Purchases& bought = call.Own<Purchases>();
    const FShopConfig& stock = *Table<Stock>().offers;
    // The parts that depend on the player are replaced below by copies of their own, and the rest
    // goes out as the stock has it.
    const auto offers = New<FShopConfig>(stock);
    offers->bagUpgrade = UpgradeLeft(stock.bagUpgrade, bought.bagUpgrades);
    offers->creatureStorageUpgrade = UpgradeLeft(stock.creatureStorageUpgrade, bought.storageUpgrades);
    offers->artifacts.clear();
    for (const Ptr<FArtifactPrice>& artifact : stock.artifacts) {
        const auto offered = New<FArtifactPrice>(*artifact);
        // A bought artifact stays in the list with canBuy off, which is also what BuyArtifact
        // checks.
        offered->canBuy = !bought.artifacts.contains(artifact->name);
        offers->artifacts.push_back(offered);
    }
    offers->creatures.clear();
    for (const auto& [id, group] : stock.creatures) {
        const bool claimed = bought.claimed.contains(id);
        // A claimed offer with a creature disappears, while one with items alone stays listed as
        // inactive.
        if (claimed && group->creature) continue;
        const auto offered = New<FItemCreatureGroup>(*group);
        offered->active = !claimed;
        offers->creatures.insert({id, offered});
    }
    return offers;
}

// Taken over the encoded offers, so a change in the stock or in this player's purchases gives
// another digest, and the client's cached copy no longer matches.
Bytes Digest(const Ptr<FShopConfig>& offers) {
    return FConfig::GetMd5HashAsSbyte(WireValue(Ptr<FObject>(offers)));
}

void Charge(Call& call, int price) {
    // Prices come from the data file or have been matched against it; a negative one must not
    // reach Take, where it would stand for a negative cost.
    Require(price >= 0);
    Take(call, {.coins = price});
}

void RefuseIfBagFull(Call& call) {
    if (call.Own<Player>().IsBagFull()) throw Refusal("BAG_IS_FULL");
}

// The client names the amount and the price it was shown, and both must match one lot of that item
// type. The checks of the lot and the bag come before the charge, and the goods are given after
// it.
Ptr<FAvaUpdate> BuyItems(Call& call, ItemType type, int amount, int price) {
    const Ptr<FShopConfig> offers = BuildOffers(call);
    const auto group = std::ranges::find_if(offers->products, [&](const auto& each) { return each->itemType == type; });
    Require(group != offers->products.end());
    const auto& lots = (*group)->productLots;
    // Amount and price must fit the same lot: with lots of 10 for 50 and 25 for 100, a request of
    // 25 for 50 is refused. After this test the client's price equals the lot's, so it can be
    // charged as it is.
    const bool sold =
        std::ranges::any_of(lots, [&](const auto& lot) { return lot->qty == amount && lot->price == price; });
    if (!sold) throw Refusal("WRONG_PRICE");
    // Incubators may be bought with a full bag.
    if (!KorvelithGo::ItemTypeEx::IsIncubator(type)) RefuseIfBagFull(call);
    Charge(call, price);
    Give(call, {.items = {{type, amount}}});
    AddJournalRecord(call, EventLogType::ITEM_BOUGHT,
                     {{LogDetailsType::ITEM_TYPE, std::string(EnumName(type))},
                      {LogDetailsType::QUANTITY, std::to_string(amount)},
                      {LogDetailsType::COINS, std::to_string(price)}});
    return BuildAvaUpdate(call);
}

/// A lot's name is what the client's text of it follows "key.shop." with.
void RecordPack(Call& call, const std::string& lot, int price) {
    AddJournalRecord(call, EventLogType::SHOP_ITEM_PACK_BOUGHT,
                     {{LogDetailsType::LOT_NAME, lot}, {LogDetailsType::PRICE, std::to_string(price)}});
}

// The client sends back the whole set as it saw it. It is found by type and compared with the
// current offer, and from then on the price and the items are read from the offer, not from the
// request.
Ptr<FAvaUpdate> BuySaleSet(Call& call, const Ptr<SaleSetConfig>& wanted) {
    Require(wanted != nullptr);
    const Ptr<FShopConfig> offers = BuildOffers(call);
    const auto set =
        std::ranges::find_if(offers->saleSets, [&](const auto& each) { return each->type == wanted->type; });
    Require(set != offers->saleSets.end());
    // The items are compared pair by pair in their order, so a different count, an extra item or a
    // missing one refuses the purchase.
    const bool same = (*set)->price == wanted->price && std::ranges::equal((*set)->items, wanted->items);
    if (!same) throw Refusal("WRONG_PRICE");
    RefuseIfBagFull(call);
    Charge(call, (*set)->price);
    Goods goods;
    for (const auto& [type, count] : (*set)->items)
        goods.items[type] += count;
    Give(call, goods);
    RecordPack(call, fmt::format("saleSet.{}", EnumName((*set)->type)), (*set)->price);
    return BuildAvaUpdate(call);
}

Ptr<FArtifactsUpdate> BuyArtifact(Call& call, ArtifactName name) {
    Purchases& bought = call.Own<Purchases>();
    // A snapshot from before the purchase: its canBuy does not change when the name is inserted
    // below, and the next BuildOffers shows it as bought.
    const Ptr<FShopConfig> offers = BuildOffers(call);
    const auto artifact = std::ranges::find_if(offers->artifacts, [&](const auto& each) { return each->name == name; });
    Require(artifact != offers->artifacts.end());
    if (!(*artifact)->canBuy) throw Refusal("ALREADY_BOUGHT");
    Charge(call, (*artifact)->price->price);
    // Recorded after the charge, so that a charge that throws does not leave the artifact marked
    // as bought.
    bought.artifacts.insert(name);
    AddJournalRecord(call, EventLogType::ARTIFACT_BOUGHT,
                     {{LogDetailsType::ARTIFACT, std::string(EnumName(name))},
                      {LogDetailsType::COINS, std::to_string((*artifact)->price->price)}});
    call.Own<Artifacts>().Wear(name);
    return BuildArtifactsUpdate(call);
}

// Serves both upgrades; `bag` picks the lot, the counter, the size and the journal event, which
// must all belong to the same kind.
Ptr<FAvaUpdate> Upgrade(Call& call, bool bag) {
    Purchases& bought = call.Own<Purchases>();
    const Ptr<FShopConfig> offers = BuildOffers(call);
    const Ptr<ProductLot>& lot = bag ? offers->bagUpgrade : offers->creatureStorageUpgrade;
    // BuildOffers has already subtracted the earlier purchases, so `qty` is what this player may
    // still buy.
    if (lot->qty <= 0) throw Refusal("UPGRADE_LIMIT_REACHED");
    Charge(call, lot->price);
    Player& player = call.Own<Player>();
    if (bag) {
        ++bought.bagUpgrades;
        // One purchase adds the slots of a whole lot: with bagUpgradeSlots 50, a bag of 350
        // becomes 400.
        player.bagSize += Table<Stock>().bagUpgradeSlots;
    } else {
        ++bought.storageUpgrades;
        player.storageSize += Table<Stock>().storageUpgradeSlots;
    }
    AddJournalRecord(call, bag ? EventLogType::UPGRADE_BAG_BOUGHT : EventLogType::UPGRADE_STORAGE_BOUGHT,
                     {{LogDetailsType::COINS, std::to_string(lot->price)}});
    return BuildAvaUpdate(call);
}

// An offer that upgrades to ancient has its own event, which also carries the lot and the ancient
// flag; other creatures are recorded by name and price.
void RecordCreature(Call& call, const std::string& lot, const FItemCreatureGroup& offer, const Creature& creature) {
    const std::string price = std::to_string(offer.price);
    const std::string name(EnumName(creature.type));
    if (offer.isUpgradeToAncient)
        AddJournalRecord(call, EventLogType::SHOP_CREATURE_UPGRADE_BOUGHT,
                         {{LogDetailsType::CREATURE_NAME, name},
                          {LogDetailsType::CREATURE_ANCIENT, creature.ancient ? "true" : "false"},
                          {LogDetailsType::LOT_NAME, lot},
                          {LogDetailsType::PRICE, price}});
    else
        AddJournalRecord(call, EventLogType::SHOP_CREATURE_BOUGHT,
                         {{LogDetailsType::CREATURE_NAME, name}, {LogDetailsType::PRICE, price}});
}

Ptr<FPurchaseResult> ClaimFree(Call& call, const std::string& id) {
    Purchases& bought = call.Own<Purchases>();
    // Looks in the stock and not in BuildOffers, which leaves out claimed creature offers: a
    // second claim would then be refused as NO_SUCH_OFFER instead of ALREADY_BOUGHT.
    const auto& stock = Table<Stock>().offers->creatures;
    const auto group = stock.find(id);
    if (group == stock.end()) throw Refusal("NO_SUCH_OFFER");
    if (group->second->price != 0) throw Refusal("NOT_FREE");
    if (bought.claimed.contains(id)) throw Refusal("ALREADY_BOUGHT");
    bought.claimed.insert(id);
    const auto reply = New<FPurchaseResult>();
    if (group->second->items) {
        Goods goods;
        for (const auto& [type, count] : *group->second->items)
            goods.items[type] += count;
        Give(call, goods);
        // With a creature in the offer, RecordCreature writes the journal entry below, so one
        // claim does not leave two.
        if (!group->second->creature) RecordPack(call, id, group->second->price);
    }
    if (const auto type = group->second->creature) {
        // Must be read before Keep, or the new creature itself could already count as owned.
        const bool first = !call.Own<Bestiary>().owned.contains(*type);
        Creature creature = MakeCreature(*type, 1, call.random);
        creature.ancient = group->second->isUpgradeToAncient;
        const Creature& kept = Keep(call, std::move(creature));
        RecordCreature(call, id, *group->second, kept);
        const auto entry = New<FCreaturePurchaseResult>();
        entry->creature = Describe(call, kept);
        entry->isFirst = first;
        reply->creatures.push_back(entry);
        // The creadex is sent along when the claim brings a species the player did not have.
        if (first) reply->creadex = call.Own<Bestiary>().Build();
    }
    reply->avaUpdate = BuildAvaUpdate(call);
    return reply;
}

} // namespace

void RegisterShop(Features& features) {
    namespace Shop = Methods::PlayerService;
    features.On(Shop::GetShopConfig, BuildOffers);
    // Null tells the client that its cached offers still hold. A missing request, or one with
    // another hash, gets the full offers.
    features.On(Shop::GetShopConfigIfModified, [](Call& call, Ptr<FShopConfigRequest> request) -> Ptr<FShopConfig> {
        const Ptr<FShopConfig> offers = BuildOffers(call);
        if (request && request->shopConfigHash == Digest(offers)) return nullptr;
        return offers;
    });
    features.On(Shop::Buy, BuyItems);
    features.On(Shop::BuySaleSet, BuySaleSet);
    features.On(Shop::BuyArtifactInShop, BuyArtifact);
    features.On(Shop::UpgradeBag, [](Call& call) { return Upgrade(call, true); });
    features.On(Shop::UpgradeCreatureStorage, [](Call& call) { return Upgrade(call, false); });
    features.On(Shop::GetFreeFromStore, ClaimFree);
}

} // namespace sandbox
