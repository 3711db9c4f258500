#include "shell/boot/ShellScreens.h"

#include "shell/GameContext.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/dialogs/EulaDialog.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/LoginController.h"
#include "shell/dialogs/ToastDialog.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// Without a registered screen (the shell tested alone), sign-in ends on the loading screen. Like
// the switch to a world that is not loaded yet, it hides that screen and shows it again on top, so that its error line
// goes.
bool StaysOnLoadingScreen(ClientScreen next) {
    if (Prefabs::screens[next].Get()) return false;
    if (GameObject* loading = GameContext::i->FindScreen(Prefabs::screens[ClientScreen::LOADING]))
        loading->SetActive(false);
    GameContext::i->ShowLoadingScreenOnTop();
    return true;
}

} // namespace

void ShellScreens::ShowMessage(const std::string& text, Action onClosed) {
    ToastDialog::Show(text, std::move(onClosed));
}

void ShellScreens::ShowErrorNotice(const std::string& text) {
    FadeNotification::ShowError(text);
}

bool ShellScreens::ShowLoadingError(const std::string& key, bool warn) {
    LoadingScreen* loading = GameContext::i->LoadingScreen();
    if (loading) loading->ShowError(key, warn);
    return loading != nullptr;
}

void ShellScreens::ShowLoginScreen() {
    GameContext::i->Login().ShowModal();
}

void ShellScreens::ShowWorldScreen() {
    GameContext::i->ShowWorldScreen(false);
}

void ShellScreens::ShowAvatarScreen() {
    if (StaysOnLoadingScreen(ClientScreen::AVATAR)) return;
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::AVATAR],
                               [](GameObject& screen) { GameContext::i->onAvatarScreen.Invoke(screen); });
    if (EulaDialog::i) EulaDialog::i->Close();
}

bool ShellScreens::HasWorldScreen() const {
    return bool(GameContext::i->world);
}

void ShellScreens::ClearContext() {
    GameContext::i->ClearContext();
}

} // namespace KorvelithGo
