// The rating feature: the three rating tables, the menu between them, and the monthly award.
#pragma once

namespace KorvelithGo {

void RegisterRatings();

namespace Ratings {
/// Opens that rating (0 collector, 1 duels, 2 contests), after hiding the other two without a sound.
void Open(int type);
} // namespace Ratings

} // namespace KorvelithGo
