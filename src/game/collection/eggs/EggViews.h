// The views of the eggs: the egg tile, the incubator tile, the details dialog and the storage's egg tab.
#pragma once

#include "shell/tabs/TabNavigator.h"

namespace KorvelithGo {

void RegisterEggViews();
/// The storage's second tab, with its incubator button and chooser in the bottom settings.
NamedTab EggTab();

} // namespace KorvelithGo
