// The magic dialog of the main menu: the player's runes, with the button that puts or removes their altar, and the
// recipes they own. Putting an altar goes through the placement dialog.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class TabNavigator;

class MagicDialog final : public DialogBehaviour {
public:
    /// The world screen's dialog, made on first use.
    static MagicDialog& Get();

    /// Of the password of the altar being put; none without one.
    std::optional<std::string> passwordHash;
    Ref<TabNavigator> tabNavigator;

    void PutAltar(RecipeType recipeName);
    void OnPutAltarSuccess(Ptr<FUpdate> update);
    void OnPutAltarFail(Ptr<FServiceError> error);

protected:
    void OnShow() override;
    void OnHide() override;
    bool DeactivateWorld() const override { return true; }

private:
    void Apply(RecipeType recipe);
};

} // namespace KorvelithGo
