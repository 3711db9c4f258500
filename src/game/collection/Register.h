// The collection feature: the creature tile, the storage, the registration of a new creature and its details, the bag
// and the loot feed.
#pragma once

namespace KorvelithGo {

void RegisterCollection();

} // namespace KorvelithGo
