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
    /// Whether a tap on a species chooses it, rather than opening its page.
    bool IsChoosing() const { return bool(_onSelect); }
    /// The page of a species, in place of the grid; closing the page brings the grid back as it was left.
    void OpenPage(Ptr<FCreadexEntry> entry, int number, Ptr<FCreadex> creadex);

    Template itemPanel;
    Ref<Text> monstersCountText;
    Ref<GameObject> gridPanel;
    Ref<GameObject> scroll;

    void OnEnable() override;

protected:
    bool DeactivateWorld() const override { return true; }
    void OnShow() override;

private:
    void Return();

    Filter _filter;
    SelectAction _onSelect;
    std::optional<Vec2> _returnPlace; ///< where the grid stood when a page took its place
};

} // namespace KorvelithGo
