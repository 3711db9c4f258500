// The arithmetic of the duel lobby: the day's allowance and the packs on offer. Its attacker cells are the arena's
// slot list.
#pragma once

#include "protocol/Forward.h"

#include <string>
#include <vector>

namespace KorvelithGo {

namespace DuelRules {

/// The rewarded video that adds a duel.
constexpr const char* duelRewardId = "duel";

/// Duels left over the day's total, "3 / 5"; more used than allowed gives a negative first number.
std::string FreeBattlesText(const FWizardBattleInfo& info);

/// The names of the packs that add duels, in the configuration's order.
std::vector<std::string> ListedPacks(const FShopConfig& config);

enum class PackPurchase { Video, TooFewCoins, Ask };
/// A price below 0 is earned by a video; any other, 0 too, is a coin purchase, which equal coins afford.
PackPurchase ChoosePurchase(int price, int coins);

/// Whether a duel video may still be watched today; without the option, or without the update, it may not.
bool IsDuelVideoAvailable(const FRewardedVideoUpdate* videos);

} // namespace DuelRules
} // namespace KorvelithGo
