/*
 * Runs a fight on the battle screen: places the fighters, keeps the clocks, passes hits to the
 * battle's rules and shows the result. Each entry routine creates a battle, sets the UserProfile
 * slots to match and awaits Refresh, which preloads the models, places both sides and starts the
 * countdown that marks the battle started. After that OnFrame watches the time limits, the fighter
 * controllers call back with hits, and a death can bring in the next creature. Countdown, prompt,
 * attacker panel and deaths share one pause counter, so a fight that is to go on needs each pause
 * released once.
 */
#include "game/battle/BattleController.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleInput.h"
#include "game/battle/BattleResult.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/Fighters.h"
#include "game/catching/ActResultInfoComponent.h"
#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FEncounterBattleResult.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/FWizardBattleResult.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/Rnd.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void BattleController::OnCreate() {
    EventBus::ARENA_DODGE.Subscribe(Bind(this, &BattleController::OnDodgeRequest));
    // The start pose is kept because dodging turns and moves `attackerPos` itself; Refresh puts
    // these values back before the next fight.
    _attackerStartRotation = attackerPos->Pose().Rotation();
    _defenderStartRotation = defenderPos->Pose().Rotation();
    _attackerStartPosition = attackerPos->Pose().Position();
    LeaveButton->SetInteractable(true);
    BattleResultController->Object().SetActive(false);
}

// Drops all three result handlers, whichever battle was played. That relies on Unsubscribe
// accepting a handler that was not subscribed, as the entry routines do too.
void BattleController::OnDestroy() {
    EventBus::ARENA_DODGE.Unsubscribe(Bind(this, &BattleController::OnDodgeRequest));
    EventBus::SHOW_ARENA_BATTLE_RESULT.Unsubscribe(Bind(this, &BattleController::HandleArenaBattleResult));
    EventBus::SHOW_WIZARD_BATTLE_RESULT.Unsubscribe(Bind(this, &BattleController::HandleWizardBattleResult));
    EventBus::SHOW_ENCOUNTER_BATTLE_RESULT.Unsubscribe(Bind(this, &BattleController::HandleEncounterBattleResult));
}

// Marking the battle finished makes IsOver true, so a hit or a leave that still arrives after the
// screen is hidden does nothing. The screen can be disabled before any battle exists, hence the
// null check.
void BattleController::OnDisable() {
    if (!_battle) return;
    _battle->successfulDodges = _battle->chargedAttacks = _battle->dodges = 0;
    _battle->MarkFinished();
}

// Every entry comes through here, so that each new battle gets the two report callbacks. A battle
// without them could not bring the player back to the world when its report fails or carries no
// result.
void BattleController::StartBattle(std::unique_ptr<BaseBattle> battle) {
    _battle = std::move(battle);
    _battle->reportEnd = {Bind(this, &BattleController::Reported), Bind(this, &BattleController::ReportFailed)};
}

// Entries -----------------------------------------------------------------------------------------------------------

Routine BattleController::StartArenaBattle(Ptr<FBuildingRequest> arenaRequest, Ptr<FFightUpdate> arenaFight) {
    // The battle must exist before Refresh, which reads its fighter lists. The profile slots are
    // set before it as well: DoLeave picks its question by `encounter`, and the dodge roll for a
    // wizard's creature reads `wizardFight`. A slot left over from an earlier fight would mislead
    // both.
    StartBattle(std::make_unique<ArenaBattle>(arenaRequest, *arenaFight, BattleType::ARENA));
    UserProfile::arenaFight = arenaFight;
    UserProfile::encounter = nullptr;
    UserProfile::wizardFight = nullptr;
    co_await Refresh();
    // Unsubscribing first keeps a single handler when the same controller starts a second battle;
    // otherwise one result would be handled twice. Subscribing after Refresh is early enough,
    // since leaving before the countdown has marked the battle started sends no report.
    EventBus::SHOW_ARENA_BATTLE_RESULT.Unsubscribe(Bind(this, &BattleController::HandleArenaBattleResult));
    EventBus::SHOW_ARENA_BATTLE_RESULT.Subscribe(Bind(this, &BattleController::HandleArenaBattleResult));
}

Routine BattleController::StartWizardBattle(Ptr<FFightUpdate> wizardFight) {
    StartBattle(std::make_unique<WizardBattle>(*wizardFight));
    UserProfile::wizardFight = wizardFight;
    UserProfile::arenaFight = nullptr;
    UserProfile::encounter = nullptr;
    AttackersPanel->SetActive(false);
    CanvasBtn->SetActive(false);
    // Removes the fighters of an earlier battle before the versus display. The references are
    // emptied too, so UpdateAttacker and UpdateDefender do not take a destroyed object for the
    // previous model.
    for (Ref<CreatureWrapper>* left : {&_attackerGo, &_defenderGo}) {
        if (*left) (*left)->Object().Destroy();
        *left = {};
    }
    if (TopBar) TopBar->SetActive(false);
    if (versus) co_await versus->ShowVS(wizardFight);
    if (TopBar) TopBar->SetActive(true);
    co_await Refresh();
    Services::battle.StartedWizardBattle(wizardFight->battleId)
        .RetryOnTryAgainLaterError(10)
        .OnFail(FadeNotification::ShowError);
    EventBus::SHOW_WIZARD_BATTLE_RESULT.Unsubscribe(Bind(this, &BattleController::HandleWizardBattleResult));
    EventBus::SHOW_WIZARD_BATTLE_RESULT.Subscribe(Bind(this, &BattleController::HandleWizardBattleResult));
}

Routine BattleController::StartEncounter(Ptr<FEncounterUpdate> encounter) {
    // Clears creatures that stand at the root of the scene, outside the battle screen, so that
    // they do not share the view with the two fighters placed below.
    for (GameObject* root : Scene::Current().Roots())
        if (root->Name().starts_with("MONSTER_")) {
            Log::w("Removed root creature: " + root->Name());
            root->Destroy();
        }
    StartBattle(std::make_unique<EncounterBattle>(*encounter));
    UserProfile::encounter = encounter;
    UserProfile::arenaFight = nullptr;
    UserProfile::wizardFight = nullptr;
    co_await Refresh();
    EventBus::SHOW_ENCOUNTER_BATTLE_RESULT.Unsubscribe(Bind(this, &BattleController::HandleEncounterBattleResult));
    EventBus::SHOW_ENCOUNTER_BATTLE_RESULT.Subscribe(Bind(this, &BattleController::HandleEncounterBattleResult));
}

// A contest fills none of the three profile slots and subscribes no result handler.
Routine BattleController::StartContestBattle(Ptr<FFightUpdate> fightUpdate) {
    StartBattle(std::make_unique<ContestBattle>(*fightUpdate));
    UserProfile::arenaFight = nullptr;
    UserProfile::encounter = nullptr;
    UserProfile::wizardFight = nullptr;
    co_await Refresh();
}

// Placing the fighters ------------------------------------------------------------------------------------------------

Routine BattleController::Refresh() {
    AttackersPanel->SetActive(false);
    CanvasBtn->SetActive(true);
    _battle->Enable();
    LeaveButton->SetInteractable(true);
    ChangeAttackerButton->SetActive(_battle->attackers.size() > 1);
    attackerPos->Pose().SetRotation(_attackerStartRotation);
    defenderPos->Pose().SetRotation(_defenderStartRotation);
    attackerPos->Pose().SetPosition(_attackerStartPosition);
    TimerText->Object().SetActive(true);
    TimerText->SetText(LocalizationManager::GetLocalizedValue("key.loading"));
    // Both sides are loaded before either is placed, so a later change of creature seldom has to
    // wait for its model. The countdown comes last because it pauses the fighter controllers,
    // which UpdateAttacker and UpdateDefender set up.
    co_await Preload(_battle->defenders);
    co_await Preload(_battle->attackers);
    UpdateAttacker();
    UpdateDefender();
    SmartCoroutine::Start(this, CountDown());
}

// The list is taken by value: the routine is suspended between frames, and its own copy stays
// valid whatever happens to the battle's list meanwhile. The models are created under an inactive
// holder, so none of them is seen.
Routine BattleController::Preload(std::vector<Ptr<FFightCreature>> creatures) {
    Creatures& catalogue = Prefabs::creatures();
    GameObject& holder = Object().AddChild("Preload");
    holder.SetActive(false);
    auto counted = std::make_shared<size_t>(0);
    for (const Ptr<FFightCreature>& creature : creatures) {
        // A model that no bundle holds never arrives: the fight goes on with its stand-in.
        if (catalogue.IsModelLoaded(creature->name) || catalogue.IsModelMissing(creature->name)) {
            ++*counted;
            continue;
        }
        catalogue.InstantiateCreature(creature->name, creature->ancient, holder,
                                      Bind(&holder, [counted](GameObject& model, bool loaded) {
                                          if (!loaded) return;
                                          ++*counted;
                                          model.Destroy();
                                      }));
    }
    const double until = Time::Game() + modelWaitSeconds;
    while (*counted < creatures.size() && Time::Game() < until)
        co_await NextFrame();
    holder.Destroy();
}

// Does nothing until both controllers exist. Each side calls it after its own set-up, so the
// fighters find each other whichever is ready first.
void BattleController::ConnectEnemies() {
    if (_attackerController && _defenderController) {
        _attackerController->SetEnemy(_defenderController);
        _defenderController->SetEnemy(_attackerController);
    }
}

void BattleController::UpdateAttacker() {
    const Ptr<FFightCreature> creature = _battle->GetCurrentAttacker();
    if (_attackerGo) _previousAttackerModel = _attackerGo->Object();
    // The model may come long after this call: the flag outlives it, and the callback ends with the screen.
    const auto placed = std::make_shared<bool>(false);
    CreatureWrapper& wrapper = Prefabs::creatures().InstantiateCreature(
        creature->name, creature->ancient, *attackerPos, Bind(this, [this, placed](GameObject& model, bool loaded) {
            OnAttackerModel(model, loaded, std::exchange(*placed, true));
        }));
    _attackerGo = wrapper;
    wrapper.Object().SetParent(attackerPos.Get());
    wrapper.Pose().SetLocalPosition(Vec3(0));
    wrapper.Pose().SetLocalRotation(Quat());
    // The stand-in fights until the real model comes, if ever.
    if (!*placed && wrapper.CurrentModel()) {
        *placed = true;
        OnAttackerModel(*wrapper.CurrentModel(), false, false);
    }
    ConnectEnemies();
}

void BattleController::OnAttackerModel(GameObject& model, bool loaded, bool late) {
    // Come after its stand-in began to fight, the model only takes the stand-in's place.
    if (late) {
        _attackerController->TakeModel(model, loaded);
        return ScaleAttacker(model, loaded);
    }
    if (_previousAttackerModel) _previousAttackerModel->Destroy();
    // One controller serves all attackers of this screen and is only given a new model. Init must
    // follow each time, since it hands over the current creature and the callback for hits.
    if (!_attackerController)
        _attackerController = std::make_shared<AttackerController>(model);
    else
        _attackerController->SetCreatureObject(model);
    _attackerController->Init(*attackerUi, _battle->GetCurrentAttacker(),
                              Bind(this, &BattleController::OnHitMyCreature), loaded);
    // Both input controllers need the attacker: it may be placed before or after the defender, so
    // each side passes on what it has.
    attackerInputController->attacker = _attackerController;
    attackerInputController->chargeBar = chargeBar;
    defenderInputController->attacker = _attackerController;
    ScaleAttacker(model, loaded);
    ConnectEnemies();
}

void BattleController::ScaleAttacker(GameObject& model, bool loaded) {
    if (loaded && _attackerController->GetFighter()->name != CreatureType::MONSTER_WIND_2)
        if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
            model.Pose().SetLocalScale(placing->GetScale(ScreenBelonging::BattleAttacker));
}

void BattleController::UpdateDefender() {
    const Ptr<FFightCreature> creature = _battle->GetCurrentDefender();
    if (_defenderGo) _previousDefenderModel = _defenderGo->Object();
    // The model may come long after this call: the flag outlives it, and the callback ends with the screen.
    const auto placed = std::make_shared<bool>(false);
    CreatureWrapper& wrapper = Prefabs::creatures().InstantiateCreature(
        creature->name, creature->ancient, *defenderPos, Bind(this, [this, placed](GameObject& model, bool loaded) {
            OnDefenderModel(model, loaded, std::exchange(*placed, true));
        }));
    _defenderGo = wrapper;
    wrapper.Object().SetParent(defenderPos.Get());
    wrapper.Pose().SetLocalPosition(Vec3(0));
    if (!*placed && wrapper.CurrentModel()) {
        *placed = true;
        OnDefenderModel(*wrapper.CurrentModel(), false, false);
    }
    // The facing is worked out anew for each defender, because dodges carry `attackerPos` around
    // the defender during the fight. It has to follow the placing at the local origin, from where
    // the direction is measured.
    wrapper.Pose().LookAt(attackerPos->Pose().Position());
    // Each defender gets a full round of its own; changing the attacker does not refill the clock.
    _roundTimeLeft = UserProfile::config->timeLimitPerDefender;
    ConnectEnemies();
}

void BattleController::OnDefenderModel(GameObject& model, bool loaded, bool late) {
    if (late) return _defenderController->TakeModel(model, loaded);
    if (_previousDefenderModel) _previousDefenderModel->Destroy();
    if (!_defenderController)
        _defenderController = std::make_shared<DefenderController>(model);
    else
        _defenderController->SetCreatureObject(model);
    _defenderController->Init(*defenderUi, _battle->GetCurrentDefender(), *actionInfoDefender,
                              Bind(this, &BattleController::OnHitEnemyCreature), loaded);
    defenderInputController->defender = _defenderController;
    defenderInputController->attacker = _attackerController;
    ConnectEnemies();
}

// Time ---------------------------------------------------------------------------------------------------------------

Routine BattleController::CountDown() {
    // Takes one pause and gives it back at the end. The whole count lasts one second more than
    // `CountDownSec`: with 3 it shows 3, 2, 1 and "GO", four seconds in all.
    SetControllerPause(true);
    CountDownText->Object().SetActive(true);
    TimerText->Object().SetActive(false);
    for (int n = CountDownSec; n >= 1; --n) {
        CountDownText->SetFontSize(220);
        CountDownText->SetText(fmt::format("{}", n));
        co_await WaitForSeconds(1);
    }
    CountDownText->SetFontSize(320);
    CountDownText->SetText("GO");
    co_await WaitForSeconds(1);
    CountDownText->SetText("");
    CountDownText->Object().SetActive(false);
    // The clocks are set by the first countdown only. Later ones, after a change of attacker or a
    // declined leave, find `Started` set and let the remaining time stand.
    if (!_battle->Started) {
        _battle->MarkStarted();
        _roundTimeLeft = UserProfile::config->timeLimitPerDefender;
        _battleTimeLeft = _battle->GetBattleTimeout();
    }
    SetControllerPause(false);
}

// Pauses nest, so each true needs one false. The attacker panel makes it 1, the countdown after a
// choice adds another, closing the panel takes one off, and the end of the countdown brings it to
// 0. A controller hears of a call only if it exists by then.
void BattleController::SetControllerPause(bool pause) {
    _pauseCounter += pause ? 1 : -1;
    if (_attackerController) _attackerController->SetPause(pause);
    if (_defenderController) _defenderController->SetPause(pause);
}

void BattleController::OnFrame() {
    // A dodge asked for during an attack waits until the attack ends. It is then used up even if
    // OnDodge turns it down, so a refused dodge is not tried again on the next frame.
    if (_dodgeRequested && _attackerController && !_attackerController->IsAttacking()) {
        OnDodge(*_dodgeRequested);
        _dodgeRequested.reset();
        return;
    }
    if (!_battle || !_battle->Started || _battle->LeftBattle) return;
    TimerText->Object().SetActive(true);
    // The round clock stands still during pauses and while the countdown text is up.
    if (!isPaused() && !CountDownText->Object().IsActiveSelf()) _roundTimeLeft -= Time::Delta();
    // The fraction is cut off, so 12.9 shows as 12, and 0 is on display for the last part of a
    // second before the round really ends below zero.
    TimerText->SetText(fmt::format("{}", int(std::max(0.0f, _roundTimeLeft))));
    if (_roundTimeLeft < 0) {
        Log::d("Battle round timer finished");
        return DoLeave(false, true);
    }
    // Unlike the round clock, this one runs on through pauses. For battles without a limit it
    // starts at the largest float, from which a frame's time is too small to subtract anything, so
    // it never runs out.
    _battleTimeLeft -= Time::Delta();
    if (_battleTimeLeft < 0 && _battle->Started) {
        Log::d("Total battle duration timed out");
        DoLeave(false, true);
    }
}

void BattleController::OnPause(bool paused) {
    if (!_battle || _battle->LeftBattle || _battle->Finished) return;
    if (paused) {
        _pauseStarted = Time::Real();
        return;
    }
    // Time spent away comes off the whole battle's clock but not off the round: with 60 seconds
    // left, 10 away leave 50. An absence above the configured maximum leaves the battle without
    // asking.
    const float away = float(Time::Real() - _pauseStarted);
    if (away > UserProfile::config->maxClientPauseDuration) {
        Log::d(fmt::format("Pause was too long ({0} s). Leaving battle.", away));
        DoLeave(false, true);
    }
    _battleTimeLeft -= away;
}

// Dodges -----------------------------------------------------------------------------------------------------------

void BattleController::OnDodgeRequest(const std::optional<bool>& dodgeLeft) {
    // One request is kept at a time: a newer one replaces it, and an empty one withdraws it.
    _dodgeRequested = dodgeLeft;
}

// Counts a dodge only when DodgeAllowed accepts it, judging by the running dodge and the times the
// last ones to each side ended. Whether the dodge helped is counted separately, in
// OnHitMyCreature.
void BattleController::OnDodge(bool dodgeLeft) {
    if (!_attackerController || !_battle) return;
    AttackerController& fighter = *_attackerController;
    if (!DodgeAllowed(dodgeLeft, fighter.dodging, float(Time::Real()), float(fighter.dodgeLeftEnded),
                      float(fighter.dodgeRightEnded), UserProfile::config->oppositeDodgeTimeoutSeconds))
        return;
    SmartCoroutine::Start(this, Dodge(dodgeLeft));
    ++_battle->dodges;
}

Routine BattleController::Dodge(bool dodgeLeft) {
    // The routine holds its own share of the controller, so the object stays alive across the
    // frames it waits for.
    const std::shared_ptr<AttackerController> fighter = _attackerController;
    const FFightCreature& creature = *fighter->GetFighter();
    const Vec3 axis = dodgeLeft ? Vec3(0, 1, 0) : Vec3(0, -1, 0);
    // A creature without a move time gets 0.3 seconds, which also keeps the two divisions by
    // `moveTime` below from dividing by zero.
    const float moveTime = creature.dodgeMoveTime > 0 ? creature.dodgeMoveTime : 0.3f;
    if (fighter->animator) {
        // Stretches or squeezes the animation to last as long as the move: a clip of 0.6 seconds
        // in a move of 0.3 plays at speed 2. The speed is put back to 1 at the end, or later
        // animations would keep it.
        fighter->animator->speed = fighter->GetDodgeAnimDuration() / moveTime;
        fighter->animator->SetTrigger(dodgeLeft ? "DodgeL" : "DodgeR");
    }
    fighter->dodging = true;
    // An angle of 30 in 0.3 seconds gives 100 per second, so a frame of 0.02 seconds turns the
    // place by 2. The loop adds up the angle even when there is no defender to turn around, so
    // `dodging` is cleared in that case too.
    const float speed = creature.dodgeAngle / moveTime;
    float turned = 0;
    while (turned < creature.dodgeAngle) {
        const float step = Time::Delta() * speed;
        if (_defenderGo) attackerPos->Pose().RotateAround(_defenderGo->Pose().Position(), axis, step);
        turned += step;
        co_await WaitForEndOfFrame();
    }
    fighter->dodging = false;
    (dodgeLeft ? fighter->dodgeLeftEnded : fighter->dodgeRightEnded) = Time::Real();
    if (fighter->animator) fighter->animator->speed = 1;
}

// Leaving -----------------------------------------------------------------------------------------------------------

void BattleController::LeaveNow(bool timeout) {
    LeaveButton->SetInteractable(false);
    // Before the first "GO" there is no fight to report, so the screen just closes. A started
    // battle goes through LeaveBattle instead.
    if (!_battle->Started) {
        GameContext::i->ShowWorldScreen(true);
        return;
    }
    _battle->LeaveBattle(timeout);
}

void BattleController::DoLeave(bool confirm, bool timeout) {
    if (!_battle || _battle->IsOver()) return;
    if (!confirm) return LeaveNow(timeout);
    // Only a prompt that paused may resume: before the first "GO" nothing was paused by it.
    const bool paused = _battle->Started;
    if (paused) SetControllerPause(true);
    const std::string question = LocalizationManager::GetLocalizedValue(
        UserProfile::encounter ? "key.confirm.giveUpEncounter" : "key.confirm.giveUpBattle");
    // Agreeing keeps the pause, as the fight is not resumed. Declining starts a countdown with a
    // pause of its own and then releases the one taken for the question, so play goes on only
    // after "GO".
    ModalDialog::Show(question, Bind(this, [this, timeout] { LeaveNow(timeout); }), Bind(this, [this, paused] {
                          if (!paused) return;
                          // A death may have ended the battle while the question was up: nothing is left to play.
                          if (!_battle->IsOver()) SmartCoroutine::Start(this, CountDown());
                          SetControllerPause(false);
                      }));
}

void BattleController::Reported(bool resultCame) {
    // A reply that carries no result would leave the screen up for good.
    if (!resultCame) GameContext::i->ShowWorldScreen(true);
}

void BattleController::ReportFailed() {
    GameContext::i->ShowWorldScreen(true);
}

// Hits and deaths ----------------------------------------------------------------------------------------------------

void BattleController::PlayDeath(GameObject* model) {
    // The effect is not attached to the model, because it outlives it: the next creature is
    // brought in after a delay of 1, while the effect stays for 2. It appears at the sight marker
    // if the model has one, else at the model, else at the controller's own place.
    if (!deathFx) return;
    auto* marker = Object().FindInChildren<BattleWorldMarker>();
    GameObject& effect = deathFx.Instantiate(marker ? &marker->Object() : nullptr);
    const SightPlaceholder* sight = model ? model->FindInChildren<SightPlaceholder>(Search::IncludeInactive) : nullptr;
    effect.Pose().SetPosition(sight ? sight->Pose().Position() : model ? model->Pose().Position() : Pose().Position());
    effect.DestroyAfter(2);
}

void BattleController::OnHitMyCreature(bool chargedAttack, bool fullDmg) {
    // Once the report is on its way, the server has been told everything.
    if (!_battle || _battle->IsOver()) return;
    if (chargedAttack) ++_battle->chargedAttacks;
    if (!fullDmg) ++_battle->successfulDodges;
    // A death makes the next creature current at once: the popup speaks of the two that met.
    const Ptr<FFightCreature> hitter = _battle->GetCurrentDefender(), hit = _battle->GetCurrentAttacker();
    // Order matters from here on. The damage is applied first, so that the health bar and the
    // death check see the new value, and both still speak of the creature that was hit, since
    // AttackerDead comes after them.
    _battle->Hit(false, chargedAttack, fullDmg);
    _attackerController->RefreshHpBar();
    if (_battle->GetCurrentAttacker()->IsDead()) {
        SetControllerPause(true);
        PlayDeath(_attackerController->GetCreatureObject());
        _attackerController->MarkDead();
        // The pause taken above is released only after the next attacker has been placed. If no
        // change of attacker is called back, nobody is left to play and the pause stays.
        _battle->AttackerDead(Bind(this, [this] {
            SmartCoroutine::DelayedExecute(this,
                                           Bind(this,
                                                [this] {
                                                    UpdateAttacker();
                                                    SetControllerPause(false);
                                                }),
                                           1);
        }));
    }
    ShowActionMessage(*actionInfoAttacker, *hitter, *hit, !fullDmg, chargedAttack);
    SoundManager::PlaySound(SoundResources::monster_agression);
}

void BattleController::OnHitEnemyCreature(bool chargedAttack, bool /*fullDmg*/) {
    if (!_battle || _battle->IsOver()) return;
    bool dodged = false;
    // The defender's dodge is rolled here, which is why the second argument is ignored. Only a
    // wizard's creature can dodge, only against an uncharged attack and not during a charged
    // attack of its own. A dodged hit still goes to Hit, but without full damage.
    if (_battle->type == BattleType::WIZARD && !chargedAttack && !_defenderController->IsAttackingCharged() &&
        UserProfile::wizardFight)
        dodged = Rnd::NextBool(UserProfile::wizardFight->dodgeChance);
    const Ptr<FFightCreature> hitter = _battle->GetCurrentAttacker(), hit = _battle->GetCurrentDefender();
    _battle->Hit(true, chargedAttack, !dodged);
    _defenderController->RefreshHpBar();
    if (_battle->GetCurrentDefender()->IsDead()) {
        PlayDeath(_defenderController->GetCreatureObject());
        _defenderController->MarkDead();
        SetControllerPause(true);
        _battle->DefenderDead(Bind(this, [this] {
            SmartCoroutine::DelayedExecute(this,
                                           Bind(this,
                                                [this] {
                                                    UpdateDefender();
                                                    SetControllerPause(false);
                                                }),
                                           1);
        }));
    }
    ShowActionMessage(*actionInfoDefender, *hitter, *hit, dodged, chargedAttack);
}

void BattleController::ShowActionMessage(ActResultInfoComponent& popup, const FFightCreature& hitter,
                                         const FFightCreature& hit, bool dodge, bool charged) {
    // A dodge takes precedence over the text about the hit itself, and a charged attack that was
    // dodged shows it in capitals. An empty hit text shows no popup.
    if (dodge) {
        const std::string text = LocalizationManager::GetLocalizedValue("key.battlePopup.dodge");
        return popup.ShowWithMiddlePriority(charged ? LocalizationManager::ToUpper(text) : text);
    }
    const std::string text = HitPopupText(hitter, hit);
    if (!text.empty()) popup.ShowWithLowPriority(text);
}

// Changing the attacker ----------------------------------------------------------------------------------------------

void BattleController::ChooseAttacker(Ptr<FFightCreature> creature) {
    // A blow still on its way may have ended the battle while the panel was open: the report has gone.
    if (_battle->IsOver()) return CloseChangeCreature(false);
    // Closing comes first and starts the countdown; the battle must then switch before
    // UpdateAttacker, which places whatever creature is current.
    CloseChangeCreature(true);
    _battle->ChangeAttacker(creature);
    UpdateAttacker();
}

void BattleController::SwapWithFireSprite(Ptr<FFightCreature> dead, Ptr<FFightCreature> sprite) {
    if (_battle->IsOver()) return CloseChangeCreature(false);
    // The revived creature gets the same share of its total as the sprite has left: a sprite at 40
    // of 80 gives 60 to one with a total of 120. This must precede ChooseAttacker, which sets up
    // the fighter with its health.
    dead->hp = dead->totalHp * (sprite->hp / sprite->totalHp);
    ChooseAttacker(dead);
    const std::string defenderId = _battle->GetCurrentDefender()->id;
    // The sprite hands its share of health to the revived creature, and is reported as having lost all of it.
    auto revived = New<FFightItem>();
    revived->attackerId = dead->id;
    revived->defenderId = defenderId;
    // Damage below zero stands for healing. In the example above the items report -60 for the
    // revived creature and 40 for the sprite.
    revived->attackerDamageReceived = -dead->hp;
    _battle->AddFightItem(revived);
    auto spent = New<FFightItem>();
    spent->attackerId = sprite->id;
    spent->defenderId = defenderId;
    spent->attackerDamageReceived = sprite->hp;
    _battle->AddFightItem(spent);
    // Comes last, because both the share and the sprite's item are computed from its remaining
    // health.
    sprite->hp = 0;
}

void BattleController::ChangeAttacker() {
    if (!_battle || !_battle->Started || _battle->IsOver()) return;
    for (GameObject& child : AttackersList->Children())
        child.Destroy();
    Ptr<FFightCreature> sprite;
    // Takes the first living sprite in the list; without one, no tile offers a swap.
    for (const Ptr<FFightCreature>& creature : _battle->attackers)
        if (!sprite && creature->name == CreatureType::MONSTER_FIRE_SPR_1 && !creature->IsDead()) sprite = creature;
    for (const Ptr<FFightCreature>& creature : _battle->attackers) {
        GameObject& tile = attackerTile.Instantiate(AttackersList.Get());
        tile.SetName("Attacker_" + creature->id);
        auto& row = tile.Get<AttackerTile>();
        row.Fill(*creature);
        // Dead creatures and the one now fighting cannot be chosen. The swap button is the
        // counterpart: it shows on dead creatures only, while a living sprite is there to pay for
        // them.
        const bool choosable = !creature->IsDead() && creature != _battle->GetCurrentAttacker();
        row.choose->SetInteractable(choosable);
        if (choosable) row.choose->onClick.AddListener(Bind(this, [this, creature] { ChooseAttacker(creature); }));
        const bool swappable = sprite && creature != sprite && creature->IsDead();
        row.swap->Object().SetActive(swappable);
        if (swappable)
            row.swap->onClick.AddListener(Bind(this, [this, creature, sprite] {
                ModalDialog::Show(LocalizationManager::GetLocalizedValue(
                                      "key.battle.confirm.swap", sprite->GetDisplayName(), creature->GetDisplayName()),
                                  Bind(this, [this, creature, sprite] { SwapWithFireSprite(creature, sprite); }));
            }));
    }
    AttackersPanel->SetActive(true);
    SetControllerPause(true);
}

// Releases the pause ChangeAttacker took. After a choice the countdown holds the fight a little
// longer; without one, play resumes directly.
void BattleController::CloseChangeCreature(bool isSelect) {
    if (!_battle || !_battle->Started) return;
    AttackersPanel->SetActive(false);
    if (isSelect) SmartCoroutine::Start(this, CountDown());
    SetControllerPause(false);
}

// Results ------------------------------------------------------------------------------------------------------------

void BattleController::HandleArenaBattleResult(const Ptr<FArenaBattleResult>& result) {
    // Marking the battle finished at once stops hits and leaving during the delay before the
    // result panel. The pause is not released here, as the fight is over.
    _battle->MarkFinished();
    SetControllerPause(true);
    SmartCoroutine::DelayedExecute(this, Bind(this, [this, result] { BattleResultController->ShowArena(result); }),
                                   result->resultScreenDelay);
}

void BattleController::HandleWizardBattleResult(const Ptr<FWizardBattleResult>& result) {
    _battle->MarkFinished();
    SetControllerPause(true);
    SmartCoroutine::DelayedExecute(this, Bind(this, [this, result] { BattleResultController->ShowWizard(result); }),
                                   result->resultScreenDelay);
}

void BattleController::HandleEncounterBattleResult(const Ptr<FEncounterBattleResult>& result) {
    _battle->MarkFinished();
    SetControllerPause(true);
    // The enemy is read now and kept by the callback, since the profile's encounter may have been
    // replaced or cleared by the time the delay ends.
    const Ptr<FFightCreature> enemy = UserProfile::encounter ? UserProfile::encounter->defender : nullptr;
    SmartCoroutine::DelayedExecute(
        this, Bind(this, [this, result, enemy] { BattleResultController->ShowEncounter(result, enemy); }),
        result->resultScreenDelay);
}

void BattleController::CloseResultScreen() {
    GameContext::i->ShowWorldScreen(true);
    BattleResultController->Close();
}

void BattleController::Close() {
    GameContext::i->ShowWorldScreen(true);
}

} // namespace KorvelithGo
