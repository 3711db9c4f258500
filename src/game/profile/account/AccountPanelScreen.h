// The player's profile screen: the figure, the nickname, the level and its bar, the register date, the counts, the
// total walked, the alliance's colours, and a menu to the bag's artifacts, the journal, the buddy, the mentorship, the
// figure's style and the rename.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/ScreenBehavior.h"

namespace KorvelithGo {

class AdditionalOptionsPanel;
class CreatureWrapper;

class AccountPanelScreen final : public ScreenBehavior {
public:
    bool IsDestroyable() const override { return true; }
    void OnStart() override;

    void Prepare(bool silent);
    void UpdateDistance(const Ptr<FAvaUpdate>& ava);

    void Close();
    void ShowMenu();
    void CloseMenu() { CloseMenu(false); }
    void CloseMenu(bool skipMenuAnim);
    void ShowArtifacts();
    void ShowJournal();
    void ShowBuddy();
    void ShowStyle();
    void ShowMentorship();
    void RenameAvatar();

    Ref<AdditionalOptionsPanel> menu;
    Ref<GameObject> menuItemMentorship;
    Ref<GameObject> avatarContainer;
    /// The buddy's model, and where the figure stands beside it.
    Ref<GameObject> buddyConainer, avatarPosWithBuddy;
    /// Shows while no figure can be made.
    Ref<GameObject> figureStandIn;
    Ref<GameObject> backgroundBlue, backgroundRed;
    Ref<GameObject> clanLogoBlue, clanLogoRed;
    Ref<Text> userName, userLevel;
    Ref<Box> progressFiller;
    Ref<Text> progressValue;
    Ref<Text> distancePassed, monstersCount, eggsCount, date;
    Ref<GameObject> renameButton, renameMenu;

private:
    void ShowRenameChoices();
    void ShowBuddyModel(const FAvaUpdate& ava);

    Ref<CreatureWrapper> _creatureModel;
    CreatureType _buddyKind{};
};

} // namespace KorvelithGo
