// The hub of the world screen: an entry for each feature's dialog, gated by the player's level and the server's
// settings.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class MainMenuDialog final : public DialogBehaviour {
public:
    /// The world screen's menu, once it has been made.
    static MainMenuDialog* Existing() { return i.Get(); }
    static void Open();

    Ref<GameObject> ratingEmptySlot, contestEmptySlot, ratingButton, infoBtnNotification;
    Ref<Button> contestButton, wizardButon;
    bool _hasUnhandledAdvices = false;

    void ShowMyCreatures();
    void ShowMyBag();
    void OpenShop();
    void OpenCredex();
    void OpenActiveObjects();
    void OpenMagic();
    void OpenQuests();
    void OpenWizardDuels();
    void OpenRating();
    static void OpenRating(int type);
    void OpenContest();
    void OpenSettings();
    void OpenInfo();

    void ServerUpdate(const FAvaUpdate& avaUpdate);
    void UpdateInfoBtn(bool hasUnhandledAdvices) { _hasUnhandledAdvices = hasUnhandledAdvices; }
    /// Alpha 1 when it can be pressed, else 0.5.
    static void UpdateButtonColor(Button& button);

    void OnCreate() override;
    void OnFrame() override;

protected:
    void OnShow() override;
    void OnHide() override;
    void PlayOnShowSound() override;
    void PlayOnCloseSound() override;

private:
    static inline Ref<MainMenuDialog> i;
};

} // namespace KorvelithGo
