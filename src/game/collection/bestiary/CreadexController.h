// The bestiary: every species of the game in the server's order, with what the player has seen and caught. It also
// serves as a chooser of a species, in which the species that a filter refuses are locked.
#pragma once

#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class CreadexController final : public DialogBehaviour {
public:
    using Filter = Callback<bool(const FCreadexEntry&)>;
    using SelectAction = Callback<void(CreatureType)>;

    /// The session root's, made on first use.
    static CreadexController& Panel();

    void Show() override;
    void Show(Filter filter, SelectAction onSelect);
    void UpdateCreadex(Ptr<FCreadex> creadex);

    Template itemPanel;
    Ref<Text> monstersCountText;
    Ref<GameObject> gridPanel;
    Ref<GameObject> scroll;

    void OnEnable() override;

protected:
    bool DeactivateWorld() const override { return true; }
    void OnShow() override;

private:
    Filter _filter;
    SelectAction _onSelect;
};

} // namespace KorvelithGo
