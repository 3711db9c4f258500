// The message with one button.
#pragma once

#include "shell/dialogs/PromptBehaviour.h"

#include <optional>

namespace KorvelithGo {

class ToastDialog final : public PromptBehaviour {
public:
    static void Show(const std::string& text, Action callback = nullptr);
    /// Without a caption the button says OK.
    static void Show(const std::optional<std::string>& title, const std::string& text,
                     const std::optional<std::string>& button, Action callback);
    static void CloseInstance();

    Ref<Text> label, title, buttonText;
    Ref<Button> buttonOk;

private:
    static ToastDialog& Instance();
};

} // namespace KorvelithGo
