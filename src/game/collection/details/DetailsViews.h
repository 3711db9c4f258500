// The views of the creature details screen and of its panel.
#pragma once

namespace KorvelithGo {

void RegisterDetailsViews();

} // namespace KorvelithGo
