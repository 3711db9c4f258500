// Knows which identity is current, and leads from the loading screen into the game, or from one account to another.
#pragma once

#include "engine/core/Component.h"
#include "protocol/ConnectionStatus.h"
#include "service/auth/DeviceAuthBridge.h"
#include "service/auth/FacebookAuthBridge.h"
#include "service/auth/GoogleAuthBridge.h"

#include <optional>

namespace KorvelithGo {

/// Add it to the session root's object once Identifiers::Initialize has called back.
class AuthController : public Component {
public:
    static inline Ref<AuthController> i;

    void OnCreate() override;

    /// The start-up: the server's configuration, asked for until it comes, then the silent sign-in.
    Routine Init();
    /// Enters the game as the current identity, or shows why not and, where it may help, tries again. While the
    /// start-up still asks for the configuration, that signs in once it has come.
    void SignInSilentlyWithRetry();
    /// Renews a lost session without leaving the screen. When that fails, the user is led to the sign-in dialog.
    void Relogin(Action onAuth, Action onFail);

    /// Each asks the user for an identity and enters the game as its account, after a session reset; else `onError`.
    void SwitchToFacebook(Action onError);
    void SwitchToGoogle(Action onError);
    void SwitchToApple(Action onError);
    void SwitchToDevice(Action onError);

    /// Each asks the user for an identity and ties it to the present account. `onAuthUpdate` follows every outcome.
    void FacebookLink(Action onAuthUpdate);
    void GoogleLink(Action onAuthUpdate);
    void AppleLink(Action onAuthUpdate);

    /// The provider stays the current one. What follows, a session reset or the sign-in dialog, is up to `onUpdate`.
    void SignOutSocial(Action onUpdate);
    /// The sign-in dialog that cannot be closed.
    void ShowLoginScreen();
    /// Whether the sign-in dialog should have its row for the device's own account.
    bool OffersDeviceAccount() const;

    Ptr<AuthData> GetCurrentAuthData() const;

private:
    struct SilentOutcomes {
        Callback<void(Ptr<FAccount>)> onSuccess;
        Callback<void(ConnectionStatus)> onError;
        Action onNoCredentials;
    };

    Ref<AuthBridge> LoadAuthFromPrefs();
    Routine GetConfigWithRetry();
    Routine SignInSilently(SilentOutcomes outcomes);
    void HandleSilentSignInError(ConnectionStatus status);
    void EnterGame(const Ptr<FAccount>& account);

    Routine AuthenticateAndSignIn(Ref<AuthBridge> auth, Action onError);
    void OnSwitched(Ref<AuthBridge> auth, const Ptr<FAccount>& account);
    void OnSwitchRefused(AuthBridge& auth, const Ptr<FServiceError>& error);
    Routine TryLink(Ref<AuthBridge> auth, Action onAuthUpdate);
    void OnLinked(Ref<AuthBridge> auth, const FUserInfo& user);
    void OnLinkRefused(AuthBridge& auth, const FServiceError& error, Action onAuthUpdate);
    Routine TrySignOut(Action onUpdate);

    FacebookAuthBridge _facebookAuth;
    GoogleAuthBridge _googleAuth;
    std::optional<DeviceAuthBridge> _deviceAuth;
    Ref<AuthBridge> _appleAuth;
    Ref<AuthBridge> _auth;
    bool _mustSignIn = false;   // the sign-in dialog is up, and cannot be closed
    bool _awaitsConfig = false; // the start-up asks for the configuration, and signs in when it comes
};

} // namespace KorvelithGo
