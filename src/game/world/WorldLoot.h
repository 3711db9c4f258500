// The roads by which the map's finds reach the loot feed and the bag, which belong to the collection.
#pragma once

#include "protocol/Ptr.h"

namespace KorvelithGo {

class FBaseLootItem;
class FLoot;

struct WorldLoot {
    /// A bubble that was touched: one row of the feed. The bag has it already.
    static void AddToFeed(const Ptr<FBaseLootItem>& item);
    /// All of it into the bag cache, and its artifact notice.
    static void ApplyToBag(const Ptr<FLoot>& loot);
    /// Shows and applies it at once.
    static void Show(const Ptr<FLoot>& loot);
    /// Applies it now, and shows it when the covering panel closes.
    static void ShowLater(const Ptr<FLoot>& loot);
    /// What waited while a panel was open.
    static void ShowHeld();
};

} // namespace KorvelithGo
