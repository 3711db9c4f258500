/*
 * Shows one picked stop at a time and sends the player's spins and lures for it. ShowPitstop
 * stores the scene object and its record, hides the world and puts everything on view through
 * onTooFarChanged and UpdateInfo; a repeating check calls onTooFarChanged again when the player
 * crosses the activation radius. Replies may arrive after the panel has closed or moved to another
 * stop, so they are matched by building id before they touch the view. OnClose runs the exit
 * callback, while Hide and MakeHide leave it out.
 */
#include "game/world/ActivePointPanel.h"

#include "engine/format/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/bag/ItemsController.h"
#include "game/magic/PersonalizationPanel.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoManager.h"
#include "game/world/BuildingController.h"
#include "game/world/CreatureController.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/MapPlace.h"
#include "game/world/PitstopData.h"
#include "game/world/RotateStopCrystal.h"
#include "game/world/StopAnimController.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldLoot.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Stubs.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/widgets/TextTimer.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"

#include <cmath>

namespace KorvelithGo {
namespace {

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

Ptr<FBuildingRequest> RequestFor(const FBuilding& building) {
    return New<FBuildingRequest>(building.id, building.coords, building.dungeonId);
}

bool InDungeon(const FBuilding& building) {
    return building.dungeonId.has_value();
}

} // namespace

// The floor of 0.1 keeps a near stop from reading as zero: 40 m gives 0.04 and shows as 0.1, while
// 2300 m shows as 2.3.
std::string ActivePointPanel::TooFarKilometres(double metres) {
    return FormatNumber(std::max(metres / 1000, 0.1), "0.#");
}

std::string ActivePointPanel::CoordinateText(double degrees) {
    return FormatNumber(degrees, "###.000");
}

void ActivePointPanel::OnCreate() {
    // The saved value starts as true and turns false at the first spin made through OnPick, which
    // ends the usage hint for good.
    isFirstSpin = std::make_unique<SavableValue<bool>>(std::string(firstSpinKey), true);
}

void ActivePointPanel::OnStart() {
    Every(1, Bind(this, &ActivePointPanel::UpdateLabels), 1);
}

void ActivePointPanel::OnEnable() {
    EventBus::REWARDED_VIDEO_READY.Subscribe(Bind(this, &ActivePointPanel::OnRewardedVideoReady));
    // The event may have fired while the panel was disabled, so the present state is read once on
    // top of the subscription.
    OnRewardedVideoReady(RewardedVideoManager::i && RewardedVideoManager::i->IsReady());
}

void ActivePointPanel::OnDisable() {
    EventBus::REWARDED_VIDEO_READY.Unsubscribe(Bind(this, &ActivePointPanel::OnRewardedVideoReady));
}

void ActivePointPanel::UpdateLabels() {
    // The player's walking raises no event here, so the distance is polled. Work is done only when
    // the answer flips, and then the new value is simply the opposite of the stored one.
    if (IsActive() && isTooFar() != prevIsTooFar) onTooFarChanged(!prevIsTooFar);
}

// Hides or shows the world's widgets, the player's figure and the creatures together. Without a
// world it does nothing, and a missing figure or creature controller is passed over.
void ActivePointPanel::HideWorld(bool hide) {
    WorldContext* world = WorldContext::i ? WorldContext::i.Get() : nullptr;
    if (!world) return;
    world->SetWidgetActive(!hide);
    if (GameObject* figure = world->Character()) figure->SetActive(!hide);
    if (world->creatureController) world->creatureController->Object().SetActive(!hide);
}

GemGlowController* ActivePointPanel::StopGlow() const {
    // Inactive children are searched too, since onTooFarChanged switches the glow off while the
    // stop is out of reach and must find it again later.
    return buildingObj ? buildingObj->FindInChildren<GemGlowController>(Search::IncludeInactive) : nullptr;
}

void ActivePointPanel::ShowPitstop(GameObject& stop, Callback<void(GameObject*)> onExit) {
    // Set before SetActive, because OnEnable leads to isTooFar, which reads this object.
    buildingObj = &stop;
    _onExit = std::move(onExit);
    SetActive(true);
    Object().MoveToFront();
    dropAnim->Reset();
    rotateCrystal->Reset();
    HidePersonalization(); // one left open over the last stop
    lureTimeLeftText->Object().SetActive(false);
    ShowError(std::nullopt);
    HideWorld(true);
    // The record must be in place before onTooFarChanged, which takes the distance from it and
    // passes it on to UpdateInfo.
    _building = stop.Get<PitstopData>().building;
    onTooFarChanged(isTooFar());
    // The error sound belongs to opening a stop that is out of reach; later crossings found by
    // UpdateLabels do not play it.
    if (prevIsTooFar) SoundManager::PlaySound(SoundResources::error);
    if (GemGlowController* glow = StopGlow()) {
        // The effect becomes a child of the glow, and OnClose clears those children so that they
        // do not pile up when the same stop is opened again.
        if (gemGlowFx) GameObjectEx::InstantiateChild(glow->Object(), gemGlowFx);
        glow->InitMaterials();
    }
}

bool ActivePointPanel::isTooFar() const {
    // Without a stop object the answer is "too far", which keeps the buttons that need a stop
    // disabled.
    return !buildingObj || MapPlace::IsFartherThanActivationRadius(MapPlace::Of(*buildingObj));
}

// Stores the new state, then brings the warning, the glow and the open subpanels in line with it.
// UpdateInfo comes last and sets the buttons for the same state.
void ActivePointPanel::onTooFarChanged(bool tooFar) {
    prevIsTooFar = tooFar;
    GemGlowController* glow = StopGlow();
    if (tooFar) {
        const double metres = _building ? _building->coords->DistanceToCurrentLocation() : 0;
        ShowError(LocalizationManager::GetLocalizedValue("key.error.buildingTooFar", TooFarKilometres(metres)));
        // The item list and the personalization panel act on the stop, so neither may stay open
        // once it is out of reach.
        if (GameContext::i->IsPanelVisible(Prefabs::ui.itemsPanel)) GameContext::i->ItemsPanel().Close();
        HidePersonalization();
        if (glow) glow->Object().SetActive(false);
    } else {
        ShowError(std::nullopt);
        if (glow) glow->Object().SetActive(true);
    }
    if (_building) UpdateInfo(_building, tooFar);
}

void ActivePointPanel::HidePersonalization() {
    // The personalization panel lives under this one, once it has been opened.
    if (auto* personalization = Object().FindInChildren<PersonalizationPanel>(Search::IncludeInactive);
        personalization && personalization->Object().IsActiveSelf())
        personalization->HideSilent();
}

// No text hides the container. Its visibility also counts as state: OnPick refuses to spin while
// it is shown.
void ActivePointPanel::ShowError(std::optional<std::string> text) {
    errorContainer->SetActive(text.has_value());
    errorText->SetText(text.value_or(""));
}

void ActivePointPanel::TryUpdateBuilding(const Ptr<FBuilding>& building) {
    // Compared by id, since an update may bring a new record object for the same building.
    if (IsActive() && _building && _building->id == building->id) UpdateInfo(building, isTooFar());
}

// Redraws the whole panel from one record. The order matters in two places: the stop takes the
// record before its lure time is read, and the video check comes last because it has the final say
// on the bonus button.
void ActivePointPanel::UpdateInfo(Ptr<FBuilding> building, bool tooFar) {
    _building = building;
    // The stop's object can go while its record still arrives. The panel then closes, and the exit
    // callback receives null.
    if (!buildingObj) {
        OnClose();
        return;
    }
    // Shown within reach, before the first spin, and up to and including the configured level:
    // with a limit of 5, level 5 still sees the hint and level 6 does not.
    hintUsage->SetActive(!tooFar && isFirstSpin->Value() &&
                         UserProfile::config->stopUsageHintTillLevel >= UserProfile::avaUpdate->level);
    PitstopData& stop = buildingObj->Get<PitstopData>();
    stop.SetState(building);

    const Ptr<FPitstop>& pitstop = building->pitstop;
    const std::optional<std::string> by = pitstop ? pitstop->lureBy : std::nullopt;
    // A value with a dot in it is looked up as a localization key; one without a dot is shown as
    // it stands.
    lureBy->SetText(!by ? "" : by->find('.') != std::string::npos ? Localized(*by) : *by);
    lureGroup->SetActive(by.has_value());

    const bool personalized = pitstop && pitstop->personalized;
    personalizationGroup->SetActive(personalized);
    if (personalized) personalizationImage->SetTexture(Sprites::GetPersonalization(*pitstop->personalized));
    // The personalization block moves to -300 when the lure block is shown as well, and returns to
    // 0 when it is not.
    personalizationRect->SetAnchoredPosition({0, by ? -300.0f : 0.0f});
    // Inside a dungeon the button is always shown. Outside, it is hidden only for a building that
    // is casted and has an expiration time above zero.
    personalizationBtn->SetActive(InDungeon(*building) || !(building->casted && building->expirationTime > 0));

    // Seconds left on the real clock. Zero or less means no lure is running: a finish at 500 read
    // at 530 gives -30, so the timer is hidden and the insert button can be enabled.
    const float lureLeft = float(stop.lureTimeFinish - Time::Real());
    lureTimeLeftText->Object().SetActive(lureLeft > 0);
    insertLureBtn->Object().SetActive(!InDungeon(*building));
    personalizationButton->SetInteractable(!tooFar);
    bonusSpinBtn->SetInteractable(!tooFar);
    insertLureBtn->SetInteractable(lureLeft <= 0 && !tooFar && !InDungeon(*building));
    const bool outside = !InDungeon(*building);
    // The callback runs after this method has returned, so it holds its own copy of the flag
    // instead of a reference to the local.
    lureTimeLeftText->Init(lureLeft, Bind(this, [this, outside] {
                               if (outside) insertLureBtn->SetInteractable(true);
                               lureTimeLeftText->Object().SetActive(false);
                           }));
    positionLatitude->SetText(CoordinateText(building->coords->latitude));
    positionLongitude->SetText(CoordinateText(building->coords->longitude));
    SoundManager::PlaySound(SoundResources::screen_open);
    // Replaces the value given to the bonus button above, which needs a ready video as well as a
    // stop within reach.
    OnRewardedVideoReady(RewardedVideoManager::i && RewardedVideoManager::i->IsReady());
}

void ActivePointPanel::OnRewardedVideoReady(bool ready) {
    // Kept so that BonusSpin can tell a missing video from a stop that is too far, as both leave
    // the button disabled.
    videoIsReady = ready;
    bonusSpinBtn->SetInteractable(ready && !isTooFar());
}

void ActivePointPanel::OnPick() {
    // The visible warning is tested as well as the distance, so a spin waits until the panel has
    // caught up with the player's return.
    if (isTooFar() || errorContainer->IsActiveSelf() || !_building || !buildingObj) return;
    isFirstSpin->SetValue(false);
    hintUsage->SetActive(false);
    // Remembered before the local change below, so that a failed request can tell whether the
    // cooldown was already running.
    const bool wasCooling = _building->pitstop && _building->pitstop->cooldown;
    const Ref<PitstopData> stop = &buildingObj->Get<PitstopData>();
    // The cooldown look starts at once, without waiting for the reply. With a full bag the stop
    // keeps its present look.
    if (!UserProfile::avaUpdate->isBagFull) stop->SetCooldown(true);
    // The reply is applied, and the look restored, whether or not the panel is still open.
    Services::map.TryUseBuilding(FClientRequest::CurrentLocation(), RequestFor(*_building))
        .OnSuccess([panel = Ref<ActivePointPanel>(this), id = _building->id](Ptr<FUpdate> update) {
            // The loot sounds as it pops out of the stop on view; for a panel closed meanwhile it only reaches the
            // feed.
            const bool onView = panel && panel->IsActive() && panel->_building && panel->_building->id == id;
            // The view test was made before this point, so whatever the update does to the panel
            // cannot change the answer. If the panel object has gone, the update is still applied,
            // without the id of the spun stop.
            if (panel)
                panel->OnSpun(id, update);
            else
                update->OnServerUpdate();
            if (onView) SoundManager::PlaySound(SoundResources::item_appeared);
        })
        .OnFail([stop, wasCooling](Ptr<FServiceError> error) {
            // Only a cooldown started by this spin is taken back; a stop that was cooling before
            // stays so. The stop may have been destroyed in the meantime, hence the second test.
            if (!wasCooling && stop) stop->SetCooldown(false);
            FadeNotification::ShowError(error);
        });
}

// Marks the spun stop for exactly as long as the update is being applied, so that TakesPickedLoot
// can answer for loot handled during that call.
void ActivePointPanel::OnSpun(const std::string& stopId, const Ptr<FUpdate>& update) {
    struct Applying {
        std::optional<std::string>& stop;
        // Clearing in a destructor also covers an exception out of OnServerUpdate; a mark left
        // behind would keep later loot out of other stops.
        ~Applying() { stop.reset(); }
    } applying{_spunStop = stopId};
    update->OnServerUpdate();
}

bool ActivePointPanel::TakesPickedLoot() const {
    // Loot that answers no spin is accepted. If stop A was spun and the panel now shows B, A's
    // loot is refused; with A still shown it is taken.
    return !_spunStop || (_building && _building->id == *_spunStop);
}

void ActivePointPanel::BonusSpin() {
    const auto refuse = [](std::string_view key) { FadeNotification::ShowError(Localized(key)); };
    if (!bonusSpinBtn->IsInteractable()) {
        // Out of reach, the warning is already on the panel, so no second message appears. Only a
        // missing video gets its own error.
        if (isTooFar() || videoIsReady) return;
        refuse("key.rewarded_video.error.not_ready");
    } else if (UserProfile::avaUpdate->isBagFull) {
        refuse("key.error.bagIsFull");
    } else {
        GameContext::i->RewardedVideoDialogPanel().ShowDialog(Reward(Reward::FREE_SPIN), nullptr, nullptr);
    }
}

void ActivePointPanel::InsertLure() {
    if (!_building) return;
    if (!insertLureBtn->IsInteractable()) {
        // The causes are tested in order: a dungeon, then a lure already running. When the stop is
        // too far, the panel's own warning is enough.
        if (InDungeon(*_building))
            FadeNotification::ShowError(Localized("key.error.cannotUseLureInDungeon"));
        else if (!isTooFar())
            FadeNotification::ShowError(Localized("key.error.alreadyHasLure"));
        return;
    }
    BackButtonBehaviour::SetPriorityOrder("/ActivePointPanel", "/ItemsPanel");
    GameContext::i->ItemsPanel().Show(
        [](const FBagItem& item) { return item.type == ItemType::LURE && item.count > 0; }, "key.text.noLureItems",
        Bind(this, &ActivePointPanel::OnLureChosen), true);
}

void ActivePointPanel::OnLureChosen(ItemType) {
    GameContext::i->ItemsPanel().Close();
    Cache::Bag().RemoveFromCache(ItemType::LURE, 1);
    // The request is built from the stop shown at this moment, and its reply carries the updated
    // record on to OnLureInserted.
    Services::map.InsertLure(RequestFor(*_building))
        .OnSuccess(Bind(this, &ActivePointPanel::OnLureInserted))
        .OnFail(FadeNotification::ShowError);
}

void ActivePointPanel::OnLureInserted(Ptr<FBuilding> building) {
    // Only the stop that the panel still shows takes the record; the map takes it always.
    if (IsActive() && _building && _building->id == building->id) UpdateInfo(building, isTooFar());
    // BuildingController updates both its tile cache and the object in the scene, so the lure
    // stays known after this panel has closed.
    if (WorldContext::i && WorldContext::i->buildingController)
        WorldContext::i->buildingController->OnBuildingUpdate(building);
    FadeNotification::Show(Localized("key.notification.done"));
}

void ActivePointPanel::OpenPersonalizationPanel() {
    if (_building) PersonalizationPanel::Of(*this).Show(_building);
}

GameObject* ActivePointPanel::GetCrystalMesh() const {
    // Null has three causes: no stop, a stop without a StopAnimController, or one without a
    // crystal. Callers must test for it.
    if (!buildingObj) return nullptr;
    auto* looks = buildingObj->FindInChildren<StopAnimController>(Search::IncludeInactive);
    return looks && looks->crystal ? looks->crystal.Get() : nullptr;
}

// The full way out. The stop object and record are not cleared, so Building() still returns the
// last stop, which is why the update methods test IsActive first.
void ActivePointPanel::OnClose() {
    Hide();
    if (GemGlowController* glow = StopGlow()) {
        glow->Object().SetActive(false);
        GameObjectEx::ClearChildren(glow->Object());
    }
    // Called after the world is visible again and the glow is cleaned up, so the receiver finds
    // the panel already closed.
    if (_onExit) _onExit(buildingObj.Get());
    WorldLoot::ShowHeld();
}

void ActivePointPanel::Hide() {
    HideWorld(false);
    SetActive(false);
    SoundManager::PlaySound(SoundResources::click);
}

void ActivePointPanel::MakeHide() {
    // For a panel that is already hidden, Hide would play the click and switch the world's widgets
    // on for no reason.
    if (IsActive()) Hide();
}

} // namespace KorvelithGo
