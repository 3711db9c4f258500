/*
 * Runs every sign-in as a coroutine over interchangeable AuthBridge objects. Init leads through
 * the Facebook start-up and the configuration loop to the silent sign-in, which enters the game,
 * tries again, stops at an error or shows the login screen. Switching and linking both let a
 * provider log in first, then ask the server, and replace _auth and the stored type only once the
 * server has agreed. Two flags steer this: _awaitsConfig holds the silent sign-in back, and
 * _mustSignIn marks a login screen that stays due until EnterGame. OnCreate has to run before the
 * rest, since it chooses _auth.
 */
#include "service/auth/AuthController.h"

#include "engine/core/Future.h"
#include "phone/FacebookAuth.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FAuthData.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FRegistrationInfo.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/InAppEventInfo.h"
#include "service/Identifiers.h"
#include "service/ServiceScreens.h"
#include "service/Services.h"
#include "service/auth/AppleAuthController.h"
#include "service/auth/AuthPrefs.h"
#include "service/telemetry/ClientTracking.h"
#include "service/telemetry/Funnel.h"
#include "service/telemetry/LogQueue.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

constexpr int LoginRetryDelay = 5;   // seconds
constexpr int facebookPatience = 20; // physics steps
constexpr float forcedLogSeconds = 30;

/// Exactly one of the two is present.
template <class T>
struct Answer {
    Ptr<T> value;
    Ptr<FServiceError> error;
};

/// None of the sign-in calls may succeed with nothing.
template <class T>
Future<Answer<T>> AnswerOf(Async<Ptr<T>> call) {
    // Both callbacks hold copies of this one future, so whichever fires settles the answer that
    // the caller awaits.
    const Future<Answer<T>> answer;
    call.OnFail([answer](Ptr<FServiceError> error) { answer.Resolve({.error = error}); });
    call.OnSuccess([answer](Ptr<T> value) {
        // A success with a null value becomes a RESPONSE_CODE error. Callers can therefore test
        // one field and dereference the other.
        if (value) return answer.Resolve({.value = value});
        answer.Resolve({.error = New<FServiceError>("RESPONSE_CODE", std::vector<WireValue>{int64_t{200}, nullptr})});
    });
    return answer;
}

// Of the registration info only the email is sent here, whereas TryLink passes the whole object.
Future<Answer<FAccount>> SignIn(const AuthBridge& auth) {
    return AnswerOf(
        Services::auth.SignIn(auth.GetAuthData(), Identifiers::ClientInfo(), auth.FillRegistrationInfo()->email));
}

void LogSuccess(std::string_view call, const FUserInfo& user) {
    Log::i(fmt::format("{}() success: {} / {}", call, user.nickname, user.userId));
}

void ForceLogSending() {
    if (LogQueue::i) LogQueue::i->ForceSendUntil(forcedLogSeconds);
}

/// Whether the provider's own sign-in gave credentials.
bool CheckLogin(const AuthBridge& auth) {
    const AuthResult& result = auth.GetAuthResult();
    // Data alone does not prove that this attempt went well: the Facebook bridge, for one, records
    // an error or a cancel without touching Data.
    if (result.Data && !result.HasFailed()) return true;
    Log::w(fmt::format("Auth failed: error={}, userCancelled={}", result.Error.value_or(""),
                       result.UserCanceled ? "True" : "False"));
    ForceLogSending();
    return false;
}

void ShowLoadingError(const std::string& key, bool warn) {
    if (!ServiceScreens::Get().ShowLoadingError(key, warn)) Log::w("No loading screen");
}

void HandleError(ConnectionStatus status) {
    // Indexed by the numeric value of the status, so the order must follow the enum. A status past
    // the sixth name makes at() throw.
    static constexpr std::array names = {"Success",           "ProtocolMismatch", "Error", "ServerDownForMaintenence",
                                         "TermporaryFailure", "AuthExpired"};
    Log::d(fmt::format("ConnectionStatus: {}", names.at(size_t(status))));
    if (status == ConnectionStatus::ProtocolMismatch)
        return ShowLoadingError("key.error.protocol_version_mismatch", false);
    if (status == ConnectionStatus::ServerDownForMaintenence)
        return ShowLoadingError("key.ServiceException.Cause.SERVER_MAINTENANCE", false);

    ForceLogSending();
    // Whatever is not a temporary failure reads as a lost connection, AuthExpired included, which
    // is why HandleSilentSignInError picks that one out before it calls this.
    const bool temporary = status == ConnectionStatus::TermporaryFailure;
    ShowLoadingError(temporary ? "key.error.signIn.temporaryFailure" : "key.error.no_connection", temporary);
}

void OnFbInitComplete() {
    phone::Get<phone::FacebookAuth>().ActivateApp();
}

} // namespace

void AuthController::OnCreate() {
    // The device bridge built below reads the device id in its constructor, so the identifiers
    // have to be there first.
    if (!Identifiers::IsInitialized()) throw std::logic_error("Identifiers should be already initialized");
    _appleAuth = Object().Add<AppleAuthController>().GetBridge();
    _deviceAuth.emplace();
    // Needs the Apple and device bridges in place: the stored type may select either, and the
    // device bridge is dereferenced as the fallback.
    _auth = LoadAuthFromPrefs();
    i = this;
}

Ref<AuthBridge> AuthController::LoadAuthFromPrefs() {
    const AuthType type = AuthPrefs::GetCurrentAuthType();
    Log::i(fmt::format("Loaded AuthType from prefs: {}", type));
    switch (type) {
    case AuthType::GOOGLE: return _googleAuth;
    case AuthType::FACEBOOK: return _facebookAuth;
    case AuthType::APPLE:
    case AuthType::APPLE_NATIVE: return _appleAuth;
    case AuthType::DEVICE: break;
    }
    return *_deviceAuth;
}

Ptr<AuthData> AuthController::GetCurrentAuthData() const {
    return _auth->GetAuthData();
}

Routine AuthController::Init() {
    auto& facebook = phone::Get<phone::FacebookAuth>();
    if (facebook.IsInitialized()) {
        OnFbInitComplete();
    } else {
        Funnel::Fire(FunnelEvent::F_02_INIT_FACEBOOK);
        facebook.Init(OnFbInitComplete);
    }
    // Waits for Facebook for at most 20 physics steps and leaves as soon as it is ready. After
    // that the start-up goes on without it, and OnFbInitComplete runs whenever the callback comes.
    for (int steps = 0; steps < facebookPatience && !facebook.IsInitialized(); ++steps)
        co_await WaitForPhysicsStep();

    Funnel::Fire(FunnelEvent::F_03_GET_CONFIG);
    StartRoutine(GetConfigWithRetry());
    Log::d("AuthController.Init() done");
}

Routine AuthController::GetConfigWithRetry() {
    // From here until a configuration arrives, SignInSilentlyWithRetry returns at once, so a call
    // from elsewhere cannot overtake this loop. Its wish is not lost, because the loop ends with a
    // sign-in of its own.
    _awaitsConfig = true;
    while (true) {
        const Answer<FConfig> config =
            co_await AnswerOf(Services::auth.GetConfig(ToString(LocalizationManager::CurrentLanguage())));
        if (config.value) {
            Guarded([&] { config.value->Handle(); });
            break;
        }
        // Each error, whatever its status, is shown and followed by a new request five seconds
        // later. Even a protocol mismatch does not end this loop, unlike the retries of the silent
        // sign-in.
        HandleError(config.error->GetConnectionStatus());
        co_await WaitForSeconds(LoginRetryDelay);
    }
    // Must be cleared before the sign-in below, whose first check would otherwise turn it away.
    _awaitsConfig = false;
    Funnel::Fire(FunnelEvent::F_04_REFRESH_AUTH_TOKEN);
    SignInSilentlyWithRetry();
}

void AuthController::SignInSilentlyWithRetry() {
    // Signed in without the server's configuration, the game would run on zeros.
    if (_awaitsConfig) return Log::d("The sign-in waits for the configuration");
    StartRoutine(SignInSilently({.onSuccess = Bind(this, &AuthController::EnterGame),
                                 .onError = Bind(this, &AuthController::HandleSilentSignInError)}));
}

void AuthController::Relogin(Action onAuth, Action onFail) {
    const auto onSuccess = [onAuth] {
        Log::d("Relogin done");
        onAuth();
    };
    const auto onError = [this, onFail] {
        onFail();
        ServiceScreens::Get().ShowMessage(Localized("key.error.no_connection"),
                                          Bind(this, &AuthController::ShowLoginScreen));
    };
    // Without credentials onFail is enough, because SignInSilently then shows the login screen
    // itself. After a server error the user first gets a message, and closing it leads to that
    // screen.
    StartRoutine(SignInSilently({.onSuccess = onSuccess, .onError = Bind(this, onError), .onNoCredentials = onFail}));
}

Routine AuthController::SignInSilently(SilentOutcomes outcomes) {
    // The refresh comes before the check because it can set or drop the data: the Facebook bridge
    // rebuilds it from the current access token.
    co_await _auth->RefreshAuthToken();
    if (!_auth->GetAuthData()) {
        outcomes.onNoCredentials();
        ShowLoginScreen();
        co_return;
    }

    // Copied before the wait, so that both funnel events name the same provider even if _auth is
    // replaced meanwhile.
    const AuthType type = _auth->GetAuthType();
    Funnel::FireWithAuth(FunnelEvent::F_05_CHECK_AUTH_ON_SERVER, type);
    const Answer<FAccount> account = co_await SignIn(*_auth);
    if (account.error) co_return outcomes.onError(account.error->GetConnectionStatus());

    // The account is handled before onSuccess is told, so EnterGame and the callbacks of Relogin
    // run with it already applied.
    account.value->Handle();
    LogSuccess("SignIn", *account.value->user);
    Funnel::FireWithAuth(
        account.value->createdJustNow ? FunnelEvent::F_06_ACCOUNT_CREATED : FunnelEvent::F_06_ACCOUNT_EXISTS, type);
    outcomes.onSuccess(account.value);
}

void AuthController::HandleSilentSignInError(ConnectionStatus status) {
    // An expired sign-in would fail again on each retry, so the provider is signed out and the
    // user has to choose anew.
    if (status == ConnectionStatus::AuthExpired) return SignOutSocial(Bind(this, &AuthController::ShowLoginScreen));
    HandleError(status);
    // A retry cannot cure a wrong protocol version or a closed server, so the loading error stays.
    // Other failures are tried again after five seconds, for as long as they last.
    if (status != ConnectionStatus::ProtocolMismatch && status != ConnectionStatus::ServerDownForMaintenence)
        After(LoginRetryDelay, Bind(this, &AuthController::SignInSilentlyWithRetry));
}

void AuthController::EnterGame(const Ptr<FAccount>& account) {
    _mustSignIn = false;
    // A negative value stands for an account without an avatar: -1 leads to the avatar screen, 0
    // already to the world. The first-start event is therefore sent for each entry without an
    // avatar, not just for new accounts.
    if (account->user->avatarAppearanceDetails >= 0) return ServiceScreens::Get().ShowWorldScreen();

    Funnel::Fire(FunnelEvent::F_07_AVATAR_SCREEN);
    const auto firstStart = New<InAppEventInfo>();
    firstStart->eventType = InAppEventType::APP_FIRST_START;
    firstStart->userId = account->user->userId;
    EventBus::IN_APP_EVENT.Dispatch(firstStart);
    ServiceScreens::Get().ShowAvatarScreen();
}

void AuthController::SwitchToFacebook(Action onError) {
    StartRoutine(AuthenticateAndSignIn(_facebookAuth, std::move(onError)));
}

void AuthController::SwitchToGoogle(Action onError) {
    StartRoutine(AuthenticateAndSignIn(_googleAuth, std::move(onError)));
}

void AuthController::SwitchToApple(Action onError) {
    StartRoutine(AuthenticateAndSignIn(_appleAuth, std::move(onError)));
}

void AuthController::SwitchToDevice(Action onError) {
    StartRoutine(AuthenticateAndSignIn(*_deviceAuth, std::move(onError)));
}

Routine AuthController::AuthenticateAndSignIn(Ref<AuthBridge> auth, Action onError) {
    // Choosing the provider that is already in use changes nothing, and onError hands control back
    // to the caller. While the login screen is mandatory the same choice has to go through, as it
    // is the way back into the game.
    if (auth == _auth && auth->IsLoggedIn() && !_mustSignIn) co_return onError();
    co_await auth->TryLogin();
    if (!CheckLogin(*auth)) co_return onError();

    ClientTracking::TrySingIn(Identifiers::ClientInfo(), auth->GetAuthData()).Fire();
    const Answer<FAccount> account = co_await SignIn(*auth);
    // On success onError is not called, since EnterGame moves on to another screen.
    if (account.value) co_return OnSwitched(auth, account.value);
    OnSwitchRefused(*auth, account.error);
    onError();
}

void AuthController::OnSwitched(Ref<AuthBridge> auth, const Ptr<FAccount>& account) {
    LogSuccess("SignIn", *account->user);
    ClientTracking::ServerAuthSuccess(account->user->userId).Fire();
    AuthPrefs::SetCurrentAuthType(auth->GetAuthType());
    // The old provider is signed out while _auth still refers to it. If the user signed in again
    // with the same provider this is skipped, because it would end the login just gained.
    if (_auth != auth && _auth->IsLoggedIn()) StartRoutine(_auth->SignOut());
    _auth = auth;

    ServiceScreens::Get().ClearContext();
    // Handled after the context is cleared, so that what the new account brings is not swept away
    // with the old one's state.
    account->Handle();
    EnterGame(account);
}

void AuthController::OnSwitchRefused(AuthBridge& auth, const Ptr<FServiceError>& error) {
    Log::w(fmt::format("Server Auth error: {}: {}", error->cause, CallArguments{error->args}.ToString()));
    // _auth is left as it was. Only the refused provider is signed out, so it does not stay logged
    // in with an identity the server rejected.
    if (auth.IsLoggedIn()) StartRoutine(auth.SignOut());
    ForceLogSending();
    ClientTracking::ServerAuthFail(error).Fire();
    ServiceScreens::Get().ShowErrorNotice(error->GetLocalizedMessage());
}

void AuthController::FacebookLink(Action onAuthUpdate) {
    StartRoutine(TryLink(_facebookAuth, std::move(onAuthUpdate)));
}

void AuthController::GoogleLink(Action onAuthUpdate) {
    StartRoutine(TryLink(_googleAuth, std::move(onAuthUpdate)));
}

void AuthController::AppleLink(Action onAuthUpdate) {
    StartRoutine(TryLink(_appleAuth, std::move(onAuthUpdate)));
}

Routine AuthController::TryLink(Ref<AuthBridge> auth, Action onAuthUpdate) {
    co_await WaitForSeconds(0.1);
    // The current provider is already tied to this account, so there is nothing to link and the
    // caller just gets its update.
    if (auth == _auth) co_return onAuthUpdate();
    co_await auth->TryLogin();
    if (!CheckLogin(*auth)) co_return onAuthUpdate();

    ClientTracking::LinkTo(Identifiers::ClientInfo(), auth->GetAuthData()).Fire();
    const Answer<FAuthData> link = co_await AnswerOf(
        Services::auth.LinkTo(auth->GetAuthData(), Identifiers::ClientInfo(), auth->FillRegistrationInfo(), false));
    if (link.error) co_return OnLinkRefused(*auth, *link.error, onAuthUpdate);
    OnLinked(auth, *link.value->info);
    onAuthUpdate();
}

void AuthController::OnLinked(Ref<AuthBridge> auth, const FUserInfo& user) {
    LogSuccess("LinkTo", user);
    ClientTracking::ServerAuthSuccess(user.userId).Fire();
    AuthPrefs::SetCurrentAuthType(auth->GetAuthType());
    // This and the type check below concern the previous provider, so both must come before _auth
    // is replaced.
    StartRoutine(_auth->SignOut());
    // The device's account now belongs to the linked provider as well. With the id gone,
    // OffersDeviceAccount no longer offers it as a separate account.
    if (_auth->GetAuthType() == AuthType::DEVICE) UserProfile::deviceUserId.reset();
    _auth = auth;
}

void AuthController::OnLinkRefused(AuthBridge& auth, const FServiceError& error, Action onAuthUpdate) {
    Log::w("Can't link social network to user: " + error.cause);
    StartRoutine(auth.SignOut());
    // Here onAuthUpdate goes to the message instead of being called at once. The other errors show
    // a notice and call it directly, so it must not be called again after this branch.
    if (error.cause == "ACCOUNT_ALREADY_USED")
        return ServiceScreens::Get().ShowMessage(Localized("key.ServiceException.Cause.ACCOUNT_ALREADY_USED"),
                                                 onAuthUpdate);
    ServiceScreens::Get().ShowErrorNotice(error.GetLocalizedMessage());
    onAuthUpdate();
}

void AuthController::SignOutSocial(Action onUpdate) {
    ClientTracking::SignOut().Fire();
    StartRoutine(TrySignOut(std::move(onUpdate)));
}

Routine AuthController::TrySignOut(Action onUpdate) {
    // The local reference keeps the same bridge across the wait, so the log names the provider
    // that was signed out even if _auth has changed by then.
    if (const Ref<AuthBridge> auth = _auth; auth->IsLoggedIn()) {
        co_await auth->SignOut();
        Log::i(fmt::format("Signed out from {}", auth->GetAuthType()));
    }
    // Reached with or without a sign-out, so onUpdate does not run within the caller's own frame.
    co_await NextFrame();
    onUpdate();
}

void AuthController::ShowLoginScreen() {
    // Stays set until EnterGame, and lets AuthenticateAndSignIn accept the current provider again.
    _mustSignIn = true;
    ServiceScreens::Get().ShowLoginScreen();
}

bool AuthController::OffersDeviceAccount() const {
    // A device user held at the mandatory login screen needs this row to get back in, even when no
    // device account id is known.
    if (_mustSignIn && _auth->GetAuthType() == AuthType::DEVICE) return true;
    // With device account 7 and current user 9 the row is offered. With 7 and 7, or with no id
    // known, it is not.
    return UserProfile::deviceUserId && UserProfile::deviceUserId != UserProfile::UserId();
}

} // namespace KorvelithGo
