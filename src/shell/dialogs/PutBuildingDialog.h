// Asks, before a building is placed on the map, whether other players share it and with which password. The caller
// reads the two controls and makes the call; the dialog checks only the password's length.
#pragma once

#include "engine/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class PutBuildingDialog final : public DialogBehaviour {
public:
    static constexpr int PasswordMinLength = 4;
    /// The tick of a choice the player may change, and of one that is fixed.
    static constexpr Color ModifiableTick = Color::Hex(0x8DDF87);
    static constexpr Color FixedTick = Color::Hex(0xA1A1A1);

    /// Neither empty nor as long as the minimum: refused.
    static bool IsPasswordTooShort(const std::string& password);

    Ref<Toggle> sharedCheckbox;
    Ref<InputField> passwordInputField;
    Ref<GameObject> passwordRow;
    Ref<Text> checkMark;

    bool sharedInitValue = false;
    bool sharedModifiable = true;
    Action onApplyAction;

    using DialogBehaviour::Show;
    void Show(bool sharedInitValue, bool sharedModifiable, Action onApplyAction);
    void OnToggleChanged();
    void OnApply();
    /// Hidden controls too: a password row hidden now may be shown while the dialog is disabled.
    void EnableDialogComponents(bool enable);

protected:
    void OnShow() override;
};

/// Asks for the password of another player's building; the caller reads it in its close action.
class PasswordDialog final : public DialogBehaviour {
public:
    Ref<InputField> passwordInputField;

    /// Closes, and the close action opens or joins with the typed password.
    void Confirm() { Hide(); }
    /// Closes without acting: a cancelled password is no wrong one.
    void Cancel() {
        onClose = nullptr;
        Hide();
    }

protected:
    void OnShow() override;
};

} // namespace KorvelithGo
