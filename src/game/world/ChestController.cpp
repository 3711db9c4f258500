/*
 * Keeps the chest objects under the controller in step with the server's reports and carries a tap
 * through to the chest panel. A report is reconciled at once with the chests shown, then waits in
 * `_pendingUpdate` until OnFrame creates the rest; `_skipped` links the two steps. A tap goes from
 * ChestData to EnterPickMode, and the server's consent starts the flight, after which the panel
 * opens. ExitPickMode ends the pick whether the start is refused, the flight is interrupted or the
 * panel closes.
 */
#include "game/world/ChestController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/magic/RadarController.h"
#include "game/world/CameraControl.h"
#include "game/world/ChestPanel.h"
#include "game/world/CreatureController.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "map/Coordinates.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FChestUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Stubs.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"
#include "util/Rnd.h"

namespace KorvelithGo {
namespace {

constexpr std::string_view chestPrefix = "chest:";

Vec3 PlaceOf(const FChest& chest) {
    return chest.coords->toGroundLevel().convertCoordinateToVector(0);
}

ChestData* ChestOf(GameObject& object) {
    return object.TryGet<ChestData>();
}

void RemoveFromRadar(const std::vector<std::string>& ids) {
    if (WorldContext::i && WorldContext::i->radar) WorldContext::i->radar->RemoveCreatureFromRadar(ids);
}

} // namespace

void ChestController::OnStart() {
    if (GameContext::i && GameContext::i->locationManager)
        GameContext::i->locationManager->onOriginSet.AddListener(Bind(this, &ChestController::OnOriginSet));
}

void ChestController::OnOriginSet(const maps::Coordinates&) {
    // The waiting report is run again under the new origin, which places the chests it shares with
    // the map anew; the deadline already set stays.
    if (_pendingUpdate) ServerUpdate(_pendingUpdate);
}

void ChestController::ServerUpdate(Ptr<FChestUpdate> update) {
    _pendingUpdate = update;
    _skipped.clear();
    // Zero means that no wait is running. A report that comes during a wait replaces the contents
    // but keeps the first deadline, so frequent reports cannot put the chests off for ever.
    if (_chestsShowTime == 0) _chestsShowTime = Time::Real() + UserProfile::config->creaturesDelayVisibility;
    std::vector<std::string> removed;
    for (GameObject* object : Object().ChildList()) {
        ChestData* data = ChestOf(*object);
        if (!data || object->IsDoomed()) continue;
        // The chest being opened keeps its place, and stays even if the report lacks it, so that
        // the flight and the panel do not lose it.
        const bool held = object == currentPickModeChest.Get() && IsActive();
        const auto found = std::ranges::find(update->chests, data->chest->id, [](const auto& c) { return c->id; });
        if (found != update->chests.end()) {
            data->chest = *found;
            if (!held) object->Pose().SetLocalPosition(PlaceOf(**found));
            _skipped.insert((*found)->id);
        } else if (!held) {
            if (WorldContext::i && WorldContext::i->creatureController)
                WorldContext::i->creatureController->RemoveCreaturePointer(data->chest->id);
            removed.push_back(data->chest->id);
            object->Destroy();
        }
    }
    // An id that has already vibrated during this wait is left out, so a repeated report does not
    // vibrate again.
    for (const Ptr<FChest>& chest : update->chests)
        if (!_skipped.contains(chest->id) && !_vibratedOnChestIds.contains(chest->id))
            _pendingVibrateOnNewChestIds.insert(chest->id);
    // While inactive the vibration does not wait for OnFrame.
    if (!IsActive()) vibrateOnNewChests();
    if (!removed.empty()) RemoveFromRadar(removed);
}

void ChestController::OnFrame() {
    if (!_pendingUpdate || Time::Real() < _chestsShowTime) return;
    ShowChests(*_pendingUpdate);
    _pendingUpdate = nullptr;
    _chestsShowTime = 0;
    vibrateOnNewChests();
    // Cleared only after vibrateOnNewChests, which adds to it.
    _vibratedOnChestIds.clear();
}

void ChestController::ShowChests(const FChestUpdate& update) {
    for (const Ptr<FChest>& chest : update.chests) {
        if (_skipped.contains(chest->id) || !chestPrefab) continue;
        GameObject& object = chestPrefab.Instantiate();
        object.Pose().SetLocalEuler({0, float(Rnd::NextInt(360) - 180), 0});
        object.SetParent(&Object());
        object.Pose().SetLocalPosition(PlaceOf(*chest));
        GameObjectEx::AddMapRigidBody(object);
        object.SetName(std::string(chestPrefix) + chest->id);
        object.GetOrAdd<ChestData>().chest = chest;
        if (appearEffect) GameObjectEx::InstantiateChild(object, appearEffect).DestroyAfter(2);
        SoundManager::PlaySound(SoundResources::monster_appeared_near);
    }
}

void ChestController::vibrateOnNewChests() {
    if (_pendingVibrateOnNewChestIds.empty()) return;
    SoundManager::Vibrate();
    _vibratedOnChestIds.merge(_pendingVibrateOnNewChestIds);
    // merge leaves behind ids that the target already has, hence the clear.
    _pendingVibrateOnNewChestIds.clear();
}

void ChestController::EnterPickMode(GameObject& chest, Action onStarted) {
    // One start at a time: a second tap would send a second request and fly again.
    if (&chest == currentPickModeChest.Get() || _starting) return;
    _starting = true;
    Services::map.StartOpeningChest(chest.Get<ChestData>().chest)
        .OnSuccess(Bind(this, [this, target = Ref<GameObject>(&chest),
                               onStarted](WireValue) { OnStartAnswered(target, onStarted); }))
        .OnFail(Bind(this, &ChestController::OnStartRefused));
}

void ChestController::OnStartAnswered(Ref<GameObject> chest, Action onStarted) {
    _starting = false;
    // A chest that went meanwhile ends the pick.
    if (!chest || chest->IsDoomed()) {
        ExitPickMode();
        return;
    }
    // Set before the callback, so that the chest is already the held one when its flight begins.
    currentPickModeChest = chest;
    onStarted();
}

void ChestController::OnStartRefused(Ptr<FServiceError> error) {
    _starting = false;
    ExitPickMode();
    FadeNotification::ShowError(error);
}

void ChestController::ExitPickMode() {
    currentPickModeChest = nullptr;
    if (CameraControl* camera = CameraControl::Main()) camera->ExitZoom();
}

void ChestController::ClearState() {
    for (GameObject* object : Object().ChildList())
        if (ChestOf(*object)) object->Destroy();
}

void ChestData::OnPointerClick(const PointerEvent&) {
    if (!WorldContext::i || !WorldContext::i->chestController) return;
    WorldContext::i->chestController->EnterPickMode(Object(), Bind(this, [this] { StartRoutine(StartZoomIn()); }));
}

Routine ChestData::StartZoomIn() {
    const Vec3 figure =
        WorldContext::i && WorldContext::i->avatar ? WorldContext::i->avatar->Pose().Position() : Pose().Position();
    const Vec3 place = Pose().Position();
    const Vec3 direction = GroundDirection(figure, place);
    isZooming = true;
    // Looks at a point 15 above the chest from 40 back along the direction and 20 up: for a chest
    // at the origin and a direction of (0, 0, 1) the camera ends at (0, 20, -40).
    co_await ZoomIn(place + Vec3(0, 15, 0), place - Vec3(40 * direction.x, -20, 40 * direction.z));
    // Cleared before the panel opens: the panel's callback hides the chest, and OnDisable would
    // otherwise take that for a broken flight.
    isZooming = false;
    if (!WorldContext::i) co_return;
    auto& panel =
        WorldContext::i->GetPanel<ChestPanel>(Prefabs::ui.chestPanel, WorldContext::i->worldPanelsContainer.Get());
    // The pick ends even when the chest has gone meanwhile.
    panel.ShowChest(Object(), [chest = Ref<GameObject>(&Object())](bool isPick) {
        if (WorldContext::i && WorldContext::i->chestController) WorldContext::i->chestController->ExitPickMode();
        if (isPick && chest) chest->SetActive(false);
    });
}

void ChestData::OnEnable() {
    // The first enabling passes untouched; from the second on the animator has its FirstTime flag
    // cleared.
    if (isFirstTime) {
        isFirstTime = false;
        return;
    }
    if (auto* animator = Object().FindInChildren<Animator>(Search::IncludeInactive))
        animator->SetBool("FirstTime", false);
}

void ChestData::OnDisable() {
    // The exchange makes this run once for a flight; a chest hidden after landing leaves the pick
    // to the panel's callback.
    if (!std::exchange(isZooming, false)) return;
    EndInterruptedFlight();
    if (WorldContext::i && WorldContext::i->chestController) WorldContext::i->chestController->ExitPickMode();
}

} // namespace KorvelithGo
