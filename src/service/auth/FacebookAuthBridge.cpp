/*
 * Wraps the phone's Facebook service as an AuthBridge. Login and refresh both end in
 * CreateFbAuthData, which copies the current access token into _result, while IsLoggedIn asks the
 * service itself.
 */
#include "service/auth/FacebookAuthBridge.h"

#include "engine/core/Future.h"
#include "phone/FacebookAuth.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

constexpr int signOutSeconds = 10;

phone::FacebookAuth& Facebook() {
    return phone::Get<phone::FacebookAuth>();
}

} // namespace

bool FacebookAuthBridge::IsLoggedIn() const {
    // Being logged in is not enough: the service must also hold an authentication token or an
    // access token.
    return Facebook().IsLoggedIn() && (Facebook().HasAuthenticationToken() || Facebook().CurrentAccessToken());
}

Routine FacebookAuthBridge::RefreshAuthToken() {
    const Future<bool> refreshed;
    Facebook().RefreshCurrentAccessToken([refreshed] { refreshed.Resolve(true); });
    // The callback carries no verdict, so the state is looked up afterwards.
    co_await refreshed;
    if (IsLoggedIn()) {
        Log::d("Already signed in with Facebook: " + Facebook().CurrentProfile());
        // A login may rest on the authentication token alone. Old credentials are then dropped,
        // and SignInSilently takes that for a missing sign-in.
        if (!CreateFbAuthData()) _result.Data = nullptr;
    }
    co_await NextFrame();
}

Routine FacebookAuthBridge::TryLogin() {
    return WaitCallback(Bind(this, &FacebookAuthBridge::StartSignIn));
}

Routine FacebookAuthBridge::SignOut() {
    Facebook().LogOut();
    _result.Clear();
    const double deadline = Time::Real() + signOutSeconds;
    // The log-out may take effect late, so this waits for it, but for ten seconds at the longest.
    co_await WaitUntil([&] { return !IsLoggedIn() || Time::Real() >= deadline; });
    if (Facebook().IsLoggedIn())
        Log::w(fmt::format("Failed to sign out from Facebook: still logged in after {} seconds", signOutSeconds));
    else
        Log::d("Signed out Facebook");
}

void FacebookAuthBridge::StartSignIn() {
    try {
        Facebook().LogInWithReadPermissions({"public_profile", "email"},
                                            Bind(this, &FacebookAuthBridge::HandleLoginFbResult));
    } catch (const std::exception& error) {
        _result.Error = error.what();
    }
}

void FacebookAuthBridge::HandleLoginFbResult(const std::optional<phone::FacebookLoginResult>& result) {
    if (!result) return Fail("Null login result");
    Log::d(fmt::format("Facebook sign-in: cancelled={}, error={}", result->cancelled, result->error));
    // The error is tested first, so a result that is both failed and cancelled counts as failed. A
    // clean result still needs a response and an access token.
    if (!result->error.empty())
        Fail(result->error);
    else if (result->cancelled)
        _result.UserCanceled = true;
    else if (result->rawResult.empty() || !CreateFbAuthData())
        Fail("Empty Response");
}

bool FacebookAuthBridge::CreateFbAuthData() {
    const std::optional<phone::FacebookAccessToken> token = Facebook().CurrentAccessToken();
    if (token) SetCredentials(token->userId, token->text);
    return token.has_value();
}

void FacebookAuthBridge::Fail(const std::string& error) {
    Log::w(error);
    _result.Error = error;
}

} // namespace KorvelithGo
