// The view of the use dialog of the bag's items.
#pragma once

namespace KorvelithGo {

void RegisterItemViews();

} // namespace KorvelithGo
