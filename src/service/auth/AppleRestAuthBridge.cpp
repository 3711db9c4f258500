#include "service/auth/AppleRestAuthBridge.h"

#include "engine/format/Crypto.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Settings.h"
#include "phone/Browser.h"
#include "protocol/messages/FConfig.h"
#include "state/Options.h"
#include "state/UserProfile.h"
#include "util/BuildSettings.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

constexpr auto ProfileIdPrefsKey = "AppleProfileId";
constexpr auto ProfileTokenPrefsKey = "AppleProfileToken";

std::string AuthUrl() {
    const std::string_view origin = BuildSettings::appleSignInOrigin;
    return fmt::format("{}/auth/authorize", origin.empty() ? Options::PortalHost() : origin);
}

/// Earlier builds kept the token in the plain settings.
void MoveTokenToCredentials() {
    if (!Settings::HasKey(ProfileTokenPrefsKey)) return;
    Credentials::Set(ProfileTokenPrefsKey, Settings::GetString(ProfileTokenPrefsKey));
    Settings::DeleteKey(ProfileTokenPrefsKey);
    Settings::Save();
}

} // namespace

Routine AppleRestAuthBridge::RefreshAuthToken() {
    MoveTokenToCredentials();
    const std::string profileId = Settings::GetString(ProfileIdPrefsKey);
    const std::string token = Credentials::Get(ProfileTokenPrefsKey).value_or("");
    if (!profileId.empty() && !token.empty()) SetCredentials(profileId, token);
    co_await NextFrame();
}

Routine AppleRestAuthBridge::TryLogin() {
    return WaitCallback(Bind(this, &AppleRestAuthBridge::OpenURL));
}

Routine AppleRestAuthBridge::SignOut() {
    Credentials::Delete(ProfileTokenPrefsKey);
    Settings::DeleteKey(ProfileIdPrefsKey);
    Settings::DeleteKey(ProfileTokenPrefsKey);
    Settings::Save();
    if (!IsPending()) _state.reset(); // or the cleared result would make the last attempt look pending again
    _result.Clear();
    co_await NextFrame();
}

void AppleRestAuthBridge::OpenURL() {
    _state = crypto::RandomUuid();
    phone::Get<phone::Browser>().OpenCustomTab(
        fmt::format("{}?response_type=code%20id_token&response_mode=form_post"
                    "&client_id={}.signInWithApple&scope=name%20email&state={}&redirect_uri={}",
                    AuthUrl(), BuildSettings::applicationId, *_state, UserProfile::config->signInWithAppleRedirectUrl));
}

void AppleRestAuthBridge::AppleCallback(const std::string& profileId, const std::string& profileToken,
                                        const std::string& state, const std::string& error) {
    Log::d(fmt::format("Got AppleCallback with {} {} {}", profileId, state, error));
    if (!IsPending()) return;
    if (!error.empty()) return TryFinish("Error: " + error);
    if (state != *_state) return TryFinish(fmt::format("Wrong state: expected {} but was {}", *_state, state));
    if (profileId.empty() || profileToken.empty()) return TryFinish("Error: empty profileId or profileToken");

    SetCredentials(profileId, profileToken);
    Credentials::Set(ProfileTokenPrefsKey, profileToken);
    Settings::DeleteKey(ProfileTokenPrefsKey);
    Settings::SetString(ProfileIdPrefsKey, profileId);
    Settings::Save();
}

void AppleRestAuthBridge::TryFinish(const std::string& cause) {
    if (!IsPending()) return;
    _result.Error = cause;
    _result.UserCanceled = true;
    Log::w(cause);
}

} // namespace KorvelithGo
