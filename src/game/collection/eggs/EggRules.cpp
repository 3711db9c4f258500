/*
 * Turns egg and incubator messages into the small values the views draw from: a picture number, a
 * fill fraction, overlay flags, a sort order and a text. Apart from the video offer, which reads
 * the shared UserProfile, the functions work from their arguments alone. Both overlay functions
 * end in the same ByKind table, so an egg and a chooser tile show the same rim for the same
 * incubator type.
 */
#include "game/collection/eggs/EggRules.h"

#include "game/videos/Reward.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "state/UserProfile.h"

#include <algorithm>
#include <cmath>

namespace KorvelithGo {

int EggPicture(ItemType type) {
    switch (type) {
    case ItemType::EGG_KM_2: return 1;
    case ItemType::EGG_KM_5: return 2;
    case ItemType::EGG_KM_10: return 3;
    case ItemType::EGG_KM_0: return 4;
    default: return 0;
    }
}

float EggFill(const FEgg& egg) {
    // Written as a negated comparison so that a NaN total takes this exit too, along with zero and
    // negative ones.
    if (!(egg.totalDistance > 0)) return 1;
    const float fill = egg.passedDistance / egg.totalDistance;
    // 2.5 of 10 gives 0.25, and 12 of 10 is held at 1. A quotient that is not finite counts as no
    // progress.
    return std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0;
}

namespace {

IncubatorOverlays ByKind(std::optional<ItemType> type) {
    // A missing type is treated as INCUBATOR_1, which has no case of its own and so gets the
    // common rim.
    switch (type.value_or(ItemType::INCUBATOR_1)) {
    case ItemType::INCUBATOR_10: return {.ten = true};
    case ItemType::INCUBATOR_20: return {.twenty = true};
    case ItemType::INCUBATOR_50: return {.fifty = true};
    default: return {.common = true};
    }
}

} // namespace

IncubatorOverlays EggOverlays(bool isHatching, bool hasIncubator, bool isEggForRoost,
                              std::optional<ItemType> incubatorType) {
    // A hatching egg without an incubator falls through to the line below and gets no overlay at
    // all; one that is not hatching gets the common one.
    if (isHatching && !isEggForRoost && hasIncubator) return ByKind(incubatorType);
    return {.common = !isHatching, .dragon = isHatching && isEggForRoost && hasIncubator};
}

IncubatorOverlays IncubatorTileOverlays(bool isRoost, std::optional<ItemType> incubatorType) {
    if (isRoost) return {.dragon = true};
    return ByKind(incubatorType);
}

bool IsFree(const FIncubator& incubator) {
    return !incubator.eggId || incubator.eggId->empty();
}

void SortIncubators(std::vector<Ptr<FIncubator>>& incubators) {
    // A free incubator's id is null or empty, and both sort as the empty text, first.
    std::ranges::sort(incubators, [](const Ptr<FIncubator>& a, const Ptr<FIncubator>& b) {
        const std::string& ea = a->eggId ? *a->eggId : "";
        const std::string& eb = b->eggId ? *b->eggId : "";
        // Both comparisons are strict, as the sort requires: two incubators with equal ids and
        // equal uses must count as equivalent.
        if (ea == eb) return a->usagesLeft > b->usagesLeft;
        return ea < eb;
    });
}

std::string UsagesText(int usagesLeft) {
    return usagesLeft > 100000 ? "∞" : std::to_string(usagesLeft);
}

Ptr<FRewardedVideoOption> IncubatorVideoOffer(const FEgg& egg) {
    const Ptr<FRewardedVideoUpdate>& videos = UserProfile::avaUpdate->rewardedVideoUpdate;
    if (!videos || !egg.isHatching) return nullptr;
    // The first option with the incubator reward decides. Once its daily limit is reached the
    // answer is null, and later options are not looked at.
    for (const Ptr<FRewardedVideoOption>& option : videos->options)
        if (option->rewardId == Reward::INCUBATOR) return option->watchedToday < option->dailyLimit ? option : nullptr;
    return nullptr;
}

} // namespace KorvelithGo
