/*
 * Reports each result to the receiver as one string: whether it was cancelled, a colon, then the
 * account's details if there is one.
 */
#include "phone/desktop/DesktopGoogleAuth.h"

namespace phone {

void DesktopGoogleAuth::StartSignIn() {
    using enum SimulatedIdentity::Outcome;
    _identity.Ask(engine::Bind(this, [this](SimulatedIdentity::Outcome outcome) {
        if (outcome == SignedIn)
            RefreshAuthToken();
        else
            _receiver(outcome == Cancelled ? "true:" : "false:");
    }));
}

void DesktopGoogleAuth::RefreshAuthToken() {
    const std::optional<SimulatedAccount> account = _identity.Account();
    // Id 7 with token abc gives "false:7,abc". Without an account it is "false:", the same text as
    // a failed sign-in.
    _receiver("false:" + (account ? account->profileId + "," + account->token : ""));
}

std::optional<std::string> DesktopGoogleAuth::GetGoogleAuthEmail() const {
    if (const std::optional<SimulatedAccount> account = _identity.Account()) return account->email;
    return std::nullopt;
}

} // namespace phone
