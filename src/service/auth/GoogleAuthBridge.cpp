/*
 * Wraps the phone's Google service as an AuthBridge. Refresh and login only start a request; the
 * answer to either arrives as text in GoogleAuthCallback, which turns it into credentials, a
 * cancel or an error in _result.
 */
#include "service/auth/GoogleAuthBridge.h"

#include "engine/format/Strings.h"
#include "phone/IGoogleAuth.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FRegistrationInfo.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

phone::IGoogleAuth& Google() {
    return phone::Get<phone::IGoogleAuth>();
}

} // namespace

GoogleAuthBridge::GoogleAuthBridge() : AuthBridge(AuthType::GOOGLE) {
    // Registered once, here, so the later requests pass no callback of their own.
    Google().Init(Bind(this, &GoogleAuthBridge::GoogleAuthCallback));
}

Ptr<FRegistrationInfo> GoogleAuthBridge::FillRegistrationInfo() const {
    Ptr<FRegistrationInfo> info = AuthBridge::FillRegistrationInfo();
    info->email = Google().GetGoogleAuthEmail().value_or("");
    return info;
}

Routine GoogleAuthBridge::RefreshAuthToken() {
    return WaitCallback([] { Google().RefreshAuthToken(); });
}

Routine GoogleAuthBridge::TryLogin() {
    return WaitCallback([] { Google().StartSignIn(); });
}

Routine GoogleAuthBridge::SignOut() {
    Google().SignOut();
    _result.Clear();
    Log::i("Client signed out from Google");
    co_await NextFrame();
}

void GoogleAuthBridge::GoogleAuthCallback(const std::string& data) {
    // Without a comma there is no telling the token from the rest.
    const size_t comma = data.find(',');
    // Logs only what precedes the comma, which keeps the token out of the log. Without a comma it
    // stops after the colon, and without a colon npos + 1 wraps to 0 and nothing is logged.
    Log::d("GoogleAuthCallback: " + data.substr(0, comma != std::string::npos ? comma : data.find(':') + 1));

    const size_t colon = data.find(':');
    if (data.starts_with("true:"))
        _result.UserCanceled = true;
    else if (ParseAuthData(colon == std::string::npos ? data : data.substr(colon + 1)))
        Log::d("Client authorized with Google: " + _result.Data->profileId);
    else
        _result.Error = "Wrong auth data";
}

bool GoogleAuthBridge::ParseAuthData(const std::string& text) {
    if (text.empty()) return false;
    const std::vector<std::string> parts = strings::Split(text, ",");
    // A token that itself contained a comma would make three parts and be refused.
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
        Log::w("Wrong Google auth data: ");
        return false;
    }
    SetCredentials(parts[0], parts[1]);
    return true;
}

} // namespace KorvelithGo
