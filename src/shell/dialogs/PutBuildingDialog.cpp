/*
 * Runs the question of sharing a building and its password. Show stores the caller's settings, and
 * OnShow copies them into the controls; from then on the checkbox shows or hides the password row.
 * OnApply refuses a password that is too short and otherwise hands over to the stored action.
 */
#include "shell/dialogs/PutBuildingDialog.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

// Continuation bytes of UTF-8 have 10 as their top bits and are not counted: "né1" has four bytes
// but three characters, so it is too short. An empty password passes, as no password at all.
bool PutBuildingDialog::IsPasswordTooShort(const std::string& password) {
    // In characters, as the field counts them, not in bytes.
    const auto length =
        std::ranges::count_if(password, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return length > 0 && length < PasswordMinLength;
}

void PutBuildingDialog::Show(bool initiallyShared, bool modifiable, Action onApply) {
    sharedInitValue = initiallyShared;
    sharedModifiable = modifiable;
    onApplyAction = std::move(onApply);
    ShowWithFadeEffect();
}

void PutBuildingDialog::OnShow() {
    // Set silently, so that opening the dialog does not set off OnToggleChanged with its focus and
    // sound; the row therefore has to be set by hand.
    sharedCheckbox->SetOnSilently(sharedInitValue);
    passwordRow->SetActive(sharedInitValue);
    passwordInputField->SetText("");
    EnableDialogComponents(true);
}

void PutBuildingDialog::OnToggleChanged() {
    passwordRow->SetActive(sharedCheckbox->IsOn());
    if (sharedCheckbox->IsOn()) passwordInputField->Focus();
    SoundManager::PlaySound(SoundResources::state_change);
}

void PutBuildingDialog::OnApply() {
    // With sharing off the length is not checked, though a password typed earlier may still stand
    // in the hidden field.
    if (sharedCheckbox->IsOn() && IsPasswordTooShort(passwordInputField->GetText())) {
        FadeNotification::ShowError(LocalizedCount("key.altar.pass.error", PasswordMinLength, PasswordMinLength));
        return;
    }
    onApplyAction();
}

void PutBuildingDialog::EnableDialogComponents(bool enable) {
    for (Control* control : Object().FindAllInChildren<Control>(Search::IncludeInactive))
        control->SetInteractable(enable);
    passwordInputField->SetInteractable(enable);
    checkMark->SetColor(sharedModifiable ? ModifiableTick : FixedTick);
    // Comes after the loop, which would otherwise enable the fixed checkbox again.
    if (!sharedModifiable) sharedCheckbox->SetInteractable(false);
}

void PasswordDialog::OnShow() {
    passwordInputField->SetText("");
    passwordInputField->Focus();
}

} // namespace KorvelithGo
