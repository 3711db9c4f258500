// The behaviour of messages that depends on the player's state or the stored settings.

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/storage/Settings.h"
#include "protocol/messages/FUserCreature.h"
#include "state/UserProfile.h"

#include <algorithm>

namespace KorvelithGo {

// The server gives a buff's times in milliseconds counted from the update, so they are compared
// with the time since its arrival, cut to whole seconds. With timeToActivation 2000 and timeLeft
// 5000, the buff is active at 2.0 s and still at 4.9 s (elapsed 4000), but not at 5.0 s.
bool FAvaUpdate::hasActiveBuff(BuffType type) const {
    const auto wholeSeconds = engine::TruncateToInt(engine::Time::Real() - UserProfile::avaUpdateTime);
    const std::int64_t elapsed = std::int64_t(wholeSeconds) * 1000;
    return std::ranges::any_of(buffs, [&](const Ptr<FBuff>& buff) {
        return buff->buffType == type && buff->timeToActivation <= elapsed && buff->timeLeft > elapsed;
    });
}

bool FUserInfo::IsDevMode() const {
    // The stored setting can only switch the mode off: without the flag in the user's data it has
    // no effect.
    return devMode && engine::Settings::GetInt(DevModeDisabledKey) == 0;
}

bool FUserCreature::IsBuddy() const {
    const Ptr<FBuddy>& buddy = UserProfile::avaUpdate->buddy;
    return buddy && buddy->id == id;
}

bool FUserCreature::CanDefend() const {
    return CanAttack() && !IsDamaged() && !IsBuddy();
}

bool FUserCreature::CanBeGivenAway() const {
    return !IsBuddy() && !IsFavorite() && !isArenaDefender && !permanent;
}

} // namespace KorvelithGo
