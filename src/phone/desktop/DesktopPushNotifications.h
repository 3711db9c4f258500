// Hands out a random registration id, made once and kept. No notice ever comes, unless a test raises one.
#pragma once

#include "phone/PushNotifications.h"

namespace phone {

class DesktopPushNotifications : public PushNotifications {
public:
    bool allowed = true;
    int badgeNumber = 0;

    void Initialize() override;
    void SetBadgeNumber(int number) override { badgeNumber = number; }
    bool AreAllowed() const override { return allowed; }
};

} // namespace phone
