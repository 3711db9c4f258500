// The view of a stop's personalization.
#pragma once

namespace KorvelithGo {

void RegisterPersonalizationViews();

} // namespace KorvelithGo
