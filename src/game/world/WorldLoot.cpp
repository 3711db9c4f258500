/*
 * Passes loot from the map to the session's loot feed and the bag cache. Without a feed, AddToFeed
 * and ShowHeld do nothing, but ShowLater still puts its loot into the bag.
 */
#include "game/world/WorldLoot.h"

#include "game/collection/bag/ItemsController.h"
#include "game/collection/loot/LootController.h"
#include "protocol/messages/FLoot.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"

namespace KorvelithGo {
namespace {

/// The session root's feed; none before the first scene.
LootController* Feed() {
    return GameContext::i && GameContext::i->lootController ? GameContext::i->lootController.Get() : nullptr;
}

} // namespace

void WorldLoot::AddToFeed(const Ptr<FBaseLootItem>& item) {
    if (LootController* feed = Feed()) feed->AddUIitemOnDropClick(item);
}

void WorldLoot::ApplyToBag(const Ptr<FLoot>& loot) {
    Cache::Bag().ApplyToCache(loot);
    ItemsController::HandleLoot(*loot);
}

void WorldLoot::Show(const Ptr<FLoot>& loot) {
    LootController::Receive(loot);
}

void WorldLoot::ShowLater(const Ptr<FLoot>& loot) {
    // The feed applies the loot itself, so the cache is written here only when there is none and
    // the finds would otherwise be lost.
    if (LootController* feed = Feed())
        feed->ShowGroupedDelayedLootResult(loot);
    else
        Cache::Bag().ApplyToCache(loot);
}

void WorldLoot::ShowHeld() {
    if (LootController* feed = Feed()) feed->DoShowDelayed();
}

} // namespace KorvelithGo
