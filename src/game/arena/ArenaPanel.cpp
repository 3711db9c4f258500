/*
 * Shows one building and carries out what the player does with it: fighting, adding and removing
 * defenders, renaming, marking it and watching videos for buffs. Show stores the details in _data,
 * and UpdateForm turns them into widgets by the rules of ArenaRules. Two podiums and two info
 * blocks take turns in the carousel: MovePodiums slides the spare pair in and swaps the pointers,
 * so that mainPodium is the one on view between slides. The attackers live in _selectedAttackers,
 * whose tiles are handled by static functions that take the slots and the grid as arguments.
 */
#include "game/arena/ArenaPanel.h"

#include "game/collection/heal/BaseUseBottlePanel.h"

#include "engine/core/Time.h"
#include "engine/format/NumberFormat.h"
#include "engine/format/Strings.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaCarousel.h"
#include "game/arena/SelectAllianceController.h"
#include "game/battle/BattleController.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "game/videos/Reward.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/world/BuildingController.h"
#include "game/world/CameraControl.h"
#include "game/world/MapPlace.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldUpdateContext.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "map/OrbitCamera.h"
#include "phone/Links.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FAttackArenaRequest.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FDefenderDetails.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Stubs.h"
#include "service/cache/Cache.h"
#include "service/cache/UserCreaturesCache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/widgets/LongPress.h"
#include "shell/widgets/TextTimer.h"
#include "state/BuildingAlias.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

using ArenaRules::Relation;

/// The search page of a web map, which takes the query in `q` and reads "LAT,LON(LABEL)" as a labelled place.
constexpr std::string_view mapSearchAddress = "https://maps.google.com/?q=";

// The panel created last. Open hands it out only while it is active.
Ref<ArenaPanel> openPanel;

// Null is accepted and does nothing, so callers can pass a Ref's pointer without testing it.
void ShowPart(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowPart(Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

std::string Kilometres(const FArenaDetails& details) {
    // At least 0.1: 30 m reads 0.1, and 2460 m reads 2.5.
    return FormatNumber(std::max(details.coords->DistanceToCurrentLocation() / 1000, 0.1), "0.#");
}

bool IsOwnDefender(const FDefenderDetails& defender) {
    // Ownership is told by nickname. The gold markers and the button that removes a defender both
    // rest on this.
    return defender.ownerName == UserProfile::userInfo->nickname;
}

// Null when the player has no video update at all, and also when it lacks this reward; callers
// have to test for it.
Ptr<FRewardedVideoOption> DefenderOption() {
    const Ptr<FAvaUpdate>& player = UserProfile::avaUpdate;
    if (!player->rewardedVideoUpdate) return nullptr;
    for (const Ptr<FRewardedVideoOption>& option : player->rewardedVideoUpdate->options)
        if (option->rewardId == Reward::DEFENDER_CP_BUFF) return option;
    return nullptr;
}

} // namespace

ArenaPanel* ArenaPanel::Open() {
    return openPanel && openPanel->IsActive() ? openPanel.Get() : nullptr;
}

// Life ----------------------------------------------------------------------------------------------------------------

void ArenaPanel::OnCreate() {
    DialogBehaviour::OnCreate();
    // The resting places are read once, before a slide has moved anything. The spare podium stands
    // on the right, and the left place mirrors it: (600, 20) on the right gives (-600, 20) on the
    // left.
    _middlePodiumPos = mainPodium->Position();
    _rightPodiumPos = additionalPodium->Position();
    _leftPodiumPos = {-_rightPodiumPos.x, _rightPodiumPos.y};
    openPanel = this;
}

void ArenaPanel::OnStart() {
    // The player walks while the dialog is open, so the distance is asked for again and again;
    // UpdateLabels redraws only when the answer changes.
    Every(1, Bind(this, &ArenaPanel::UpdateLabels), 1);
}

void ArenaPanel::OnEnable() {
    // Paired with OnDisable, so that a disabled dialog asks for no details when the avatar
    // changes.
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &ArenaPanel::OnAvatarChanged));
}

void ArenaPanel::OnDisable() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &ArenaPanel::OnAvatarChanged));
}

void ArenaPanel::Show(Ptr<FArenaDetails> details) {
    // Newer details of the building on view keep the carousel where it stands, a slide under way too; another
    // building starts at its first defender.
    const bool sameBuilding = IsActive() && _data && _data->id == details->id;
    // sameBuilding had to be worked out before this call and before _data is replaced, because
    // both can change its answer.
    DialogBehaviour::Show();
    // The one case left alone is a slide on the same building; RebuildMarkers decides further down
    // whether it may finish.
    if (!sameBuilding || !_swipeInProgress) ResetCarousel();
    if (!sameBuilding) {
        // Without this, the old building's defender and marker index would be carried over into
        // the new list.
        _shownDefender.reset();
        interfaceMarkers->Init({}, 0);
    }
    // Set before the form is drawn, since isTooFar, RebuildMarkers and OnSwipe read the member and
    // not the argument.
    _data = details;
    UpdateFormBackground(*details);
    if (WorldContext::i) WorldContext::i->SetWidgetActive(false);
    UpdateForm(details, isTooFar());
    SetActive(true);
    Object().MoveToFront();
    if (details->allianceChooseRequest)
        GameContext::i->SelectAlliancePanel().Show(details->allianceChooseRequest,
                                                   Bind(this, &ArenaPanel::OnAllianceSelected),
                                                   Bind(this, &ArenaPanel::Close), true);
    SoundManager::PlayMusic(MusicResources::music_active_objects);
}

void ArenaPanel::OnHide() {
    // The podiums go back to rest here, so that the next Show does not start in the middle of a
    // slide.
    CancelSlide();
    // This is also where the shield of a started fight comes down, through the Hide in
    // OnFightStarted.
    ShowPart(fightShield.Get(), false);
    ShowPart(background.Get(), false);
    if (WorldContext::i) WorldContext::i->SetWidgetActive(true);
    if (CameraControl* camera = CameraControl::Main()) camera->ExitZoom();
    SoundManager::PlayMusic(MusicResources::music_common);
}

void ArenaPanel::UpdateFormBackground(const FArenaDetails& details) {
    GameObject* building = WorldContext::i && WorldContext::i->buildingController
                               ? WorldContext::i->buildingController->GetBuildingObject(details.id)
                               : nullptr;
    ShowPart(background.Get(), true);
    // A building with an object on the map gets the camera's zoom, and the backdrop fades in over
    // 1.5 seconds so that the zoom can be seen. With none to zoom to, the backdrop is there at
    // once.
    if (building) {
        if (CameraControl* camera = CameraControl::Main()) camera->ZoomTo(building, {0, 53, 50});
        background->SetAlpha(0);
        background->FadeAlpha(backgroundAlpha, 1.5f);
    } else {
        background->SetAlpha(backgroundAlpha);
    }
}

bool ArenaPanel::isTooFar() const {
    // Without details nothing counts as too far.
    return _data && MapPlace::IsFartherThanActivationRadius(_data->coords->toGroundLevel());
}

bool ArenaPanel::IsShowing(const std::string& buildingId) const {
    return IsActive() && _data && _data->id == buildingId;
}

Relation ArenaPanel::RelationToPlayer() const {
    return _data ? ArenaRules::RelationOf(_data->ownerAlliance, UserProfile::userInfo->alliance) : Relation::Neither;
}

void ArenaPanel::UpdateLabels() {
    if (!IsActive() || !_data) return;
    const bool tooFar = isTooFar();
    // Redraws only when the player crosses the activation radius, in or out; a full redraw each
    // time would rebuild the defender's models for nothing.
    if (tooFar == prevIsTooFar) return;
    prevIsTooFar = tooFar;
    UpdateForm(_data, tooFar);
}

// The form ------------------------------------------------------------------------------------------------------------

void ArenaPanel::ShowError(const std::optional<std::string>& text) {
    ShowPart(ErrorBg.Get(), text.has_value());
    errorMsg->SetText(text.value_or(""));
}

void ArenaPanel::UpdateForm(const Ptr<FArenaDetails>& details, bool tooFar) {
    // What is shown and what can be pressed is decided in FormFor; the code below applies the
    // answer to the widgets.
    const ArenaRules::Form form = ArenaRules::FormFor(*details, UserProfile::avaUpdate->level,
                                                      UserProfile::userInfo->alliance, tooFar, Kilometres(*details));
    // Clears the error of the previous form, as the new one may have none.
    ShowError(std::nullopt);
    positionLatitude->SetText(FormatNumber(details->coords->latitude, "###.000"));
    positionLongitude->SetText(FormatNumber(details->coords->longitude, "###.000"));
    title->SetText(BuildingAlias::GetDisplayName(*details));
    ApplyForm(*details, form, tooFar);
    ApplyProtection(*details, form, tooFar);
    if (form.errorKey) ShowError(Localized(*form.errorKey, form.errorArg));

    const std::optional<AllianceType> owner = details->ownerAlliance;
    // White without an owner, blue for the blue alliance and red for what remains.
    headerBg->SetColor(!owner ? colors::white : *owner == AllianceType::BLUE ? BlueHeaderBg : RedHeaderBg);
    levelBg->SetColor(!owner ? colors::white : *owner == AllianceType::BLUE ? BlueLevelBg : RedLevelBg);
    ShowPart(prestigeBg.Get(), owner.has_value());
    ShowPart(levelBg.Get(), owner.has_value());
    arenaLevelText->SetText(fmt::format("{}", details->level));
    arenaExperience->SetText(fmt::format("{} / {}", details->currentExp, details->nextLevelExp));
    ShowPart(arenaExperience.Get(), form.experienceShown);

    RebuildMarkers();
    // Direction 0 fills the main podium anew without a slide. It comes after the markers, because
    // it takes the index from them.
    OnSwipe(0, *mainPodium, *arenaCreatureUi);

    ShowPart(fightButton.Get(), form.fightShown);
    ShowPart(selectButton.Get(), form.fightShown);
    // An open row of attackers is of no use once the fight button is locked. The button's state
    // was set by ApplyForm above, so this has to follow it.
    if (!fightButton->IsInteractable()) CloseSelection();
    if (!addUnitButton->IsInteractable() && GameContext::i->IsPanelVisible(Prefabs::ui.storagePanel))
        GameContext::i->Storage().Hide();
    // Only an arena can be a favourite: for another building both stars are hidden, not just the
    // filled one.
    const bool arena = details->buildingType == BuildingType::ARENA;
    ShowPart(favorite.Get(), arena && details->favorite);
    ShowPart(notFavorite.Get(), arena && !details->favorite);
}

void ArenaPanel::ApplyForm(const FArenaDetails& details, const ArenaRules::Form& form, bool) {
    using State = ArenaRules::Form::State;
    ShowPart(addUnitButton.Get(), form.addShown);
    addUnitButton->SetInteractable(form.addInteractable);
    fightButton->SetInteractable(form.fightInteractable);
    selectButton->SetInteractable(form.fightInteractable);
    if (form.state == State::NeedLevel) ShowPart(arenaProtection.Get(), false);

    ShowPart(addUnitDisabledCountdown.Get(), form.restrictionCountdown);
    if (form.restrictionCountdown)
        addUnitDisabledCountdown->Init(details.restrictedForAllianceToCaptureRemainingTime, Bind(this, [this] {
                                           // When the restriction runs out, the held details are
                                           // changed by hand and the form is drawn again from
                                           // them, with no request to the server.
                                           if (!_data) return;
                                           _data->restrictedForAllianceToCapture.reset();
                                           Show(_data);
                                       }));

    ShowPart(addUnitRemoteCountBg.Get(), form.remoteShown);
    // The countdown and the count of charges are left as they are while their background is
    // hidden.
    if (!form.remoteShown) return;
    addUnitRemoteCountdown->SetEnabled(form.remoteCountdown);
    if (form.remoteCountdown) {
        addUnitRemoteCountdown->Init(float(details.remoteBuildingControlCooldown), Bind(this, [this] {
                                         if (!_data) return;
                                         // The end of the cooldown gives all charges back in the
                                         // held details; Show then works out the form and the
                                         // count from that.
                                         _data->remoteBuildingControlChargesUsed = 0;
                                         Show(_data);
                                     }));
    } else {
        addUnitRemoteText->SetText(fmt::format("×{}", form.remoteChargesLeft));
    }
}

void ArenaPanel::ApplyProtection(const FArenaDetails& details, const ArenaRules::Form& form, bool tooFar) {
    // Both signs are hidden and no timer is started, since there is nothing left to count.
    if (details.protectionRemainingTime <= 0) {
        ShowPart(arenaProtection.Get(), false);
        ShowPart(arenaProtectionForAttacker.Get(), false);
        return;
    }
    // The two signs are for different viewers, one for the building's own side and one for
    // attackers. Both timers run in either case, and each hides its own sign.
    ShowPart(arenaProtection.Get(), form.protectionForOwn);
    arenaProtectionTimer->Init(details.protectionRemainingTime,
                               Bind(this, [this] { ShowPart(arenaProtection.Get(), false); }));
    ShowPart(arenaProtectionForAttacker.Get(), form.protectionForAttacker);
    // The end of protection opens the fight without asking `canAttack` again.
    arenaProtectionTimerForAttacker->Init(details.protectionRemainingTime, Bind(this, [this, tooFar] {
                                              // tooFar is the value this timer was started with.
                                              // When the player crosses the radius, UpdateLabels
                                              // draws the form again and the timer starts anew
                                              // with the other value.
                                              ShowPart(arenaProtectionForAttacker.Get(), false);
                                              fightButton->SetInteractable(!tooFar);
                                              selectButton->SetInteractable(!tooFar);
                                          }));
}

void ArenaPanel::OnAllianceSelected(AllianceType type) {
    // The player has just joined the side that does not hold this building, so a defender can no
    // longer be added to it.
    if (_data && _data->ownerAlliance && *_data->ownerAlliance != type) ShowPart(addUnitButton.Get(), false);
}

void ArenaPanel::ShowErrorAndReloadArena(const Ptr<FServiceError>& error) {
    // A refusal suggests that the map is out of date, so a fresh world update is asked for along
    // with the message.
    if (GameContext::i->worldUpdateContext) GameContext::i->worldUpdateContext->RequestUnplannedUpdate();
    FadeNotification::ShowError(error);
}

// Fight, rename, favourite, map ---------------------------------------------------------------------------------------

void ArenaPanel::Fight() {
    // A second press while the first request is out does nothing.
    if (!_data || _fightInProgress) return;
    if (!WorldContext::i || !WorldContext::i->IsGpsAvailable()) {
        FadeNotification::ShowError(Localized("key.error.gps.signal.notFound"));
        return;
    }
    CloseSelection();
    auto request = New<FAttackArenaRequest>();
    request->buildingRequest = _data->CreateBuildingRequest();
    // Only the creatures are sent here, whereas SelectCreatues sends every slot, with the empty
    // ones among them.
    request->selectedCreatures = _selectedAttackers.Chosen();
    request->coords = GeoCoords::of(MapPlace::Player());
    // Raised before the request leaves, so that no second fight can start and CloseByPlayer is
    // refused. A failure lowers it again.
    HoldForFight(true);
    Services::battle.AttackArena(request)
        .OnSuccess(Bind(this, &ArenaPanel::OnFightStarted))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            HoldForFight(false);
            ShowErrorAndReloadArena(error);
        }));
}

void ArenaPanel::CloseByPlayer() {
    // Guards the player's way out alone; code that calls Close directly is not held back by a
    // fight.
    if (!_fightInProgress) Close();
}

void ArenaPanel::HoldForFight(bool hold) {
    _fightInProgress = hold;
    ShowPart(fightShield.Get(), hold);
}

void ArenaPanel::OnFightStarted(Ptr<FFightUpdate> fight) {
    // The shield stays until the battle's fade has hidden the dialog.
    _fightInProgress = false;
    // Built now, because _data may hold other details by the time the battle screen is ready.
    const Ptr<FBuildingRequest> building = _data->CreateBuildingRequest();
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::BATTLE],
                               Bind(this,
                                    [this, building, fight](GameObject& screen) {
                                        // The battle's camera is the main one now: the map's orbit is
                                        // switched on by name.
                                        if (WorldContext::i && WorldContext::i->goOrbit)
                                            WorldContext::i->goOrbit->orbitEnabled = true;
                                        // Hidden only once the battle screen exists, so the player
                                        // does not see the bare map in between. OnHide then
                                        // restores the widgets, camera and shield.
                                        Hide();
                                        auto& battle = screen.Get<BattleController>();
                                        // Run on the battle, not on this panel, which has just
                                        // been hidden.
                                        SmartCoroutine::Start(&battle, battle.StartArenaBattle(building, fight));
                                    }),
                               nullptr);
}

void ArenaPanel::OnNameChangeStart() {
    if (!_data) return;
    GameContext::i->TextInputDialog().Show(
        Localized("key.alias.enterNewBuildingAlias"), BuildingAlias::GetDisplayName(*_data),
        Bind(this, [this](const std::string& text) {
            Services::battle.SetArenaAlias(New<FBuildingRequest>(_data->id, _data->coords, std::nullopt), text)
                .OnSuccess(Bind(this,
                                [this](Ptr<FArenaDetails> reply) {
                                    // The reply becomes the details in use, but only the title is
                                    // drawn again; a new name changes nothing else in the form.
                                    _data = reply;
                                    title->SetText(BuildingAlias::GetDisplayName(*reply));
                                }))
                .OnFail(FadeNotification::ShowError);
        }));
}

void ArenaPanel::SetFavorite(bool flag) {
    if (!_data) return;
    Log::d(fmt::format("Setting favorite arena {}", flag));
    // The stars follow the flag in the reply, not the one requested, so they change only after the
    // server has answered.
    Services::battle.SetFavoriteBuilding(_data->CreateBuildingRequest(), flag)
        .OnSuccess(Bind(this, [this](Ptr<FArenaDetails> reply) {
            Log::d(fmt::format("Setting favorite arena success: {}", reply->favorite));
            _data = reply;
            ShowPart(favorite.Get(), reply->favorite);
            ShowPart(notFavorite.Get(), !reply->favorite);
        }));
}

void ArenaPanel::OpenInMapApp() {
    if (!_data) return;
    // Only the name is encoded: the place's figures, the comma and the brackets go as they are.
    const std::string address =
        fmt::format("{}{},{}({})", mapSearchAddress, positionLatitude->GetText(), positionLongitude->GetText(),
                    engine::strings::UrlEncode(BuildingAlias::GetDisplayName(*_data)));
    Log::d("Open map url: " + address);
    // The address is copied into the callback, so what the player confirms is the place that was
    // on view when the question appeared.
    ModalDialog::Show(Localized("key.dialog.openMap"), [address] { phone::Get<phone::Links>().Open(address); });
}

// The carousel --------------------------------------------------------------------------------------------------------

void ArenaPanel::ResetCarousel() {
    // The slide goes first, or it would move the podiums away again on its next frame.
    CancelSlide();
    mainPodium->SetPosition(_middlePodiumPos);
    additionalPodium->SetPosition(_leftPodiumPos);
    arenaCreatureUi->Move(0);
    _additionalCreatureUi->Move(-1);
}

/// A redraw stops a slide, which would otherwise store an index of the old list when it ends.
void ArenaPanel::CancelSlide() {
    if (!_swipeInProgress) return;
    // The pointers are swapped only at the end of a slide, so after a stop mainPodium is still the
    // podium of the old defender. The OnSwipe with direction 0 that follows a redraw fills it with
    // the right one.
    _slide.Stop();
    _swipeInProgress = false;
    mainPodium->SetPosition(_middlePodiumPos);
    additionalPodium->SetPosition(_leftPodiumPos);
    arenaCreatureUi->Move(0);
    _additionalCreatureUi->Move(-1);
    ShowPart(additionalPodium.Get(), false);
    ShowPart(_additionalCreatureUi.Get(), false);
}

/// The defender on view stays, or its place is clamped to the new list. A slide goes on while its defender is still
/// where it was going; otherwise it stops, so that the index always belongs to the list on view.
void ArenaPanel::RebuildMarkers() {
    std::vector<bool> own;
    std::vector<std::string> ids;
    for (const Ptr<FDefenderDetails>& defender : _data->defenders) {
        own.push_back(IsOwnDefender(*defender));
        ids.push_back(defender->creatureId);
    }
    // If a, b and c defended, c was on view at 2 and b has left, then c is kept and the index
    // becomes 1.
    const int index = ArenaRules::KeptIndex(ids, _shownDefender, interfaceMarkers->Active());
    // Another defender in its place has another creature and owner than the podium that slides in.
    const bool sameDefender = !ids.empty() && _shownDefender == ids[size_t(index)];
    // During a slide _shownDefender and Active() already name its target, because OnSwipe sets
    // both before the slide starts. In the example above the index changes from 2 to 1, so a slide
    // towards c is stopped.
    if (!sameDefender || index != interfaceMarkers->Active()) CancelSlide();
    ShowPart(interfaceMarkers.Get(), !own.empty());
    interfaceMarkers->Init(own, index);
    // A slide that goes on stores _currentIndex itself when it ends, so here only the text of the
    // incoming block is refreshed. The list cannot be empty in that case, since sameDefender would
    // be false and the slide stopped.
    if (!_swipeInProgress)
        _currentIndex = index;
    else
        FillInfo(*_additionalCreatureUi, *_data->defenders.at(size_t(index)));
}

void ArenaPanel::OnSwipeLeft() {
    OnSwipe(+1, *additionalPodium, *_additionalCreatureUi);
}

void ArenaPanel::OnSwipeRight() {
    OnSwipe(-1, *additionalPodium, *_additionalCreatureUi);
}

void ArenaPanel::OnSwipe(int dir, CreaturePodium& targetPodium, ArenaCreatureController& targetUi) {
    if (!_data) return;
    // Done before the test for a slide, so that new buffs are shown even while the podiums move.
    UpdateRewardInfo(targetUi);
    // A swipe during a slide is dropped; otherwise the marker would run ahead of the podiums.
    if (_swipeInProgress) return;
    const auto& defenders = _data->defenders;
    ShowPart(arenaCreatureUi.Get(), !defenders.empty());
    ShowPart(noDefenders.Get(), defenders.empty());
    ShowPart(mainPodium.Get(), true);
    ShowPart(additionalPodium.Get(), false);
    // Cleared here for both cases. The creature's place is cleared by PlaceModels, or by the
    // branch for an empty list.
    GameObjectEx::ClearChildren(*targetPodium.avatarPos);
    if (defenders.empty()) {
        GameObjectEx::ClearChildren(*targetPodium.creaturePos);
        // The models have just been cleared away, so the pointer must not go on naming one of
        // them.
        _creatureModel = nullptr;
        _shownDefender.reset();
        return;
    }
    // The markers and the list agree; an index beyond a shorter list is clamped first.
    if (interfaceMarkers->Count() != int(defenders.size())) RebuildMarkers();
    const int index = interfaceMarkers->SelectNext(dir);
    const FDefenderDetails& defender = *defenders.at(size_t(index));
    // Remembered by id and not by index, so that RebuildMarkers can find the defender again in a
    // list that has changed.
    _shownDefender = defender.creatureId;
    FillInfo(targetUi, defender);
    PlaceModels(targetPodium, defender);
    // No slide when the index stays: with direction 0 the main podium has been refilled in place,
    // and at either end of the row the step is clamped. From 0, a step of +1 gives 1 and slides; a
    // step of -1 gives 0 and does not.
    if (index != _currentIndex) _slide = SmartCoroutine::Start(this, MovePodiums(index));
}

void ArenaPanel::FillInfo(ArenaCreatureController& ui, const FDefenderDetails& defender) {
    ui.creatureName->SetText(LocalizedTitles::Creature(defender.creatureAlias, defender.creatureName));
    ui.creatureCp->SetText(fmt::format("{}", defender.creatureCp));
    // The buff belongs to the building, so its colour applies to every defender shown while time
    // is left on it.
    ui.creatureCp->SetColor(_data->defenderCpBuffTtl > 0 ? CreatureTileController::CpBuffColor : colors::white);
    const Color owner = defender.allianceType == AllianceType::BLUE ? BlueOwnerName : RedOwnerName;
    ui.ownerName->SetText(defender.ownerName);
    ui.ownerName->SetColor(owner);
    ui.ownerLevel->SetText(fmt::format("{}", defender.ownerLevel));
    ui.ownerLevel->SetColor(owner);
    ui.element->SetTexture(Sprites::GetElement(defender.elementType));
    ShowPart(ui.removeCreatureFromArena.Get(), IsOwnDefender(defender));
}

void ArenaPanel::PlaceModels(CreaturePodium& podium, const FDefenderDetails& defender) {
    GameObjectEx::ClearChildren(*podium.creaturePos);
    _creatureModel = &Prefabs::creatures().InstantiateCreature(
        defender.creatureName, defender.ancient, *podium.creaturePos, [](GameObject& model, bool loaded) {
            // The placing component is searched for among the model's children, so there is
            // nothing to set before the model has loaded.
            if (!loaded) return;
            if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
                placing->SetPosition(true);
        });
    // A negative appearance picks a figure through the alliance function. From 0 on, the value
    // gives the avatar's type and, below, the style it is dressed in.
    GameObject* figure = defender.userAppearance < 0
                             ? Creatures::InstantiateAvatarByAlliance(defender.userAppearance, podium.avatarPos.Get())
                             : Creatures::InstantiateAvatarByType(
                                   FUserInfo::GetAvatarAppearType(defender.userAppearance), podium.avatarPos.Get());
    if (figure && defender.userAppearance >= 0) AvatarItemSetup::Of(*figure).UpdateStyle(defender.userAppearance);
}

Routine ArenaPanel::MovePodiums(int newIndex) {
    _swipeInProgress = true;
    ShowPart(additionalPodium.Get(), true);
    ShowPart(_additionalCreatureUi.Get(), true);
    const double start = Time::Real();
    // Going from 0 to 1, the old podium leaves to the left and the new one comes in from the
    // right; from 1 to 0 both directions are reversed.
    const bool left = _currentIndex < newIndex;
    const Vec2 mainTo = left ? _leftPodiumPos : _rightPodiumPos;
    const Vec2 spareFrom = left ? _rightPodiumPos : _leftPodiumPos;
    // Measured by the clock and not in frames: after half of slideSeconds t is 0.5, and on a step
    // forward the old block stands at -0.5 and the new one at 0.5, whatever the frame rate.
    while (Time::Real() - start < slideSeconds) {
        // The clock is read again after the loop's test, so without the clamp t could come out
        // slightly above 1.
        const float t = std::clamp(float(Time::Real() - start) / slideSeconds, 0.0f, 1.0f);
        mainPodium->SetPosition(_middlePodiumPos + (mainTo - _middlePodiumPos) * t);
        additionalPodium->SetPosition(spareFrom + (_middlePodiumPos - spareFrom) * t);
        arenaCreatureUi->Move(left ? -t : t);
        _additionalCreatureUi->Move(left ? 1 - t : t - 1);
        co_await WaitForEndOfFrame();
    }
    // The last turn of the loop usually stops short of t = 1, so the end places are set exactly.
    mainPodium->SetPosition(mainTo);
    additionalPodium->SetPosition(_middlePodiumPos);
    arenaCreatureUi->Move(left ? -1 : 1);
    _additionalCreatureUi->Move(0);
    _currentIndex = newIndex;
    // The pointers change places and the objects stay where they are: the podium that came in is
    // now the main one, and the one that went out is the hidden spare for the next slide.
    std::swap(mainPodium, additionalPodium);
    std::swap(arenaCreatureUi, _additionalCreatureUi);
    ShowPart(additionalPodium.Get(), false);
    ShowPart(_additionalCreatureUi.Get(), false);
    _swipeInProgress = false;
}

// Defenders -----------------------------------------------------------------------------------------------------------

void ArenaPanel::AddUnit() {
    if (!_data || _addingDefender.IsOn()) return;
    // The two refusals that the held details can already explain are given at once, without a
    // request.
    if (_data->capturableGeoPointsLimitReached) {
        FadeNotification::ShowError(Localized(_data->buildingType == BuildingType::ARENA
                                                  ? "key.ServiceException.Cause.CAPTURED_ARENAS_LIMIT_REACHED"
                                                  : "key.ServiceException.Cause.CAPTURED_LIBRARIES_LIMIT_REACHED"));
        return;
    }
    if (_data->possibleDefendersCount <= 0) {
        FadeNotification::ShowError(Localized("key.text.noSuitableCreatures"));
        return;
    }
    BackButtonBehaviour::SetPriorityOrder("/ArenaPanel", "/Storage");
    Services::battle.GetCreaturesForDefendArena(_data->CreateBuildingRequest())
        .OnSuccess(Bind(this, [this, id = _data->id](Ptr<FUserCreaturesList> list) {
            // The id is that of the building asked about. A reply that arrives after the dialog
            // was closed or went on to another building opens nothing.
            if (!IsShowing(id)) return;
            GameContext::i->Storage().ShowCreatures([](const FUserCreature& creature) { return creature.CanDefend(); },
                                                    [](const FUserCreature&) { return false; },
                                                    Bind(this, &ArenaPanel::OnDefenderSelected), nullptr, std::nullopt,
                                                    false, false, "add_defender", true, list);
        }));
}

void ArenaPanel::OnDefenderSelected(CreatureTileController& creatureTile) {
    const Ptr<FUserCreature> creature = creatureTile.UserCreature();
    if (!creature) return;
    // Copied from the tile, because the storage it belongs to is hidden before the request is
    // made.
    const std::string id = creature->id;
    ModalDialog::Show(Localized("key.activeObjects.addUnit.question", creature->GetDisplayName()),
                      Bind(this, [this, id] {
                          GameContext::i->Storage().Hide();
                          // From afar, with a remote charge left, the player is asked a second
                          // time, as the defender will cost that charge. In the other cases the
                          // request goes out directly.
                          if (!isTooFar() || !_data->HasRemoteBuildingControlCharges())
                              AddDefenderToArena(id);
                          else
                              ModalDialog::Show(Localized("key.activeObjects.useAddUnitRemoteCharge.question"),
                                                Bind(this, [this, id] { AddDefenderToArena(id); }));
                      }));
}

void ArenaPanel::AddDefenderToArena(const std::string& creatureId) {
    if (!WorldContext::i || !WorldContext::i->IsGpsAvailable()) {
        FadeNotification::ShowError(Localized("key.error.gps.signal.notFound"));
        return;
    }
    // AddUnit tested this before the choice was made; it is claimed here, where the request
    // leaves. A second confirmation while the first is under way gets an empty token and sends
    // nothing.
    const InFlight::Token adding = _addingDefender.Begin();
    if (!adding) return;
    // Copied, because the handler of the reply is not bound to the panel: the world update and the
    // mark in the cache are applied even if the dialog has gone.
    const BuildingType type = _data->buildingType;
    Services::battle.AddDefenderToArena(_data->CreateBuildingRequest(), FClientRequest::CurrentLocation(), creatureId)
        .Keeping(adding)
        .OnSuccess([type, creatureId](Ptr<FUpdate> update) {
            // The building's new details refresh the dialog only while it shows that building.
            if (const auto details = update->FindFirst<FArenaDetails>()) {
                // Taken out before the update handles its items, so that the same details are not
                // handled twice. The details variable still holds the ones shown below.
                std::erase_if(update->items, [](const Ptr<FBaseItemUpdate>& item) {
                    return item && item->GetClassId() == FArenaDetails::classId;
                });
                if (ArenaPanel* open = Open(); open && open->IsShowing(details->id)) open->Show(details);
            }
            update->OnServerUpdate();
            Cache::UserCreatures().MarkAsDefender(type, creatureId);
        })
        .OnFail(Bind(this, &ArenaPanel::ShowErrorAndReloadArena));
}

void ArenaPanel::RemoveCreatureFromArena() {
    // _currentIndex can lie beyond the list, for instance at 0 when there are no defenders.
    if (!_data || _currentIndex >= int(_data->defenders.size()) || _removingDefender.IsOn()) return;
    // The id is kept, not the index, because the list may change while the question is open.
    const std::string creatureId = _data->defenders.at(size_t(_currentIndex))->creatureId;
    ModalDialog::Show(Localized("key.activeObjects.removeUnit.question"), Bind(this, [this, creatureId] {
                          // Claimed after the answer and not before the question, so that a
                          // question the player declines blocks nothing.
                          const InFlight::Token removing = _removingDefender.Begin();
                          if (!removing) return;
                          Services::battle
                              .RemoveCreatureFromArena(_data->CreateBuildingRequest(),
                                                       FClientRequest::CurrentLocation(), creatureId)
                              .Keeping(removing)
                              .OnSuccess(Bind(this,
                                              [this](Ptr<FArenaDetails> reply) {
                                                  // A reply for a building no longer on view is
                                                  // dropped.
                                                  if (IsShowing(reply->id)) Show(reply);
                                              }))
                              .OnFail(Bind(this, &ArenaPanel::ShowErrorAndReloadArena));
                      }));
}

// Buffs and videos ----------------------------------------------------------------------------------------------------

void ArenaPanel::UpdateRewardInfo(ArenaCreatureController& controller) {
    const Relation relation = RelationToPlayer();
    const int ttl = _data->defenderCpBuffTtl;
    // While the buff lasts, its own side sees it in the dialog and the enemy sees it in the
    // creature's info block; a viewer who is neither sees no sign of it.
    if (ttl <= 0) {
        ShowPart(defenderCpBuff.Get(), false);
        ShowPart(controller.defenderCpBuffForAttacker.Get(), false);
        arenaCreatureUi->creatureCp->SetColor(colors::white);
    } else {
        ShowPart(defenderCpBuff.Get(), relation == Relation::Own);
        defenderCpBuffTimer->Init(float(ttl), Bind(this, [this] { ShowPart(defenderCpBuff.Get(), false); }));
        ShowPart(controller.defenderCpBuffForAttacker.Get(), relation == Relation::Enemy);
        // The block itself is held, not arenaCreatureUi, because a slide swaps that pointer and
        // the timer would then hide the sign of the wrong block. The Ref is tested in case the
        // block has gone.
        const Ref<GameObject> forAttacker = controller.defenderCpBuffForAttacker;
        controller.defenderCpBuffTimerForAttacker->Init(float(ttl), [forAttacker] {
            if (forAttacker) forAttacker->SetActive(false);
        });
    }
    ShowPart(attackerCpBuff.Get(), _data->attackerCpBuff > 0);
    if (_data->attackerCpBuff > 0) attackerCpBuffValue->SetText(fmt::format("+{}%", _data->attackerCpBuff));
    ShowPart(prestigeBuff.Get(), _data->prestigeBuff > 0);
    // Comes last, because it reads from the attacker and prestige signs set just above whether
    // those buttons can be pressed.
    UpdateRewardButtons();
}

void ArenaPanel::UpdateRewardButtons() {
    if (!_data) return;
    const Relation relation = RelationToPlayer();
    const Ptr<FRewardedVideoOption> option = DefenderOption();
    // The defender's video is offered on one's own building and only if the player's update lists
    // it.
    ShowPart(defenderCpRewardButton.Get(), relation == Relation::Own && option);
    if (option) {
        const int watched = option->WatchedTodayByReference(_data->id);
        // Counted for this building alone. With a daily limit of 3 and 2 watched, the button works
        // and reads 2/3; at 3 it is locked, and the timer takes the place of the count.
        const bool more = watched < option->dailyLimit;
        ShowPart(defenderCpRewardButtonCounter.Get(), more);
        ShowPart(defenderCpRewardButtonTimer.Get(), !more);
        if (more)
            defenderCpCounterText->SetText(fmt::format("{}/{}", watched, option->dailyLimit));
        else
            defenderCpTimerText->SetText(
                TimeSpanEx::formatTimer(float(option->ExpirationByReference(_data->id)) * 1000));
        EnableRewardButton(*defenderCpRewardButton, more);
    }
    ShowPart(attackerCpRewardButton.Get(), relation == Relation::Enemy);
    // A buff that is already running cannot be taken a second time; its sign on view stands for
    // that.
    EnableRewardButton(*attackerCpRewardButton, !attackerCpBuff->IsActiveSelf());
    ShowPart(prestigeRewardButton.Get(), relation == Relation::Own);
    EnableRewardButton(*prestigeRewardButton, !prestigeBuff->IsActiveSelf());
}

void ArenaPanel::EnableRewardButton(Button& button, bool value) {
    button.SetInteractable(value);
    // The shine is optional. It plays only on a button that can be pressed, so the two states look
    // different.
    if (Shine* shine = button.Object().FindInChildren<Shine>(Search::IncludeInactive)) {
        if (value)
            shine->Play();
        else
            shine->Stop();
    }
}

void ArenaPanel::EnableRewardButtons(bool value) {
    EnableRewardButton(*attackerCpRewardButton, value);
    EnableRewardButton(*prestigeRewardButton, value);
    EnableRewardButton(*defenderCpRewardButton, value);
}

void ArenaPanel::ShowRewardedVideo(const std::string& rewardId) {
    if (!_data) return;
    Log::d("ShowRewardedVideo Click for " + rewardId);
    // All three are locked while the offer is open, so that a second one cannot be opened over it.
    // Cancelling works out their states anew through UpdateRewardButtons.
    EnableRewardButtons(false);
    std::optional<Reward> reward;
    // This reward also carries how many videos were watched for the building and the daily limit;
    // the others need only the building.
    if (rewardId == Reward::DEFENDER_CP_BUFF) {
        const Ptr<FRewardedVideoOption> option = DefenderOption();
        if (!option) return;
        reward.emplace(rewardId,
                       std::vector<RewardExtra>{_data->CreateBuildingRequest(),
                                                option->WatchedTodayByReference(_data->id), option->dailyLimit});
    } else {
        reward.emplace(rewardId, std::vector<RewardExtra>{_data->CreateBuildingRequest()});
    }
    RewardedVideoDialogPanel& offer = GameContext::i->RewardedVideoDialogPanel();
    offer.ShowDialog(*reward, nullptr, nullptr);
    offer.onCancel = Bind(this, &ArenaPanel::UpdateRewardButtons);
}

void ArenaPanel::OnAvatarChanged(const Ptr<FAvaUpdate>& avatarUpdate) {
    // An avatar change without video options has no bearing on the buffs shown here.
    if (!_data || !avatarUpdate->rewardedVideoUpdate || avatarUpdate->rewardedVideoUpdate->options.empty()) return;
    // The buffs and the time left on them are part of the building's details and not of the
    // avatar's update, so the details are fetched again.
    Services::battle.GetArenaDetails(_data->CreateBuildingRequest())
        .OnSuccess(Bind(this, &ArenaPanel::OnDetailsRefreshed));
}

/// The list may have changed under the carousel: the markers are rebuilt around the defender on view.
void ArenaPanel::OnDetailsRefreshed(Ptr<FArenaDetails> details) {
    // Does not go through Show, so the camera, the music and the rest of the form are left alone.
    // OnSwipe draws the rewards and the defender again.
    _data = details;
    RebuildMarkers();
    OnSwipe(0, *mainPodium, *arenaCreatureUi);
}

// The attacker slots --------------------------------------------------------------------------------------------------

void ArenaPanel::CloseSelection() {
    ShowPart(attackersPanel.Get(), false);
}

// Also called after a heal. The present slots go along with the request, and the proposal in the
// reply takes their place in ShowPossibleAttackers.
void ArenaPanel::SelectCreatues() {
    if (!_data) return;
    // Every slot goes, in order, an empty one as a null.
    Services::battle.GetPossibleArenaAttackers(_data->CreateBuildingRequest(), _selectedAttackers.Slots())
        .OnSuccess(Bind(this, &ArenaPanel::ShowPossibleAttackers))
        .OnFail(Bind(this, &ArenaPanel::ShowErrorAndReloadArena));
}

CreatureTileController& ArenaPanel::MakeSlotTile() {
    GameObject& made = Prefabs::ui.items.creatureTile.Get().Instantiate();
    GameObjectEx::SetParent(made, attackersList.Get());
    made.SetActive(true);
    auto& tile = made.Get<CreatureTileController>();
    tile.Configure(true, true);
    return tile;
}

void ArenaPanel::ShowPossibleAttackers(const Ptr<FUserCreaturesList>& creatures) {
    // The whole row is built anew from each proposal, so a Ref to an earlier tile may be empty by
    // the time its callback runs.
    GameObjectEx::ClearChildren(*attackersList);
    std::vector<std::string> ids;
    for (const Ptr<FUserCreature>& creature : creatures->userCreatures) {
        CreatureTileController& tile = MakeSlotTile();
        tile.SetModel(creature);
        // The 0 is only a filler: for a tile with a creature, the static OnCreatureClick looks the
        // index up by the creature's id.
        SetSlotAction(tile, creature, 0);
        tile.healBtn->onClick.RemoveAllListeners();
        const Ref<CreatureTileController> healed = &tile;
        tile.healBtn->onClick.AddListener(Bind(this, [this, healed] {
            // The creature the tile shows now, a swap may have changed it; over the whole dialog. Its closing redraws
            // the tile and, while the creature is still a slot's, asks for a new proposal.
            if (!healed || !healed->UserCreature()) return;
            const Ptr<FUserCreature> shown = healed->UserCreature();
            UsePotionPanel::ShowUsePotionDialog(shown, *Object().Parent(),
                                                Bind(this,
                                                     [this, healed, id = shown->id] {
                                                         if (healed) healed->Refresh();
                                                         if (_selectedAttackers.IndexOf(id) >= 0) SelectCreatues();
                                                     }),
                                                nullptr);
        }));
        ids.push_back(creature->id);
    }
    // The ids are in the order of the tiles. That order matters, as an empty tile is tied to its
    // slot by index alone.
    _selectedAttackers.Propose(ids);
    if (!ids.empty()) {
        ShowPart(attackersPanel.Get(), true);
    } else {
        ShowError(Localized("key.ServiceException.Cause.NO_ALIVE_CREATURES_FOR_ATTACK"));
    }
    // Fills the row up to minSlots. If that were 6, four creatures would be followed by empty
    // tiles for slots 4 and 5, each given its true index because it has no id to be found by.
    for (int i = int(ids.size()); i < ArenaRules::AttackerSlots::minSlots; ++i) {
        CreatureTileController& tile = MakeSlotTile();
        tile.SetEmpty(true);
        SetSlotAction(tile, nullptr, i);
    }
}

void ArenaPanel::SetSlotAction(CreatureTileController& tile, const Ptr<FUserCreature>& cr, int cellIndex) {
    const Ref<CreatureTileController> ref = &tile;
    // The old listener holds the creature the tile showed before, so it is replaced and not joined
    // by a second one.
    tile.Listener->onClick.RemoveAllListeners();
    tile.Listener->onClick.AddListener(Bind(this, [this, ref, cr, cellIndex] {
        if (ref) OnCreatureClick(*ref, cr, cellIndex);
    }));
}

void ArenaPanel::OnCreatureClick(CreatureTileController& tile, const Ptr<FUserCreature>& cr, int cellIndex) {
    if (!_data) return;
    // A building that belongs to neither side is treated like an enemy's here.
    const std::string tag = RelationToPlayer() == Relation::Own ? "attack_own_building" : "attack_enemy_building";
    const Ref<CreatureTileController> slot = &tile;
    Services::battle.GetCreaturesForAttackArena(_data->CreateBuildingRequest())
        .OnSuccess(Bind(this, [this, slot, cr, cellIndex, tag, id = _data->id](Ptr<FUserCreaturesList> list) {
            // By the time of the reply the row may have been rebuilt or another building opened;
            // then the press is forgotten. Otherwise the static overload goes on with this panel's
            // slots and grid.
            if (slot && IsShowing(id))
                OnCreatureClick(*slot, cr, cellIndex, _selectedAttackers, *attackersList, tag, list, true);
        }));
}

namespace {

/// What a slot's chooser was opened with; every tile it touches opens the next one the same way.
struct SlotChooser {
    // Not owned. Whoever opens a chooser has to keep the slots alive as long as the grid, since
    // the grid's Ref is what the listeners test before they use this pointer.
    ArenaRules::AttackerSlots* selected;
    Ref<GameObject> grid;
    std::string tag;
    // Fetched once and used again by each later press on a tile that a choice has touched.
    Ptr<FUserCreaturesList> creatures;
    bool forceUpdate;
};

void SetChooserAction(CreatureTileController& tile, const Ptr<FUserCreature>& cr, int cellIndex,
                      const SlotChooser& chooser) {
    const Ref<CreatureTileController> ref = &tile;
    // Takes the place of the action from SetSlotAction: that one asks the server for the list
    // first, while this one opens the chooser with the list already at hand.
    tile.Listener->onClick.RemoveAllListeners();
    tile.Listener->onClick.AddListener(Bind(&tile, [ref, cr, cellIndex, chooser] {
        if (ref && chooser.grid)
            ArenaPanel::OnCreatureClick(*ref, cr, cellIndex, *chooser.selected, *chooser.grid, chooser.tag,
                                        chooser.creatures, chooser.forceUpdate);
    }));
}

// Puts the chosen creature into the pressed slot. If it already stood in another slot, the two
// change places: with A and B on the tiles, pressing A and choosing B leaves B and A. If the
// pressed slot was empty, the other one becomes empty instead.
void ChooseForSlot(const SlotChooser& chooser, const Ref<CreatureTileController>& slotTile,
                   const Ptr<FUserCreature>& cr, int cellIndex, CreatureTileController& chosen) {
    const Ptr<FUserCreature> c = chosen.UserCreature();
    if (!c || !slotTile || !chooser.grid) return;
    ArenaRules::AttackerSlots& slots = *chooser.selected;
    const std::optional<std::string> pressed = cr ? std::optional(cr->id) : std::nullopt;
    // Looked up at the moment of the choice, because the slots may have changed since the press.
    // An empty slot has no id to look for, so its index is used as it is.
    const int index = pressed ? slots.IndexOf(*pressed) : cellIndex;
    // The creature already in the pressed slot, or a slot that the list no longer has, changes nothing.
    if (pressed == c->id || index < 0 || index >= int(slots.Slots().size())) {
        GameContext::i->Storage().Hide();
        return;
    }
    // Searched for before any tile changes; once slotTile shows the chosen creature, two tiles
    // would carry this id.
    CreatureTileController* other = ArenaPanel::GetCreatureTile(c->id, *chooser.grid);
    // A creature that is in the slots must have a tile in the grid. The test stands before Choose,
    // so that a mismatch leaves the slots as they were.
    if (slots.IndexOf(c->id) >= 0 && !other) throw std::runtime_error("Can't find creature tile with id=" + c->id);
    const int otherIndex = slots.Choose(index, pressed, c->id);
    // A creature that was in no slot has no other tile to change, and only the pressed one is
    // redrawn.
    if (other && otherIndex >= 0) {
        if (cr) {
            other->SetModel(cr);
            SetChooserAction(*other, cr, 0, chooser);
        } else {
            other->SetEmpty(true);
            // An empty tile needs its true index, as it has nothing else to be found by. The 0 and
            // the -1 passed along with a creature are replaced in OnCreatureClick.
            SetChooserAction(*other, nullptr, otherIndex, chooser);
        }
    }
    slotTile->SetModel(c);
    SetChooserAction(*slotTile, c, -1, chooser);
    GameContext::i->Storage().Hide();
}

} // namespace

// Touches no member of the panel: all it needs comes in as arguments, and the chooser carries
// copies of them on to the next press.
void ArenaPanel::OnCreatureClick(CreatureTileController& tile, const Ptr<FUserCreature>& cr, int cellIndex,
                                 ArenaRules::AttackerSlots& selectedAttackers, GameObject& attackersGrid,
                                 const std::string& sortOrderStorageTag, const Ptr<FUserCreaturesList>& creaturesList,
                                 bool forceUpdate) {
    Log::d(fmt::format("StadiumPanelController OnCreatureClick {}", cr ? cr->id : "null"));
    // Overrides the index passed in, which is a filler for a tile with a creature. A null creature
    // means an empty slot and keeps its index.
    if (cr) cellIndex = selectedAttackers.IndexOf(cr->id);
    BackButtonBehaviour::SetPriorityOrder("/WizardBattlesScreen", "/Storage");
    BackButtonBehaviour::SetPriorityOrder("/ArenaPanel", "/Storage");
    BackButtonBehaviour::SetPriorityOrder("/WorldScreen", "/Storage");
    const SlotChooser chooser{&selectedAttackers, &attackersGrid, sortOrderStorageTag, creaturesList, forceUpdate};
    const Ref<CreatureTileController> pressed = &tile;
    // Both callbacks are bound to the grid, since a static method has no panel to bind them to and
    // they work on the grid's tiles.
    GameContext::i->Storage().ShowCreatures(
        [](const FUserCreature& creature) { return creature.CanAttack(); }, [](const FUserCreature&) { return false; },
        Bind(&attackersGrid,
             [chooser, pressed, cr, cellIndex](CreatureTileController& chosen) {
                 ChooseForSlot(chooser, pressed, cr, cellIndex, chosen);
             }),
        // A heal inside the chooser redraws only the slot, if any, that holds the healed creature.
        Bind(&attackersGrid,
             [grid = chooser.grid](CreatureTileController& healed) {
                 healed.Refresh();
                 const Ptr<FUserCreature>& creature = healed.UserCreature();
                 if (!creature || !grid) return;
                 // A healed creature that is in no slot has no tile here, and then nothing more is
                 // drawn.
                 if (CreatureTileController* slotTile = GetCreatureTile(creature->id, *grid))
                     slotTile->RefreshHp(creature->hp);
             }),
        selectedAttackers.Chosen(), true, false, sortOrderStorageTag, forceUpdate, creaturesList);
}

// Null when no tile shows this creature. ChooseForSlot takes that to mean that the creature comes
// from outside the slots.
CreatureTileController* ArenaPanel::GetCreatureTile(const std::string& id, GameObject& attackersGrid) {
    for (CreatureTileController* tile : attackersGrid.FindAllInChildren<CreatureTileController>())
        if (tile->GetId() == id) return tile;
    return nullptr;
}

} // namespace KorvelithGo
