// Lets a player who may rename choose a new nickname: checked here against the server's pattern, then sent, with the
// server's refusal shown in place and a taken name's suggestion a tap away.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class NicknamePanel final : public DialogBehaviour {
public:
    /// `closeHandler` runs once, when it hides.
    using DialogBehaviour::Show;
    void Show(Action closeHandler);

    void OnInputValueChanged();
    void ChangeNickname();
    void UseSuggestedNickname();

    std::optional<std::string> ValidateRegex() const;
    std::optional<std::string> ValidateLength() const;
    void UpdateError(const std::optional<std::string>& cause);
    void EnableButton(bool enabled);

    Color DefaultInputTextColor = Color::Hex(0x3E3E3E);
    Color ErrorInputTextColor = Color::Hex(0xFF4747);
    Color DefaultButtonTextColor = colors::white;
    Color DisabledButtonTextColor = colors::white.WithAlpha(0.6f);

    Ref<InputField> Input;
    Ref<Text> InputText;
    Ref<GameObject> DuplicateError;
    Ref<Text> OtherError;
    Ref<Text> SuggestedNickname;
    Ref<GameObject> SuggestionRow;
    Ref<Button> RenameBtn;
    Ref<Text> RenameBtnText;

private:
    Routine SetUp();
    void OnRefused(Ptr<FServiceError> error);
};

} // namespace KorvelithGo
