/*
 * Answers questions about the player's state, with times on the server's clock, and fills bag
 * items.
 */
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FUserInfo.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

bool FAvaUpdate::CanUseRangeExtender() const {
    return TimeHelper::CurrentServerTime() > rangeExtenderCooldownTill;
}

float FAvaUpdate::GetRangeExtenderCooldownSecondsLeft() const {
    // Milliseconds become seconds, plus one: 2500 ms left gives 3.5. The value is not clamped, so
    // it can be negative once the cooldown is long over.
    return float(double(rangeExtenderCooldownTill) - double(TimeHelper::CurrentServerTime())) / 1000 + 1;
}

AvatarAppearType FUserInfo::GetAvatarAppearType(int gender, int race) {
    using enum AvatarAppearType;
    // Race 0 is the mage and any other number the assassin; likewise any gender but 0 is female.
    if (race == 0) return gender != 0 ? MageFemale : MageMale;
    return gender != 0 ? AssasinFemale : AssasinMale;
}

FBagItem::FBagItem(ItemType item, int quantity, bool isRemovable, bool isStack) {
    type = item;
    count = quantity;
    removable = isRemovable;
    stack = isStack;
}

int FRewardedVideoOption::WatchedTodayByReference(const std::string& reference) const {
    return int(referenceToWatchedToday.ValueOr(reference, 0));
}

int FRewardedVideoOption::ExpirationByReference(const std::string& reference) const {
    // A reference without its own time falls back on that of the whole option, whereas the watched
    // count falls back on 0.
    return referenceToRefreshTimeLeft.ValueOr(reference, refreshTimeLeft);
}

} // namespace KorvelithGo
