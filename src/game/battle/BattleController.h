// The battle screen: one real-time fight between the player's attackers and a list of defenders, run on the device.
// It loads the models, counts down, keeps the timers, handles pauses, deaths, changes and leaving, lets the battle
// report, and shows the result.
#pragma once

#include "engine/core/Template.h"
#include "game/battle/BaseBattle.h"
#include "shell/dialogs/ScreenBehavior.h"

#include <memory>
#include <optional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace KorvelithGo {

class ArenaBattleResultController;
class AttackerController;
class AttackerInputController;
class BattleCanvasVSController;
class ActResultInfoComponent;
class ChargeProgressBar;
class CreatureWrapper;
class DefenderController;
class DefenderInputController;
class FArenaBattleResult;
class FEncounterBattleResult;
class FEncounterUpdate;
class FWizardBattleResult;
class FighterInterface;

class BattleController final : public ScreenBehavior {
public:
    static constexpr int CountDownSec = 3;
    /// How long a model may take to load before the fight goes on with its stand-in.
    static constexpr float modelWaitSeconds = 10;

    Routine StartArenaBattle(Ptr<FBuildingRequest> arenaRequest, Ptr<FFightUpdate> arenaFight);
    Routine StartWizardBattle(Ptr<FFightUpdate> wizardFight);
    Routine StartEncounter(Ptr<FEncounterUpdate> encounter);
    Routine StartContestBattle(Ptr<FFightUpdate> fightUpdate);

    void Leave() { DoLeave(true, false); }
    void ChangeAttacker();
    void CloseChangeCreature(bool isSelect);
    void CloseResultScreen();
    void Close();
    void pause() { SetControllerPause(true); }
    void resume() { SetControllerPause(false); }
    bool isPaused() const { return _pauseCounter > 0; }
    void SetControllerPause(bool pause);
    bool IsDestroyable() const override { return true; }

    void OnHitMyCreature(bool chargedAttack, bool fullDmg);
    void OnHitEnemyCreature(bool chargedAttack, bool fullDmg);
    void OnDodgeRequest(const std::optional<bool>& dodgeLeft);
    void HandleArenaBattleResult(const Ptr<FArenaBattleResult>& result);
    void HandleWizardBattleResult(const Ptr<FWizardBattleResult>& result);
    void HandleEncounterBattleResult(const Ptr<FEncounterBattleResult>& result);

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

    /// For tests and the driver: the running battle, none before an entry.
    BaseBattle* GetBattle() const { return _battle.get(); }
    int PauseDepth() const { return _pauseCounter; }

    // Filled by the view.
    Ref<Text> CountDownText, TimerText;
    Ref<GameObject> CanvasBtn, ChangeAttackerButton;
    /// The leave button, the timer and the defender's card: out of the way while the versus banner plays.
    Ref<GameObject> TopBar;
    Ref<Button> LeaveButton;
    Ref<GameObject> attackerPos, defenderPos;
    Ref<FighterInterface> attackerUi, defenderUi;
    Ref<ArenaBattleResultController> BattleResultController;
    Ref<GameObject> AttackersList, AttackersPanel;
    Ref<ActResultInfoComponent> actionInfoAttacker, actionInfoDefender;
    Ref<AttackerInputController> attackerInputController;
    Ref<DefenderInputController> defenderInputController;
    Template deathFx;
    Template attackerTile;
    Ref<ChargeProgressBar> chargeBar;
    Ref<BattleCanvasVSController> versus;

private:
    Routine Refresh();
    Routine CountDown();
    Routine Dodge(bool dodgeLeft);
    Routine Preload(std::vector<Ptr<FFightCreature>> creatures);
    void StartBattle(std::unique_ptr<BaseBattle> battle);
    void UpdateAttacker();
    void UpdateDefender();
    /// `late` for the real model of a creature that already fights as its stand-in.
    void OnAttackerModel(GameObject& model, bool loaded, bool late);
    void OnDefenderModel(GameObject& model, bool loaded, bool late);
    void ScaleAttacker(GameObject& model, bool loaded);
    void ConnectEnemies();
    void OnDodge(bool dodgeLeft);
    void DoLeave(bool confirm, bool timeout);
    void LeaveNow(bool timeout);
    void PlayDeath(GameObject* model);
    void ShowActionMessage(ActResultInfoComponent& popup, const FFightCreature& hitter, const FFightCreature& hit,
                           bool dodge, bool charged);
    void Reported(bool resultCame);
    void ReportFailed();
    void SwapWithFireSprite(Ptr<FFightCreature> dead, Ptr<FFightCreature> sprite);
    void ChooseAttacker(Ptr<FFightCreature> creature);

    std::unique_ptr<BaseBattle> _battle;
    std::shared_ptr<AttackerController> _attackerController;
    std::shared_ptr<DefenderController> _defenderController;
    Ref<CreatureWrapper> _attackerGo, _defenderGo;
    Quat _defenderStartRotation, _attackerStartRotation;
    Vec3 _attackerStartPosition{0};
    int _pauseCounter = 0;
    float _roundTimeLeft = 0;
    float _battleTimeLeft = 0;
    double _pauseStarted = 0;
    std::optional<bool> _dodgeRequested;
    Ref<GameObject> _previousAttackerModel, _previousDefenderModel;
};

} // namespace KorvelithGo
