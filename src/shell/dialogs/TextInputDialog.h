// Asks for one line of text.
#pragma once

#include "shell/dialogs/PromptBehaviour.h"

namespace KorvelithGo {

class TextInputDialog final : public PromptBehaviour {
public:
    // onOk receives the field's text as it stands, unchecked and possibly empty.
    void Show(const std::string& prompt, const std::string& initialText, Callback<void(const std::string&)> onOk,
              Action onCancel = nullptr);
    void Ok();
    void OnCancel();
    void Hide() { Close(); }

    Ref<InputField> TextInput;
    Ref<Text> Prompt;

private:
    // Both stay stored after closing, until the next Show replaces them.
    Callback<void(const std::string&)> _onOk;
    Action _onCancel;
};

} // namespace KorvelithGo
