// The views of the video offers and of their results.
#pragma once

namespace KorvelithGo {

void RegisterVideoViews();

} // namespace KorvelithGo
