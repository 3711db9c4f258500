// Each time the application comes back, looks for the deep link that ends an Apple sign-in.
#pragma once

#include "engine/core/Component.h"
#include "service/auth/AppleRestAuthBridge.h"

namespace KorvelithGo {

class AppleAuthController : public Component {
public:
    AuthBridge& GetBridge() { return _restBridge; }

    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    Routine RecoverState();
    void ReadDeepLink(const std::string& link);
    void CancelAppleAuth();

    AppleRestAuthBridge _restBridge;
    std::string _deeplinkURL; // received and not read yet
};

} // namespace KorvelithGo
