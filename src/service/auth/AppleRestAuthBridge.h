// The Apple identity, by a web page: Apple posts its answer to the game server, which sends it on as a deep link.
#pragma once

#include "service/auth/AuthBridge.h"

namespace KorvelithGo {

class AppleRestAuthBridge : public AuthBridge {
public:
    AppleRestAuthBridge() : AuthBridge(AuthType::APPLE) {}

    Routine RefreshAuthToken() override;
    Routine TryLogin() override;
    Routine SignOut() override;

    /// Both do nothing unless a sign-in is pending. A value that the link lacked is empty.
    void AppleCallback(const std::string& profileId, const std::string& profileToken, const std::string& state,
                       const std::string& error);
    void TryFinish(const std::string& cause);

private:
    void OpenURL();
    bool IsPending() const { return _state && _result.KeepWaiting(); }

    std::optional<std::string> _state; // sent to the page and expected back, so that no other link can sign us in
};

} // namespace KorvelithGo
