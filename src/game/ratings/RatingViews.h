// The views of the rating dialogs, the menu between them and the monthly award.
#pragma once

namespace KorvelithGo {

void RegisterRatingViews();

} // namespace KorvelithGo
