// Google's sign-in, simulated with a sheet.
#pragma once

#include "phone/IGoogleAuth.h"
#include "phone/desktop/SimulatedIdentity.h"

namespace phone {

// Init has to come before StartSignIn and RefreshAuthToken: both answer through _receiver, which
// is empty until then. Signing out sends the receiver nothing.
class DesktopGoogleAuth : public IGoogleAuth {
public:
    void Init(engine::Callback<void(const std::string&)> receiver) override { _receiver = std::move(receiver); }
    void StartSignIn() override;
    void RefreshAuthToken() override;
    void SignOut() override { _identity.SignOut(); }
    std::optional<std::string> GetGoogleAuthEmail() const override;

private:
    SimulatedIdentity _identity{"Google"};
    engine::Callback<void(const std::string&)> _receiver;
};

} // namespace phone
