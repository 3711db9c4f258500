// The views of the potion chooser.
#pragma once

namespace KorvelithGo {

void RegisterHealViews();

} // namespace KorvelithGo
