/*
 * Turns the outcome of the simulated sign-in sheet into the result that the login callback
 * expects, and reads the current token from the account that the identity holds.
 */
#include "phone/desktop/DesktopFacebookAuth.h"

namespace phone {

void DesktopFacebookAuth::Init(engine::Action onComplete) {
    _initialized = true;
    onComplete();
}

void DesktopFacebookAuth::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback onResult) {
    using enum SimulatedIdentity::Outcome;
    permissionsAsked = std::move(permissions);
    // Cancelling sets only the flag, failing only the error text, and signing in only the token.
    // The account is read for SignedIn alone, as value() needs one to be there.
    _identity.Ask(engine::Bind(this, [this, onResult](SimulatedIdentity::Outcome outcome) {
        onResult(FacebookLoginResult{.cancelled = outcome == Cancelled,
                                     .error = outcome == Failed ? "Simulated failure" : "",
                                     .rawResult = outcome == SignedIn ? _identity.Account().value().token : ""});
    }));
}

std::optional<FacebookAccessToken> DesktopFacebookAuth::CurrentAccessToken() const {
    if (const auto account = _identity.Account()) return FacebookAccessToken{account->profileId, account->token};
    return std::nullopt;
}

} // namespace phone
