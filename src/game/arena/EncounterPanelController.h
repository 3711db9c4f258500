// The challenge of a wild creature: it shows the challenger, lets the player take the server's suggested attacker or
// pick one, heal it or watch a video for a buff, and then fight or give up.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace KorvelithGo {

class CreaturePodium;
class CreatureTileController;

class EncounterPanelController final : public DialogBehaviour {
public:
    using DialogBehaviour::Show;
    void Show(Ptr<FEncounterDetails> details);
    void Close();
    /// The close button, and the back key: nothing while the fight is being started, which then starts from here.
    void CloseByPlayer();

    void Fight();
    void GiveUp();
    /// Asks the server for a suggestion.
    void ChooseCreature();
    void ChooseCreature(Ptr<FUserCreature> cr);
    void ShowSelectCreatureDialog(CreatureTileController& tile);
    void ShowRewardedVideo();
    void HideNotificationDialog();
    void OnAvatarChanged(const Ptr<FAvaUpdate>& avatarUpdate);

    const Ptr<FEncounterDetails>& Data() const { return _data; }
    const Ptr<FUserCreature>& Attacker() const { return _attacker; }

    Ref<Text> ErrorMsg, wildCreatureName, wildCreatureCp;
    Ref<GameObject> notificationDialog, myCreatureInfo, myCreatureAttackerPanel, myPossibleAttackersPanel,
        attackerCpBuff;
    Ref<Image> wildCreatureElementImage;
    Ref<Button> fightButton, selectButton, attackerCpRewardButton;
    Ref<Text> attackerCpBuffValue;
    Ref<CreaturePodium> mainPodium;
    /// Covers the dialog while the fight is being started, so that nothing else is asked of it meanwhile.
    Ref<GameObject> fightShield;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshView();
    void UpdateRewardInfo();
    void OnStarted(Ptr<FEncounterUpdate> update);
    void HoldForFight(bool hold);

    Ptr<FEncounterDetails> _data;
    Ptr<FUserCreature> _attacker;
    Ref<CreatureTileController> myCreatureTile;
    bool _searchInProgress = false;
};

} // namespace KorvelithGo
