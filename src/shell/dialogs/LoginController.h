// The sign-in dialog: for switching to another identity, and for when the session is gone.
#pragma once

#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class AuthController;

class LoginController final : public DialogBehaviour {
public:
    /// The form that cannot be closed.
    void ShowModal();
    void Show() override;

    void StartFacebookSignIn();
    void StartGoogleSignIn();
    void StartAppleSignIn();
    void StartDeviceSignIn();
    void UpdateAuthStatus();

    Ref<Button> FbBtn, GoogleBtn, AppleBtn;
    Ref<GameObject> FbCheck, GoogleCheck, AppleCheck;
    Ref<GameObject> DeviceRow, CloseBtnRow;
    Ref<Text> Label;
    /// Shown only in the form that cannot be closed.
    std::vector<Ref<GameObject>> FullScreenObjs;

private:
    void Open(bool canClose);
    void OnShow() override;
    void SetProvidersInteractable(bool interactable);
    void StartSignIn(void (AuthController::*switchTo)(Action));

    bool _canClose = true;
};

} // namespace KorvelithGo
