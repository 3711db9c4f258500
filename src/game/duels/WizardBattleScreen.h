// The wizard-duel lobby, a full screen of two modes. In duel mode it shows the day's allowance, the coins, the packs of
// extra duels and the attackers, and its Go button searches an opponent; in contest mode it hosts the contest panels
// and fights the opponent that the contest assigns. Showing another screen destroys it.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "game/arena/ArenaRules.h"
#include "game/duels/DuelRules.h"
#include "shell/dialogs/ScreenBehavior.h"

namespace KorvelithGo {

class ContestController;
class CreatureTileController;
class TextTimer;

class WizardBattleScreen final : public ScreenBehavior {
public:
    /// The search is shown this long, whatever the server took to answer.
    static constexpr float lookingForOpponentSeconds = 2;

    bool IsDestroyable() const override { return true; }
    bool IsContest() const { return _isContest; }

    /// Fills duel mode and switches to it.
    void Prepapre(Ptr<FWizardBattleInfo> info);
    void ShowContest(Ptr<FContestUpdate> update);

    void OpenAttackersPanel();
    void ShowPossibleAttackers(Ptr<FUserCreaturesList> list);
    void OnCreatureClick(CreatureTileController& tile, Ptr<FUserCreature> creature, int cellIndex);
    void StartBattle();
    /// One entry a cell, in cell order.
    const ArenaRules::AttackerSlots& SelectedAttackers() const { return _selectedAttackers; }

    void OpenExtraBattlesPanel();
    void PopulateExtraBattlesItems(Ptr<FShopConfig> config);
    void OnBuyExtraBattles(std::string extraPackName, int price);

    void CloseBattles();
    void UpdateUi(const Ptr<FRewardedVideoResult>& result);

    void ShowMainPanel() { mainPanel->SetActive(true); }
    void HideMainPanel() { mainPanel->SetActive(false); }
    void ShowContestPanel() { contestPanel->SetActive(true); }
    void HideContestPanel() { contestPanel->SetActive(false); }
    void CloseAttackersPanel() { attackersPanel->SetActive(false); }
    void CloseExtraBattlesPanel() { extraBattlesPanelContainer->SetActive(false); }
    void ShowLookingForOpponentPanel() { lookingForOpponentPanel->SetActive(true); }
    void HideLookingForOpponentPanel() { lookingForOpponentPanel->SetActive(false); }

    Ref<GameObject> mainPanel, contestPanel, attackersPanel, attackersGrid;
    Ref<Text> balance, nickname, freeBattles, extraBattles;
    Ref<TextTimer> refreshTimer;
    Ref<GameObject> extraBattlesPanelContainer, extraBattlesLoadingText, extraBattlesListPanel;
    Template extraBattlesItemTemplate;
    Ref<GameObject> avatarContainer, lookingForOpponentPanel;
    Ref<Button> GoButton, cancelAttackers;
    /// The lobby's own; the contest has one of its own.
    Ref<GameObject> closeButton;
    Ref<ContestController> contest;

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshInfo();
    void OnBattleFound(Ptr<FFightUpdate> fight);
    void OnContestBattleStarted(Ptr<FFightUpdate> fight);
    void OnStartFailed(Ptr<FServiceError> error);
    /// While a start is asked for, the attackers stay: neither Go nor Cancel, nor the back key, nor a cell acts.
    void EnableStart(bool enable);
    void ShowAvatar();
    void ShowAttackerTile(Ptr<FUserCreature> creature, int cellIndex);
    Routine SearchOpponent(Ptr<FFightUpdate> fight);

    ArenaRules::AttackerSlots _selectedAttackers;
    bool _isContest = false;
};

} // namespace KorvelithGo
