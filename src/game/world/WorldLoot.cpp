#include "game/world/WorldLoot.h"

#include "protocol/messages/FLoot.h"
#include "service/cache/Cache.h"
#include "util/NotBuiltYet.h"

namespace KorvelithGo {

// SEAM(collection): the loot feed and the bag's artifact notice come with the collection feature; until then the
// bag cache alone takes the loot.
void WorldLoot::AddToFeed(const Ptr<FBaseLootItem>&) {
    NotBuiltYet("collection");
}

void WorldLoot::ApplyToBag(const Ptr<FLoot>& loot) {
    Cache::Bag().ApplyToCache(loot);
}

void WorldLoot::Show(const Ptr<FLoot>& loot) {
    ApplyToBag(loot);
    NotBuiltYet("collection");
}

void WorldLoot::ShowLater(const Ptr<FLoot>& loot) {
    ApplyToBag(loot);
    NotBuiltYet("collection");
}

void WorldLoot::ShowHeld() {} // NotBuiltYet("collection"): every panel's close takes this path.

} // namespace KorvelithGo
