// Facebook's sign-in, simulated with a sheet.
#pragma once

#include "phone/FacebookAuth.h"
#include "phone/desktop/SimulatedIdentity.h"

namespace phone {

// Login state, token and profile name all come from the one account in _identity, so signing out
// there ends them together.
class DesktopFacebookAuth : public FacebookAuth {
public:
    int activations = 0;
    // The latest request only: each login replaces the list.
    std::vector<std::string> permissionsAsked;

    void Init(engine::Action onComplete) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { ++activations; }

    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback onResult) override;
    // Completes within the call and changes nothing, as the token is read from the account
    // whenever it is asked for.
    void RefreshCurrentAccessToken(engine::Action onDone) override { onDone(); }
    void LogOut() override { _identity.SignOut(); }

    bool IsLoggedIn() const override { return _identity.Account().has_value(); }
    bool HasAuthenticationToken() const override { return IsLoggedIn(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
    // While signed out, a default account stands in, so the call still returns a name.
    std::string CurrentProfile() const override { return _identity.Account().value_or(SimulatedAccount{}).name; }

private:
    SimulatedIdentity _identity{"Facebook"};
    bool _initialized = false;
};

} // namespace phone
