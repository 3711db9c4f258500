/*
 * Fills the prompt with a question and a starting text, then passes the typed text to one callback
 * or reports the cancelling through the other.
 */
#include "shell/dialogs/TextInputDialog.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace KorvelithGo {

void TextInputDialog::Show(const std::string& prompt, const std::string& initialText,
                           Callback<void(const std::string&)> onOk, Action onCancel) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    Prompt->SetText(prompt);
    TextInput->SetText(initialText);
    Open();
    TextInput->Focus();
}

void TextInputDialog::Ok() {
    const std::string entered = TextInput->GetText();
    // Hiding comes before the callback, so the dialog is already closed when the caller's code
    // runs.
    Hide();
    _onOk(entered);
}

void TextInputDialog::OnCancel() {
    Hide();
    _onCancel();
}

} // namespace KorvelithGo
