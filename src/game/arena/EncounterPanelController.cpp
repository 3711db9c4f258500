/*
 * Runs the dialog of a wild creature's challenge, from the offer to the start of the battle. Show
 * stores the offer in _data and clears _attacker; a server suggestion or the player's own pick
 * then ends in ChooseCreature(cr), which sets _attacker and reveals the fight button. Fight sends
 * both ids to the server and, on success, opens the battle screen and closes the dialog. Server
 * answers arrive later through callbacks, so _data may have changed by then. _searchInProgress
 * spans the start request, and Show hides the world widget that Close brings back.
 */
#include "game/arena/EncounterPanelController.h"

#include "game/collection/heal/BaseUseBottlePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaCarousel.h"
#include "game/battle/BattleController.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "game/videos/Reward.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FEncounterDetails.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FStartEncounterRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/Stubs.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/widgets/LongPress.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// Stands for a missing encounter: ShowRewardedVideo and ChooseCreature call it when _data is null,
// Fight also when no attacker has been chosen.
void RanAway() {
    FadeNotification::ShowError(Localized("key.ServiceException.Cause.ENCOUNTER_CREATURE_RAN_AWAY"));
}

// Searches inactive children too, so a shine that is switched off can still be reached; a button
// without one is left alone.
void SetShine(Button& button, bool playing) {
    if (Shine* shine = button.Object().FindInChildren<Shine>(Search::IncludeInactive)) {
        if (playing)
            shine->Play();
        else
            shine->Stop();
    }
}

} // namespace

// The tile is made once and reused for later attackers. ChooseCreature(cr) dereferences
// myCreatureTile without a test, so this has to run before an attacker is picked.
void EncounterPanelController::OnStart() {
    GameObjectEx::ClearChildren(*myCreatureInfo);
    GameObject& tile = Prefabs::ui.items.creatureTile.Get().Instantiate();
    GameObjectEx::SetParent(tile, myCreatureInfo.Get());
    tile.SetActive(true);
    myCreatureTile = &tile.Get<CreatureTileController>();
}

void EncounterPanelController::OnEnable() {
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &EncounterPanelController::OnAvatarChanged));
}

void EncounterPanelController::OnDisable() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &EncounterPanelController::OnAvatarChanged));
}

// Hides what depends on a chosen attacker, so a new offer cannot be fought until
// ChooseCreature(cr) shows the button again.
void EncounterPanelController::RefreshView() {
    ErrorMsg->SetText("");
    myCreatureInfo->SetActive(false);
    fightButton->Object().SetActive(false);
    myPossibleAttackersPanel->SetActive(false);
}

void EncounterPanelController::Show(Ptr<FEncounterDetails> details) {
    // Leaves before any state is touched, so a refused offer keeps the previous _data and whatever
    // is on screen.
    if (!GameContext::i->CanShowSuddenDialog()) return;
    Log::d(fmt::format("Show encounter dialog for {}", EnumName(details->creatureName)));
    RefreshView();
    _data = details;
    // An attacker picked for an earlier offer must not carry over, since Fight accepts any
    // non-null one.
    _attacker = nullptr;
    wildCreatureName->SetText(LocalizedTitles::Creature(std::nullopt, details->creatureName));
    wildCreatureCp->SetText(Localized("key.creature.details.cpValue", details->creatureCp));
    wildCreatureElementImage->SetTexture(Sprites::GetElementSmall(details->creatureElementType));
    // The podium is emptied first, or the models of successive offers would pile up.
    GameObjectEx::ClearChildren(*mainPodium->creaturePos);
    Prefabs::creatures().InstantiateCreature(
        details->creatureName, false, *mainPodium->creaturePos, [](GameObject& model, bool loaded) {
            // Placement is adjusted only on a model that has loaded; one without a
            // CreaturePlacingManager keeps the position it came with.
            if (!loaded) return;
            if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
                placing->SetPosition(false);
        });
    SetActive(true);
    Object().MoveToFront();
    myCreatureAttackerPanel->SetActive(false);
    myPossibleAttackersPanel->SetActive(false);
    notificationDialog->SetActive(true);
    // Paired with Close, which turns the widget on again, so a path that ends the dialog has to go
    // through Close.
    if (WorldContext::i) WorldContext::i->SetWidgetActive(false);
    UpdateRewardInfo();
    SoundManager::PlaySound(SoundResources::encounter_attack);
}

void EncounterPanelController::HideNotificationDialog() {
    notificationDialog->SetActive(false);
}

void EncounterPanelController::UpdateRewardInfo() {
    if (!_data) {
        SetShine(*attackerCpRewardButton, false);
        return;
    }
    // A buff of 20 shows "+20%", disables the video button and stops its shine; 0 hides the label
    // and offers the video again.
    const bool buffed = _data->attackerCpBuff > 0;
    attackerCpBuff->SetActive(buffed);
    if (buffed) attackerCpBuffValue->SetText(fmt::format("+{}%", _data->attackerCpBuff));
    attackerCpRewardButton->SetInteractable(!buffed);
    SetShine(*attackerCpRewardButton, !buffed);
}

void EncounterPanelController::ShowRewardedVideo() {
    if (!_data) return RanAway();
    GameContext::i->RewardedVideoDialogPanel().ShowDialog(
        Reward(Reward::ATTACKER_CP_BUFF, std::vector<RewardExtra>{_data->id}), nullptr, nullptr);
}

void EncounterPanelController::OnAvatarChanged(const Ptr<FAvaUpdate>& avatarUpdate) {
    // Only updates that carry rewarded-video options matter here. The buff is not read from them:
    // the encounter is fetched again and replaces _data, while _attacker stays.
    if (!avatarUpdate->rewardedVideoUpdate || avatarUpdate->rewardedVideoUpdate->options.empty()) return;
    Services::encounter.GetEncounterDetails().OnSuccess(Bind(this, [this](Ptr<FEncounterDetails> details) {
        _data = details;
        UpdateRewardInfo();
    }));
}

void EncounterPanelController::ChooseCreature() {
    if (!_data) return RanAway();
    // The fighter takes the notice's place: with both, the sheet would push its buttons under the close button.
    HideNotificationDialog();
    myCreatureAttackerPanel->SetActive(true);
    Services::encounter.GetPossibleEncounterAttacker(_data->id, _data->creatureElementType)
        .OnSuccess(Bind(this, [this](Ptr<FUserCreature> cr) { ChooseCreature(cr); }))
        .OnFail(FadeNotification::ShowError);
}

void EncounterPanelController::ChooseCreature(Ptr<FUserCreature> cr) {
    // Null means that the server had no fighter to suggest; returning before the assignment keeps
    // an attacker chosen earlier.
    if (!cr) {
        FadeNotification::ShowError(Localized("key.ServiceException.Cause.NO_ALIVE_CREATURES_FOR_ATTACK"));
        return;
    }
    _attacker = cr;
    Log::d("ChooseCreature: " + cr->id);
    CreatureTileController& tile = *myCreatureTile;
    tile.Configure(true, true);
    tile.SetModel(cr);
    // The tile outlives each choice, so old handlers are dropped first. Without that, choosing A
    // and then B would leave A's heal handler, which captured A's cr, beside B's.
    tile.Listener->onClick.RemoveAllListeners();
    tile.Listener->onClick.AddListener(Bind(this, [this] { ShowSelectCreatureDialog(*myCreatureTile); }));
    tile.healBtn->onClick.RemoveAllListeners();
    tile.healBtn->onClick.AddListener(Bind(this, [this, cr] {
        const Ref<CreatureTileController> attacker = myCreatureTile;
        UsePotionPanel::ShowUsePotionDialog(cr, *Object().Parent(),
                                            Bind(this,
                                                 [attacker] {
                                                     if (attacker) attacker->Refresh();
                                                 }),
                                            nullptr);
    }));
    myCreatureInfo->SetActive(true);
    fightButton->Object().SetActive(true);
    myPossibleAttackersPanel->SetActive(false);
    myCreatureAttackerPanel->SetActive(true);
}

void EncounterPanelController::ShowSelectCreatureDialog(CreatureTileController&) {
    if (!_data) return;
    Log::d("ShowSelectCreatureDialog");
    std::vector<std::string> marked;
    if (_attacker) marked.push_back(_attacker->id);
    Services::encounter.GetCreaturesForEncounter(_data->id).OnSuccess(
        Bind(this, [this, marked, id = _data->id](Ptr<FUserCreaturesList> list) {
            // Closed, or showing another offer, meanwhile: the chooser would open over whatever is shown now.
            if (!IsActive() || !_data || _data->id != id) return;
            GameContext::i->Storage().ShowCreatures(
                [](const FUserCreature& creature) { return creature.CanAttack(); },
                [](const FUserCreature&) { return false; },
                Bind(this,
                     [this](CreatureTileController& chosen) {
                         // The creature is taken from the chooser's tile before the chooser is
                         // hidden.
                         ChooseCreature(chosen.UserCreature());
                         GameContext::i->Storage().Hide();
                     }),
                // A heal inside the chooser reaches the attacker's tile only when it healed the attacker.
                Bind(this,
                     [this](CreatureTileController& healed) {
                         healed.Refresh();
                         const Ptr<FUserCreature>& creature = healed.UserCreature();
                         if (creature && _attacker && creature->id == _attacker->id)
                             myCreatureTile->RefreshHp(creature->hp);
                     }),
                marked, true, false, "encounter", true, list);
        }));
}

void EncounterPanelController::Fight() {
    if (!_data || !_attacker) {
        RanAway();
        Close();
        return;
    }
    if (_searchInProgress) return;
    // Set before the request goes out, so a second tap returns at the test above instead of
    // starting another encounter.
    HoldForFight(true);
    auto request = New<FStartEncounterRequest>();
    request->defenderId = _data->id;
    request->attackerId = _attacker->id;
    Services::encounter.StartEncounter(request)
        .OnSuccess(Bind(this, &EncounterPanelController::OnStarted))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            FadeNotification::ShowError(error);
            HoldForFight(false);
            Close();
        }));
}

void EncounterPanelController::OnStarted(Ptr<FEncounterUpdate> update) {
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::BATTLE],
        [update](GameObject& screen) {
            auto& battle = screen.Get<BattleController>();
            // Started on the battle controller, not on this panel, which is closed right after the
            // screen is requested.
            SmartCoroutine::Start(&battle, battle.StartEncounter(update));
        },
        nullptr);
    // Show does not reset the flag, so both outcomes of the request must clear it, or the next
    // offer's Fight would return at once.
    HoldForFight(false);
    Close();
}

void EncounterPanelController::HoldForFight(bool hold) {
    _searchInProgress = hold;
    if (fightShield) fightShield->SetActive(hold);
}

void EncounterPanelController::GiveUp() {
    if (!_data) return Close();
    // Once confirmed, the dialog closes without waiting for the server's answer; a failure only
    // shows a notice.
    ModalDialog::Show(Localized("key.confirm.giveUpEncounter"), Bind(this, [this] {
                          Services::encounter.GiveUpEncounter().OnFail(FadeNotification::ShowError);
                          Close();
                      }));
}

void EncounterPanelController::CloseByPlayer() {
    if (!_searchInProgress) Close();
}

void EncounterPanelController::Close() {
    FEncounterDetails::UpdateLastEncounterTime();
    SetActive(false);
    if (WorldContext::i) WorldContext::i->SetWidgetActive(true);
}

} // namespace KorvelithGo
