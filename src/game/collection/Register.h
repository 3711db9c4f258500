// The collection feature: the creature tile, the storage, the registration of a new creature and its details.
#pragma once

namespace KorvelithGo {

void RegisterCollection();

} // namespace KorvelithGo
