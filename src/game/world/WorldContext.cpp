/*
 * Runs the main map screen: it applies the config to camera and map, decides when the loading
 * screen may go, and shows or hides the map, objects, radar and panels. Two latches, for the map
 * and the first world update, both lead to UpdateLoadingScreen; an unplayable satellite state
 * overrides them. Visibility depends on the LocationManager, with the map needing a position and
 * the objects and radar a playable state. Panels are made on demand and cached by asset path, and
 * OnFrame watches for the last one to close.
 */
#include "game/world/WorldContext.h"

#include "game/magic/RadarController.h"

#include "engine/render/Camera.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/world/AvatarController.h"
#include "game/world/WorldMapClient.h"
#include "game/world/avatar/AvaSmallPanel.h"
#include "map/OrbitCamera.h"
#include "protocol/messages/FConfig.h"
#include "service/telemetry/Funnel.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

namespace {

// Top offsets of the right column, with the widgets shown and hidden; SetWidgetActive moves the
// edge by 240 units between them.
constexpr float rightColumnTop = -120, rightColumnTopCovered = -360;

LocationManager* Locations() {
    return GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
}

} // namespace

void WorldContext::OnCreate() {
    i = this;
    if (GameContext::i) GameContext::i->world = Ref<WorldScreenLink>(this);
    if (LocationManager* locations = Locations()) locations->InitializeService();
    // The config has to be loaded before this screen is created.
    const FConfig& config = *UserProfile::config;
    if (Camera* camera = goOrbit ? goOrbit->Object().TryGet<Camera>() : nullptr) {
        camera->fog.enabled = true;
        camera->fog.start = config.fogStartDistance;
        camera->fog.end = config.fogEndDistance;
        camera->fieldOfView = config.cameraFieldOfView;
    }
    if (mapClient) {
        mapClient->distanceToLoadTiles = config.distanceToLoadTiles;
        mapClient->distanceToUnloadTiles = config.distanceToUnloadTiles;
    }
    // Makes the delay run out at 30 on the Time::Real() clock, whatever its length: a delay of 300
    // starts the field at -270.
    lastTimeSpeedWarningShown = 30 - config.delayForCheckMaxSpeedToPlay;
    ShowMapCredit();
}

void WorldContext::OnEnable() {
    if (goOrbit) goOrbit->UpdateOrbit();
}

void WorldContext::OnDestroy() {
    // A newer screen may have taken `i` already, and its entry must survive this one's end.
    if (i == this) i = nullptr;
}

void WorldContext::ShowMapCredit() {
    if (!mapCredit) return;
    const auto credit = LocalizationManager::GetLocalizedValueOrNull("key.map.credit");
    mapCredit->SetText(credit.value_or(""));
    mapCredit->Object().SetActive(credit.has_value() && !credit->empty());
}

void WorldContext::SetMapLoaded(bool loaded) {
    if (loaded && !_mapLoaded) Funnel::Fire(FunnelEvent::F_10_MAP_TILES_COMPLETE);
    _mapLoaded = _mapLoaded || loaded; // once set, a reload does not bring the loading screen back
    UpdateLoadingScreen();
}

void WorldContext::SetUpdateReceived(bool received) {
    if (received && !_updateReceived) Funnel::Fire(FunnelEvent::F_10_WORLD_UPDATE_RECEIVED);
    _updateReceived = _updateReceived || received;
    UpdateLoadingScreen();
}

void WorldContext::UpdateLoadingScreen() {
    // Missing data holds the loading screen only while the satellite state is playable; without a
    // position the data might not come, and the screen would stay.
    if ((!_mapLoaded || !_updateReceived) && IsGpsAvailable()) return;
    GameContext& context = *GameContext::i;
    if (!context.IsScreenShown(Prefabs::screens[ClientScreen::LOADING]) || _destroyingLoadingScreen) return;
    // Set before the panel change starts and not cleared again, so a later call during the change
    // cannot start a second one.
    _destroyingLoadingScreen = true;
    context.FlashingPanelChange([] { GameContext::i->DestroyLoadingScreen(); });
}

bool WorldContext::IsLoaded() const {
    return (_mapLoaded && _updateReceived) || !IsGpsAvailable();
}

bool WorldContext::IsGpsAvailable() const {
    const LocationManager* locations = Locations();
    return locations && LocationManager::isPlayableGpsState(locations->GetGpsState());
}

bool WorldContext::IsWorldScreenAvailable() const {
    return goOrbit && goOrbit->orbitEnabled && IsGpsAvailable();
}

void WorldContext::SetActiveWorld(bool value) {
    const LocationManager* locations = Locations();
    // The map needs just a known position, while objects and radar need a playable state, so a
    // lost signal can leave the map without them.
    if (map3d) map3d->SetActive(value && locations && locations->currentLocation);
    if (clouds) clouds->SetActive(value);
    if (avatar) avatar->SetActive(value);
    if (worldObjects) worldObjects->SetActive(value && IsGpsAvailable());
    if (radar) radar->SetVisible(value && IsGpsAvailable());
}

void WorldContext::ShowMainButtons() {
    if (mainMenuButton) mainMenuButton->SetActive(true);
    if (AvaSmallPanel* portrait = AvaSmallPanel::Of(*this)) portrait->SetActive(true);
    if (radar) radar->SetVisible(IsGpsAvailable());
}

void WorldContext::ApplyGpsState(LocationManager::GpsState state) {
    const LocationManager* locations = Locations();
    if (map3d) map3d->SetActive(locations && locations->currentLocation);
    if (worldObjects) worldObjects->SetActive(LocationManager::isPlayableGpsState(state));
    // The avatar is switched by SetActiveWorld, so its flag keeps the radar hidden while the world
    // is hidden.
    if (radar) radar->SetVisible(LocationManager::isPlayableGpsState(state) && (!avatar || avatar->IsActiveSelf()));
}

GameObject& WorldContext::GetPanelObject(GameObjectAsset asset, GameObject* parent) {
    // A destroyed panel leaves an empty reference, which counts as not found, and the panel is
    // made anew. `parent` matters only on creation.
    if (const auto found = _panels.find(asset.path); found != _panels.end() && found->second) return *found->second;
    GameObject& panel = asset.Instantiate();
    GameObjectEx::SetParent(panel, parent ? parent : worldPanelsContainer.Get());
    panel.SetActive(false);
    _panels[std::string(asset.path)] = panel;
    return panel;
}

bool WorldContext::IsPanelVisible(GameObjectAsset asset) const {
    const auto found = _panels.find(asset.path);
    return found != _panels.end() && found->second && found->second->IsActiveSelf();
}

bool WorldContext::IsMapVisible() const {
    // Only direct children of the container count, so a panel given another parent does not cover
    // the map.
    return !worldPanelsContainer || std::ranges::none_of(worldPanelsContainer->Children(), &GameObject::IsActiveSelf);
}

bool WorldContext::IsAnyAdditionalWindowOpened() const {
    if (goOrbit && !goOrbit->orbitEnabled) return true;
    if ((!_mapLoaded || !_updateReceived) && IsGpsAvailable()) return true;
    if (radar && radar->IsDetailedPanelOpen()) return true;
    return !IsMapVisible();
}

void WorldContext::SetWidgetActive(bool isActive) {
    if (worldWidgetContainer) worldWidgetContainer->SetActive(isActive);
    if (buffWidget) buffWidget->SetActive(isActive);
    if (!rightWidgetContainer) return;
    auto& rect = rightWidgetContainer->Get<RectTransform>();
    const Vec2 max = rect.OffsetMax();
    rect.SetOffsets(rect.OffsetMin(), {max.x, isActive ? rightColumnTop : rightColumnTopCovered});
}

void WorldContext::UpdateRightWidgetContainer() {
    if (rightWidgetContainer) LayoutPass::Rebuild(*rightWidgetContainer);
}

GameObject* WorldContext::Character() const {
    return avatarController ? avatarController->GetCurrentCharacter() : nullptr;
}

void WorldContext::ShowTooHighSpeedDialog() {
    lastTimeSpeedWarningShown = Time::Real();
    if (toMachSpeedDialog) toMachSpeedDialog->SetActive(true);
}

void WorldContext::CloseToMachSpeedDialog() {
    if (toMachSpeedDialog) toMachSpeedDialog->SetActive(false);
}

void WorldContext::OnFrame() {
    // A state that changed while a panel covered the map is applied when the last one closes.
    const bool visible = IsMapVisible();
    // The exchange runs only for a visible map and yields the last frame's value, so the state is
    // applied once, in the frame where the value goes from false to true.
    if (visible && !std::exchange(_mapWasVisible, visible)) {
        if (const LocationManager* locations = Locations()) ApplyGpsState(locations->GetGpsState());
    }
    // Records a covered map too, which the skipped exchange above left out.
    _mapWasVisible = visible;
}

} // namespace KorvelithGo
