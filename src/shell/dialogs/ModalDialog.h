// The yes-or-no question that comes before every costly action.
#pragma once

#include "shell/dialogs/PromptBehaviour.h"

namespace KorvelithGo {

class ModalDialog final : public PromptBehaviour {
public:
    /// There is one for all questions: a second replaces the first.
    static ModalDialog& Show(const std::string& text, Action onYes, Action onNo = nullptr);
    static bool IsOpen();
    static void CloseModal();

    ModalDialog& SetButtonLabels(std::string_view keyNo, std::string_view keyYes);
    void ShowDisabled();

    Ref<Text> label, yesLabel, noLabel;
    Ref<Button> buttonYes, buttonNo;

private:
    static ModalDialog& Instance();
};

} // namespace KorvelithGo
