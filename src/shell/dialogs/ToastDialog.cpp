/*
 * Fills the one shared message prompt, arms its button with the caller's callback and opens it, so
 * a new message replaces the one on screen.
 */
#include "shell/dialogs/ToastDialog.h"

#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

ToastDialog& ToastDialog::Instance() {
    return GameContext::i->GetPanel<ToastDialog>(Prefabs::ui.toastDialog);
}

void ToastDialog::Show(const std::string& text, Action callback) {
    Show(std::nullopt, text, std::nullopt, std::move(callback));
}

void ToastDialog::Show(const std::optional<std::string>& title, const std::string& text,
                       const std::optional<std::string>& button, Action callback) {
    ToastDialog& dialog = Instance();
    // A missing title takes its line away, while an empty string would keep the line with nothing
    // in it.
    dialog.title->SetActive(title.has_value());
    dialog.title->SetText(title.value_or(""));
    dialog.label->SetText(text);
    dialog.buttonText->SetText(button ? *button : Localized("key.button.ok"));
    dialog.Arm(*dialog.buttonOk, std::move(callback));
    dialog.Open();
}

void ToastDialog::CloseInstance() {
    Instance().Close();
}

} // namespace KorvelithGo
