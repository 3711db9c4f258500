// The plain rules of drawing eggs and incubators: which picture, how full, which overlays, in which order.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

/// Which of the four egg pictures (1 to 4) stands for the type, or 0 for none of them.
int EggPicture(ItemType type);
/// How far along the egg is, 0 to 1. An egg with no distance to go is drawn full, and nothing is divided by zero.
float EggFill(const FEgg& egg);

/// Which incubator overlays show, in the order common, 10, 20, 50, dragon.
struct IncubatorOverlays {
    bool common = false, ten = false, twenty = false, fifty = false, dragon = false;
    bool operator==(const IncubatorOverlays&) const = default;
};
/// The table of the egg tile and the details.
IncubatorOverlays EggOverlays(bool isHatching, bool hasIncubator, bool isEggForRoost,
                              std::optional<ItemType> incubatorType);
/// The chooser tile's own: a roost's incubator shows only the dragon.
IncubatorOverlays IncubatorTileOverlays(bool isRoost, std::optional<ItemType> incubatorType);

/// Free incubators first, each kind by uses left, larger first; busy ones by their egg's id. In place.
void SortIncubators(std::vector<Ptr<FIncubator>>& incubators);
/// "∞" above 100000 uses.
std::string UsagesText(int usagesLeft);
bool IsFree(const FIncubator& incubator);

/// The incubator video's option while it can still be watched today, for a hatching egg; else none.
Ptr<FRewardedVideoOption> IncubatorVideoOffer(const FEgg& egg);

} // namespace KorvelithGo
