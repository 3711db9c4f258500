/*
 * Asks a yes-or-no question on a shared panel. Show sets the labels, the text and both actions
 * before it opens the panel.
 */
#include "shell/dialogs/ModalDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

ModalDialog& ModalDialog::Instance() {
    return GameContext::i->GetPanel<ModalDialog>(Prefabs::ui.modalDialog);
}

// The default labels are set each time, so those of an earlier question do not linger. The dialog
// is returned so that a caller can follow with SetButtonLabels for its own.
ModalDialog& ModalDialog::Show(const std::string& text, Action onYes, Action onNo) {
    ModalDialog& dialog = Instance();
    dialog.SetButtonLabels("key.modal.noBtn", "key.modal.yesBtn");
    dialog.label->SetText(text);
    dialog.Arm(*dialog.buttonYes, std::move(onYes));
    dialog.Arm(*dialog.buttonNo, std::move(onNo));
    dialog.Open();
    return dialog;
}

bool ModalDialog::IsOpen() {
    return GameContext::i->IsPanelVisible(Prefabs::ui.modalDialog);
}

void ModalDialog::CloseModal() {
    Instance().Close();
}

// The key for no comes first, while Show takes the action for yes first.
ModalDialog& ModalDialog::SetButtonLabels(std::string_view keyNo, std::string_view keyYes) {
    noLabel->SetText(LocalizationManager::ToUpper(Localized(keyNo)));
    yesLabel->SetText(LocalizationManager::ToUpper(Localized(keyYes)));
    return *this;
}

// Switches the object on directly and leaves the text and labels as they are.
void ModalDialog::ShowDisabled() {
    buttonYes->SetInteractable(false);
    buttonNo->SetInteractable(false);
    SetActive(true);
}

} // namespace KorvelithGo
