#include "game/catching/BaseCreatureScene.h"

#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/catching/CatchEnvironment.h"
#include "protocol/messages/FConfig.h"
#include "service/telemetry/ClientTracking.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

constexpr std::string_view permissionKey = "CAMERA_PERMISSION", sceneKey = "PREFERED_CATCH_SCENE";

void StoreString(std::string_view key, std::string value) {
    Settings::SetString(key, std::move(value));
    Settings::Save();
}

void StoreInt(std::string_view key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

} // namespace

void AugmentedRealitySwitcher::Click() {
    const bool before = _on;
    if (interactable) _on = !_on;
    UpdateValue(_on);
    if (_on != before) {
        if (onClick) onClick();
        SoundManager::PlaySound(SoundResources::state_change);
    }
}

void AugmentedRealitySwitcher::UpdateValue(bool value) {
    _on = value;
    if (checkMark) checkMark->SetAnchoredPosition(value ? Vec2(-17, 3) : Vec2(-58, 3));
    for (const Ref<Graphic>& graphic : {label, background})
        if (graphic) graphic->SetColor(value ? ActiveColor : InActiveColor);
}

bool CameraAsBackground::StartCamera() {
    // The phone gives no camera picture without a gyroscope, and the desktop phone has none.
    _playing = false;
    return false;
}

void CameraAsBackground::StopCamera() {
    _playing = false;
}

void GyroCamera::StartTracker() {
    // No tracker without a gyroscope.
    isArEnabled = false;
}

void GyroCamera::StopTracker() {
    Pose().SetLocalRotation(Quat());
    isArEnabled = false;
}

bool BaseCreatureScene::IsArSupported() {
    return false; // the desktop phone reports no gyroscope
}

bool BaseCreatureScene::IsArScene() const {
    if (!Settings::HasKey(sceneKey))
        StoreString(sceneKey, UserProfile::config->defaultAugmentedRealitySwitchState ? "Augmented" : "Normal");
    return IsArAvailable() && Settings::GetString(sceneKey) == "Augmented";
}

void BaseCreatureScene::SetArScene(bool augmented) {
    StoreString(sceneKey, augmented ? "Augmented" : "Normal");
}

bool BaseCreatureScene::CameraPermissionPersistedPrefsValue() const {
    return Settings::HasKey(permissionKey) && Settings::GetInt(permissionKey) > 0;
}

void BaseCreatureScene::SetCameraPermissionPersistedPrefsValue(bool granted) {
    StoreInt(permissionKey, granted ? 1 : 0);
}

bool BaseCreatureScene::IsArAvailable() const {
    return IsArSupported() && CameraPermissionPersistedPrefsValue();
}

void BaseCreatureScene::SwitchCatchScene(bool newSwitchValue) {
    if (newSwitchValue) {
        CheckCameraAccess();
        if (!IsArSupported()) {
            if (auto* switcher = GetSwitcher()) switcher->UpdateValue(false);
            FadeNotification::Show(Localized("key.notification.phoneNotSupportAR"));
            return;
        }
        if (!CameraPermissionPersistedPrefsValue()) {
            AskCameraPermission();
            if (auto* switcher = GetSwitcher()) switcher->UpdateValue(false);
            return;
        }
    }
    SetArScene(newSwitchValue);
    UpdateSceneObjects();
}

void BaseCreatureScene::CheckCameraAccess() {
    if (!Settings::HasKey(permissionKey)) AskCameraPermission();
}

void BaseCreatureScene::AskCameraPermission() {
    // With a gyroscope the phone's permission request answers through OnPermissionGranted or OnPermissionDenied.
    SetCameraPermissionPersistedPrefsValue(IsArSupported());
}

void BaseCreatureScene::UpdateSceneObjects(bool firstLaunch) {
    CatchEnvironment* environment = GetEnvironment();
    GameObject* background = GetAugmentedBg();
    CameraAsBackground* camera = GetBackCamera();
    GyroCamera* gyro = GetGyroCameraTracker();
    if (firstLaunch) ClientTracking::IsArAvailable(IsArAvailable()).Fire();
    if (!IsArScene()) {
        if (environment) environment->SetActive(true);
        if (background) background->SetActive(false);
        if (camera) camera->StopCamera();
        if (gyro) gyro->StopTracker();
        return;
    }
    if (camera && camera->StartCamera()) {
        if (environment) environment->SetActive(false);
        if (background) background->SetActive(true);
        if (gyro) gyro->StartTracker();
        if (Camera* main = Camera::Main()) main->background.reset(); // the picture behind stays visible
        if (firstLaunch && !std::exchange(cameraWarmUp, true)) {
            SetArScene(false);
            UpdateSceneObjects(false);
            SetArScene(true);
            UpdateSceneObjects(false);
        }
        return;
    }
    SetArScene(false);
    if (auto* switcher = GetSwitcher()) switcher->SetValue(false);
    if (environment) environment->SetActive(true);
}

void BaseCreatureScene::DoClose() {
    if (auto* camera = GetBackCamera()) camera->StopCamera();
    if (auto* gyro = GetGyroCameraTracker()) gyro->StopTracker();
}

void BaseCreatureScene::OnFrame() {
    if (_checkNextPermissionState.exchange(false)) {
        SetCameraPermissionPersistedPrefsValue(true);
        if (auto* switcher = GetSwitcher()) switcher->UpdateValue(true);
        SwitchCatchScene(true);
    } else if (_showDeniedError.exchange(false)) {
        if (auto* switcher = GetSwitcher()) switcher->UpdateValue(false);
        FadeNotification::ShowError(Localized("key.notification.turnOnARPermission"));
    }
}

} // namespace KorvelithGo
