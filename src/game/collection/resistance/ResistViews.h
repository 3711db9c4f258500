// The views of the resistance change and of its sacrifice's glows.
#pragma once

namespace KorvelithGo {

void RegisterResistViews();

} // namespace KorvelithGo
