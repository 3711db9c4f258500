// The Google identity, which the phone obtains and reports as a line of text.
#pragma once

#include "service/auth/AuthBridge.h"

namespace KorvelithGo {

class GoogleAuthBridge : public AuthBridge {
public:
    GoogleAuthBridge();

    Ptr<FRegistrationInfo> FillRegistrationInfo() const override;
    Routine RefreshAuthToken() override;
    Routine TryLogin() override;
    Routine SignOut() override;

    /// The phone's answer: "CANCELLED:PROFILE,TOKEN", where the first part is "true" for a cancel.
    void GoogleAuthCallback(const std::string& data);

private:
    bool ParseAuthData(const std::string& text);
};

} // namespace KorvelithGo
