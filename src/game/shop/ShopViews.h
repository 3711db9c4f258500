// The shop's dialog, its tiles and its confirmation, as the kit builds them.
#pragma once

namespace KorvelithGo {

void RegisterShopViews();

} // namespace KorvelithGo
