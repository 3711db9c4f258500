// The view of the roost panel.
#pragma once

namespace KorvelithGo {

void RegisterRoostViews();

} // namespace KorvelithGo
