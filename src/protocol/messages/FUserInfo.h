// The user's record.
#pragma once

#include "protocol/AvatarAppearType.h"
#include "protocol/gen/FUserInfoBase.h"

namespace KorvelithGo {

class FUserInfo final : public Gen::FUserInfoBase {
public:
    /// The stored setting that switches the developer tools off on this device, unless it is 0.
    static constexpr const char* DevModeDisabledKey = "DevModeDisabled";

    /// Defined in state/MessageState.cpp.
    bool IsDevMode() const;

    /// `info` is a packed appearance.
    static AvatarAppearType GetAvatarAppearType(int info) { return GetAvatarAppearType(info & 1, info & 6); }
    static AvatarAppearType GetAvatarAppearType(int gender, int race);
};

} // namespace KorvelithGo
