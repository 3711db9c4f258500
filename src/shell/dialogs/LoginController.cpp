/*
 * Runs one dialog in two forms, told apart by `_canClose`. Show and ShowModal both go through
 * Open, and OnShow dresses the dialog for the chosen form. The four sign-in methods share
 * StartSignIn, which locks the provider buttons and gives AuthController UpdateAuthStatus as the
 * callback that unlocks them.
 */
#include "shell/dialogs/LoginController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "service/auth/AuthController.h"
#include "service/auth/AuthPrefs.h"
#include "shell/GameContext.h"
#include "shell/boot/LoadingScreen.h"
#include "state/LocalizationManager.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

void LoginController::ShowModal() {
    Open(false);
}

void LoginController::Show() {
    Open(true);
}

void LoginController::Open(bool canClose) {
    // A session may be lost while the closable form is open, which must then lose its close button.
    const bool changesForm = IsActive() && canClose != _canClose;
    // Set after the comparison above, which needs the old form, and before the showing, whose
    // OnShow reads the new one.
    _canClose = canClose;
    // Named with its class because a plain Show would come back to Open without end. It reaches
    // OnShow only when the dialog was closed, hence the extra call below for an open one that
    // changes form.
    DialogBehaviour::Show();
    if (changesForm) OnShow();
}

void LoginController::OnShow() {
    UpdateAuthStatus();
    if (LoadingScreen* loading = GameContext::i->LoadingScreen()) loading->Reset();

    DeviceRow->SetActive(GameContext::i->auth->OffersDeviceAccount());
    CloseBtnRow->SetActive(_canClose);
    Label->SetText(Localized(_canClose ? "auth.login.label.switch" : "auth.login.label.expired"));
    for (const Ref<GameObject>& object : FullScreenObjs)
        object->SetActive(!_canClose);

    // Both Apple types share one tick. A type that matches none of these leaves all three off.
    const AuthType current = AuthPrefs::GetCurrentAuthType();
    FbCheck->SetActive(current == AuthType::FACEBOOK);
    GoogleCheck->SetActive(current == AuthType::GOOGLE);
    AppleCheck->SetActive(current == AuthType::APPLE || current == AuthType::APPLE_NATIVE);
}

void LoginController::UpdateAuthStatus() {
    SetProvidersInteractable(true);
    TimeHelper::OnAuth();
}

void LoginController::StartFacebookSignIn() {
    StartSignIn(&AuthController::SwitchToFacebook);
}

void LoginController::StartGoogleSignIn() {
    StartSignIn(&AuthController::SwitchToGoogle);
}

void LoginController::StartAppleSignIn() {
    StartSignIn(&AuthController::SwitchToApple);
}

void LoginController::StartDeviceSignIn() {
    StartSignIn(&AuthController::SwitchToDevice);
}

// Takes the method to call as a pointer, so the four starters differ in nothing else. The buttons
// are locked first, because the callback unlocks them.
void LoginController::StartSignIn(void (AuthController::*switchTo)(Action)) {
    SetProvidersInteractable(false);
    (*GameContext::i->auth.*switchTo)(Bind(this, &LoginController::UpdateAuthStatus));
}

void LoginController::SetProvidersInteractable(bool interactable) {
    for (const Ref<Button>& button : {FbBtn, GoogleBtn, AppleBtn})
        button->SetInteractable(interactable);
}

} // namespace KorvelithGo
