// The small chooser laid over a screen that heals a damaged creature or revives a fainted one: its model, its hit
// points and one slot for each kind of potion of that sort that the player has. A slot's tap uses one potion on the
// creature. Healing keeps it open for more; a revival closes it.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

#include <map>

namespace KorvelithGo {

class BaseUseBottlePanel : public DialogBehaviour {
public:
    using Container = GameObject;

    static constexpr std::string_view objectName = "usePotionPanel";

    using DialogBehaviour::Show;

    /// Null when the container holds a chooser already.
    static BaseUseBottlePanel* ShowPotions(const Ptr<FBagUpdate>& bag, Ptr<FUserCreature> creature,
                                           Container& panelContainer, Action onPanelClose, bool isHeal);
    /// One chooser a tap: the bag cache's first delivery opens it, and later ones only redraw it while it is open.
    static void Open(Ptr<FUserCreature> creature, Container& panelContainer, Action onPanelClose,
                     Callback<void(BaseUseBottlePanel&)> onShown, bool isHeal);

    void Show(Ptr<FUserCreature> creature, const std::vector<Ptr<FBagItem>>& bagItems,
              Callback<void(ItemType)> onPotionUse, Action onPanelClose, bool isHeal);
    void UpdateData(const Ptr<FUserCreature>& creature, const std::vector<Ptr<FBagItem>>& bagItems);
    /// With the bag cache's current value.
    void UpdateData();
    void SetProcessing(bool value);
    void openShop();
    void Close();
    bool IsOpen() const;
    bool IsHeal() const { return _isHeal; }
    const Ptr<FUserCreature>& Creature() const { return _creature; }

    Ref<GameObject> Title;
    Template PotionSlotTemplate;
    Ref<Text> NoItems;
    Ref<Text> CreatureHp;
    Ref<Box> hpFiller;
    Ref<GameObject> CreatureModelPos;
    Ref<GameObject> PotionsList;
    std::map<ElementType, Ref<GameObject>> backgrounds;
    Ref<Text> title;

protected:
    void OnHide() override;

private:
    void UsePotion(ItemType type);
    static void OnUsed(Ref<BaseUseBottlePanel> panel, Ptr<FUserCreature> creature, bool isHeal, float hp);

    bool _isHeal = true;
    bool _open = false; // from its showing, fade included, to its hiding
    Callback<void(ItemType)> _onPotionUse;
    Action _onPanelClose;
    Ptr<FUserCreature> _creature;
};

/// Both modes are the one template and component.
class UsePotionPanel final : public BaseUseBottlePanel {
public:
    static void ShowUsePotionDialog(Ptr<FUserCreature> creature, Container& panelContainer, Action onPanelClose,
                                    Callback<void(BaseUseBottlePanel&)> onShown);
};

class UseResurrectionPanel {
public:
    static void ShowUseResurrectionDialog(Ptr<FUserCreature> creature, BaseUseBottlePanel::Container& panelContainer,
                                          Action onPanelClose, Callback<void(BaseUseBottlePanel&)> onShown);
};

} // namespace KorvelithGo
