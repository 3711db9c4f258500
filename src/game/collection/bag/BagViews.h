// The bag's dialogs.
#pragma once

#include "shell/resources/Asset.h"

namespace KorvelithGo {

inline constexpr GameObjectAsset removeItemsDialog{"UI/RemoveItemsDialog"};

void RegisterBagViews();

} // namespace KorvelithGo
