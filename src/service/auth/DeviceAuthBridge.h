// The device's own identity, which needs nothing of the user and is never given up.
#pragma once

#include "service/auth/AuthBridge.h"

namespace KorvelithGo {

class DeviceAuthBridge : public AuthBridge {
public:
    DeviceAuthBridge();

    Routine RefreshAuthToken() override { co_await NextFrame(); }
    Routine TryLogin() override { co_await NextFrame(); }
    Routine SignOut() override { co_await NextFrame(); }
};

} // namespace KorvelithGo
