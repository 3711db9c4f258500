/*
 * Works out the duel lobby's allowance text, pack list and purchase decisions from the values
 * passed in, keeping no state.
 */
#include "game/duels/DuelRules.h"

#include "protocol/messages/ExtraPack.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/FWizardBattleInfo.h"

#include <fmt/format.h>

namespace KorvelithGo::DuelRules {

std::string FreeBattlesText(const FWizardBattleInfo& info) {
    // The extra battles raise the total: limit 3, adsExtraBattles 2 and used 2 give "3 / 5".
    const int total = info.limit + info.adsExtraBattles;
    return fmt::format("{} / {}", total - info.used, total);
}

std::vector<std::string> ListedPacks(const FShopConfig& config) {
    std::vector<std::string> names;
    // A null pack is skipped, as is one that adds no wizard battles.
    for (const auto& [name, pack] : config.extraPacks)
        if (pack && pack->wizardBattles > 0) names.push_back(name);
    return names;
}

PackPurchase ChoosePurchase(int price, int coins) {
    if (price < 0) return PackPurchase::Video;
    return coins < price ? PackPurchase::TooFewCoins : PackPurchase::Ask;
}

bool IsDuelVideoAvailable(const FRewardedVideoUpdate* videos) {
    if (!videos) return false;
    // The first option with the duel's id decides alone; 3 watched of a limit of 3 gives false.
    for (const Ptr<FRewardedVideoOption>& option : videos->options)
        if (option && option->rewardId == duelRewardId) return option->watchedToday < option->dailyLimit;
    return false;
}

} // namespace KorvelithGo::DuelRules
