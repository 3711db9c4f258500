// The Facebook identity. The phone's sign-in service holds the signed-in state; the result only mirrors it.
#pragma once

#include "service/auth/AuthBridge.h"

namespace phone {
struct FacebookLoginResult;
}

namespace KorvelithGo {

class FacebookAuthBridge : public AuthBridge {
public:
    FacebookAuthBridge() : AuthBridge(AuthType::FACEBOOK) {}

    bool IsLoggedIn() const override;
    Routine RefreshAuthToken() override;
    Routine TryLogin() override;
    Routine SignOut() override;

    void HandleLoginFbResult(const std::optional<phone::FacebookLoginResult>& result);

private:
    void StartSignIn();
    /// False when the service has no access token.
    bool CreateFbAuthData();
    void Fail(const std::string& error);
};

} // namespace KorvelithGo
