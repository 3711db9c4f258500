// The arithmetic of the duel lobby: the day's allowance, the packs on offer, and the six attacker cells.
#pragma once

#include "protocol/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace KorvelithGo {

namespace DuelRules {

/// The lobby always shows six cells; more offered attackers add no empty one.
constexpr int attackerCells = 6;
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

/// One entry a cell: every offered creature in the server's order, then empty cells up to six.
using AttackerSlots = std::vector<std::optional<std::string>>;
AttackerSlots FillAttackerSlots(const std::vector<std::string>& offered);
/// The filled cells, in cell order: what the Go button sends.
std::vector<std::string> ChosenAttackers(const AttackerSlots& slots);

} // namespace DuelRules
} // namespace KorvelithGo
