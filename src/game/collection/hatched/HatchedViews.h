// The view of the hatched-egg panel and its show.
#pragma once

namespace KorvelithGo {

void RegisterHatchedViews();

} // namespace KorvelithGo
