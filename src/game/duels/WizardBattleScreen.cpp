/*
 * Runs the wizard-duel lobby from the day's allowance to the start of a battle. Prepapre and
 * ShowContest set _isContest, which later decides where the attackers come from and which service
 * starts the fight. The path to a battle is OpenAttackersPanel, ShowPossibleAttackers, choices
 * made on the tiles, StartBattle, then a handover to Battles, with the team kept in
 * _selectedAttackers. A timer refresh, a duel reward and a bought pack all end in Prepapre, which
 * redraws duel mode from fresh info.
 */
#include "game/duels/WizardBattleScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaPanel.h"
#include "game/battle/Battle.h"
#include "game/collection/heal/BaseUseBottlePanel.h"
#include "game/collection/tile/CreatureTileController.h"
#include "game/duels/ContestController.h"
#include "game/duels/ExtraBattlesItemController.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/ExtraPack.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/FWizardBattleInfo.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/LongPress.h"
#include "shell/widgets/TextTimer.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

namespace KorvelithGo {

// Duel mode ----------------------------------------------------------------------------------------------------------

void WizardBattleScreen::Prepapre(Ptr<FWizardBattleInfo> info) {
    nickname->SetText(UserProfile::userInfo->nickname);
    balance->SetText(fmt::format("{}", info->userCoins));
    freeBattles->SetText(DuelRules::FreeBattlesText(*info));
    extraBattles->SetText(fmt::format("{}", info->extraBattles));
    refreshTimer->Object().SetActive(info->timeToRefresh > 0);
    if (info->timeToRefresh > 0) {
        refreshTimer->prefix = Localized("key.wizardBattle.timer");
        // RefreshInfo is the timer's callback; its answer comes back to this method, which sets
        // the timer again if time is left.
        refreshTimer->Init(info->timeToRefresh, Bind(this, &WizardBattleScreen::RefreshInfo));
    }
    // Each panel is set explicitly, because this also runs on a lobby that is already open, after
    // a refresh, a purchase or a reward, with other panels possibly showing.
    ShowMainPanel();
    HideContestPanel();
    CloseAttackersPanel();
    CloseExtraBattlesPanel();
    HideLookingForOpponentPanel();
    closeButton->SetActive(true);
    if (contest && contest->CloseBtn) contest->CloseBtn->Object().SetActive(false);
    SoundManager::PlayMusic(MusicResources::music_active_objects);
    SoundManager::PlaySound(SoundResources::screen_open);
    // The shared profile follows the fresh balance, since OnBuyExtraBattles judges a price by the
    // profile's coins and not by the label.
    UserProfile::avaUpdate->coins = info->userCoins;
    ShowAvatar();
    _isContest = false;
}

void WizardBattleScreen::RefreshInfo() {
    Services::battle.GetWizardBattleInfo()
        .OnSuccess(Bind(this, &WizardBattleScreen::Prepapre))
        .OnFail(FadeNotification::ShowError);
}

void WizardBattleScreen::ShowAvatar() {
    // Prepapre may run many times on one screen; without this the figures would pile up in the
    // container.
    GameObjectEx::ClearChildren(*avatarContainer);
    // The world feature registers the figures; a screen tested alone has none.
    if (!Creatures::mageMale.Get()) return;
    const FUserInfo& user = *UserProfile::userInfo;
    GameObject* figure = Creatures::InstantiateAvatarByType(
        FUserInfo::GetAvatarAppearType(user.avatarAppearanceDetails), &*avatarContainer);
    if (!figure) return;
    AvatarItemSetup::Of(*figure).UpdateStyle(user.avatarAppearanceDetails);
    GameObjectEx::SetLayersRecursively(*figure, "CreatureDetails");
}

void WizardBattleScreen::OnEnable() {
    // The lobby listens for rewards between enable and disable. OnDisable has to name the same
    // target and method as here.
    EventBus::REWARD_UPDATE.SubscribeOnce(Bind(this, &WizardBattleScreen::UpdateUi));
}

void WizardBattleScreen::OnDisable() {
    EventBus::REWARD_UPDATE.Unsubscribe(Bind(this, &WizardBattleScreen::UpdateUi));
}

void WizardBattleScreen::UpdateUi(const Ptr<FRewardedVideoResult>& result) {
    // Results for other rewards are ignored. The new allowance is fetched from the server instead
    // of being added up locally.
    if (result && result->rewardId == DuelRules::duelRewardId) RefreshInfo();
}

// Contest mode -------------------------------------------------------------------------------------------------------

void WizardBattleScreen::ShowContest(Ptr<FContestUpdate> update) {
    HideMainPanel();
    ShowContestPanel();
    closeButton->SetActive(false);
    CloseAttackersPanel();
    CloseExtraBattlesPanel();
    HideLookingForOpponentPanel();
    SoundManager::PlayMusic(MusicResources::music_active_objects);
    SoundManager::PlaySound(SoundResources::screen_open);
    _isContest = true;
    // Comes last, so that the controller gets the update with its panel active and the screen
    // already in contest mode.
    contest->HandleContestUpdate(update);
}

// Attackers ----------------------------------------------------------------------------------------------------------

void WizardBattleScreen::OpenAttackersPanel() {
    auto offered =
        _isContest ? Services::contest.GetPossibleAttackers() : Services::battle.GetPossibleWizardAttackers();
    offered.OnSuccess(Bind(this, &WizardBattleScreen::ShowPossibleAttackers)).OnFail(FadeNotification::ShowError);
}

// Builds one tile for each offered creature and pads the grid with empty ones up to minSlots. If
// the minimum were 5 and 3 creatures came, cells 0 to 2 would hold creatures and 3 and 4 would be
// empty; with 6 creatures the padding loop would add nothing.
void WizardBattleScreen::ShowPossibleAttackers(Ptr<FUserCreaturesList> list) {
    GameObjectEx::ClearChildren(*attackersGrid);
    std::vector<std::string> ids;
    for (const Ptr<FUserCreature>& creature : list->userCreatures)
        ids.push_back(creature->id);
    // The ids are proposed in list order, the same order in which the tiles get their cell index,
    // so a position in the selection and a cell in the grid mean the same creature.
    _selectedAttackers.Propose(ids);
    const int count = int(list->userCreatures.size());
    for (int index = 0; index < count; ++index)
        ShowAttackerTile(list->userCreatures[size_t(index)], index);
    // An empty offer reports an error and keeps the panel closed, yet the padding, the update
    // handling and the unlocking below still run.
    if (count == 0) {
        FadeNotification::ShowError(Localized("key.ServiceException.Cause.NO_ALIVE_CREATURES_FOR_ATTACK"));
        CloseAttackersPanel();
    } else {
        attackersPanel->SetActive(true);
    }
    for (int index = count; index < ArenaRules::AttackerSlots::minSlots; ++index)
        ShowAttackerTile(Ptr<FUserCreature>(), index);
    UpdateHandlers::Handle(list);
    // A start that succeeded leaves the controls locked, so a new offer has to unlock them. It
    // must follow the building of the tiles, because EnableStart walks those in the grid.
    EnableStart(true);
}

void WizardBattleScreen::ShowAttackerTile(Ptr<FUserCreature> creature, int cellIndex) {
    auto& tile = Prefabs::ui.items.creatureTile.Instantiate(attackersGrid.Get()).Get<CreatureTileController>();
    tile.Object().SetActive(true);
    tile.Configure(!_isContest, true);
    if (creature)
        tile.SetModel(creature);
    else
        tile.SetEmpty(true);
    // The handlers reach the tile through a Ref and test it first, since reopening the panel
    // clears the grid and the tile may be gone when they run.
    const Ref<CreatureTileController> held(&tile);
    tile.Listener->onClick.RemoveAllListeners();
    tile.Listener->onClick.AddListener(Bind(this, [this, held, creature, cellIndex] {
        if (held) OnCreatureClick(*held, creature, cellIndex);
    }));
    // An empty tile keeps the click handler set above but gets no heal handler, having no creature
    // to heal.
    if (!creature) return;
    tile.healBtn->onClick.RemoveAllListeners();
    tile.healBtn->onClick.AddListener(Bind(this, [this, held] {
        // The creature the tile shows now: a choice may have put another one in its cell.
        if (!held || !held->UserCreature()) return;
        UsePotionPanel::ShowUsePotionDialog(held->UserCreature(), *attackersPanel->Parent(),
                                            Bind(this,
                                                 [held] {
                                                     if (held) held->Refresh();
                                                 }),
                                            nullptr);
    }));
}

void WizardBattleScreen::OnCreatureClick(CreatureTileController& tile, Ptr<FUserCreature> creature, int cellIndex) {
    // The choice itself is the arena's logic, lent this lobby's selection and grid; StartBattle
    // later reads the team from that same selection.
    ArenaPanel::OnCreatureClick(tile, creature, cellIndex, _selectedAttackers, *attackersGrid, "wizard_battle", nullptr,
                                true);
}

void WizardBattleScreen::EnableStart(bool enable) {
    GoButton->SetInteractable(enable);
    cancelAttackers->SetInteractable(enable);
    // The team is sent: a cell that opened the chooser now would leave it over the search and the duel.
    for (CreatureTileController* tile : attackersGrid->FindAllInChildren<CreatureTileController>()) {
        tile->Listener->SetInteractable(enable);
        tile->healBtn->SetInteractable(enable);
    }
}

void WizardBattleScreen::StartBattle() {
    // Locked before the request goes out, so a second tap cannot send the team twice. Each path
    // that ends without a battle must unlock again: OnStartFailed, or the missing opponent below.
    EnableStart(false);
    const std::vector<std::string> attackers = _selectedAttackers.Chosen();
    if (!_isContest) {
        Services::battle.FindWizardBattle(attackers)
            .OnSuccess(Bind(this, &WizardBattleScreen::OnBattleFound))
            .OnFail(Bind(this, &WizardBattleScreen::OnStartFailed));
        return;
    }
    // The opponent is the progress panel's; once an update has hidden it there is no battle to start.
    const std::optional<std::string> opponent = contest ? contest->PendingOpponent() : std::nullopt;
    // Nothing is sent in this case, so no answer would come to release the controls; they are
    // released here.
    if (!opponent) {
        CloseAttackersPanel();
        EnableStart(true);
        return;
    }
    Services::contest.StartContestBattle(attackers, *opponent)
        .OnSuccess(Bind(this, &WizardBattleScreen::OnContestBattleStarted))
        .OnFail(Bind(this, &WizardBattleScreen::OnStartFailed));
}

void WizardBattleScreen::OnStartFailed(Ptr<FServiceError> error) {
    // The attackers panel stays open with the team still chosen, so the player can press Go again
    // or cancel.
    EnableStart(true);
    FadeNotification::ShowError(error);
}

void WizardBattleScreen::OnContestBattleStarted(Ptr<FFightUpdate> fight) {
    // A contest fight names its opponent beforehand, so there is no search to show and the battle
    // starts at once.
    CloseAttackersPanel();
    HideContestPanel();
    Battles::StartContest(fight);
}

void WizardBattleScreen::OnBattleFound(Ptr<FFightUpdate> fight) {
    CloseAttackersPanel();
    HideMainPanel();
    ShowLookingForOpponentPanel();
    // The search covers the screen and nothing closes it, the back key neither: the duel that the server has counted
    // is fought.
    closeButton->SetActive(false);
    // The fight has already been found; the coroutine only holds it back while the search panel is
    // on show.
    SmartCoroutine::Start(this, SearchOpponent(fight));
}

Routine WizardBattleScreen::SearchOpponent(Ptr<FFightUpdate> fight) {
    // The fight is a by-value parameter, so the coroutine frame keeps its own pointer across the
    // wait; a reference could dangle by the time the battle starts.
    co_await WaitForSeconds(lookingForOpponentSeconds);
    Battles::StartWizard(fight);
}

// Extra duels --------------------------------------------------------------------------------------------------------

void WizardBattleScreen::OpenExtraBattlesPanel() {
    CloseAttackersPanel();
    // The panel opens before the shop config is in, with the loading text standing in for the
    // list. Success replaces the text with tiles, and failure closes the panel again.
    extraBattlesPanelContainer->SetActive(true);
    GameObjectEx::ClearChildren(*extraBattlesListPanel);
    extraBattlesLoadingText->SetActive(true);
    Services::player.GetShopConfig()
        .OnSuccess(Bind(this, &WizardBattleScreen::PopulateExtraBattlesItems))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            CloseExtraBattlesPanel();
            FadeNotification::ShowError(error);
        }));
}

void WizardBattleScreen::PopulateExtraBattlesItems(Ptr<FShopConfig> config) {
    // Cleared a second time, because opening the panel twice can bring two answers, and the later
    // one would otherwise append its tiles to the first.
    GameObjectEx::ClearChildren(*extraBattlesListPanel);
    extraBattlesLoadingText->SetActive(false);
    for (const std::string& name : DuelRules::ListedPacks(*config)) {
        auto& tile =
            extraBattlesItemTemplate.Instantiate(extraBattlesListPanel.Get()).Get<ExtraBattlesItemController>();
        // Each listed name must be a key of extraPacks; both come from the same config.
        tile.SetupItem(name, config->extraPacks.at(name), Bind(this, &WizardBattleScreen::OnBuyExtraBattles));
    }
}

void WizardBattleScreen::OnBuyExtraBattles(std::string extraPackName, int price) {
    // The coins are those of the profile, which Prepapre last brought up to date. With too few of
    // them the tap ends without a message.
    switch (DuelRules::ChoosePurchase(price, UserProfile::avaUpdate->coins)) {
    case DuelRules::PackPurchase::Video:
        // No callbacks are passed: the lobby learns of a watched video through REWARD_UPDATE,
        // which UpdateUi answers with a refresh.
        GameContext::i->RewardedVideoDialogPanel().ShowDialog(Reward(Reward::DUEL), nullptr, nullptr);
        return;
    case DuelRules::PackPurchase::TooFewCoins: return;
    case DuelRules::PackPurchase::Ask:
        // Nothing is bought until the question is confirmed. The purchase answers with the same
        // info as a refresh, so Prepapre updates the coins and the extra duels together.
        ModalDialog::Show(Localized("key.modal.doYouWantToBuyExtraBattles"), Bind(this, [this, extraPackName] {
                              Services::battle.BuyExtraWizardBattles(extraPackName)
                                  .OnSuccess(Bind(this, &WizardBattleScreen::Prepapre))
                                  .OnFail(FadeNotification::ShowError);
                          }));
        return;
    }
}

void WizardBattleScreen::CloseBattles() {
    GameContext::i->ShowWorldScreen(true);
    SoundManager::PlaySound(SoundResources::click);
}

} // namespace KorvelithGo
