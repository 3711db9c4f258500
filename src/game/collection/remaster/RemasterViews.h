// The view of the library's remaster dialog.
#pragma once

namespace KorvelithGo {

void RegisterRemasterViews();

} // namespace KorvelithGo
