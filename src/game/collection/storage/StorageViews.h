// The views of the storage dialog and its creature tab.
#pragma once

namespace KorvelithGo {

void RegisterStorageViews();

} // namespace KorvelithGo
