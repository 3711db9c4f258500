/*
 * Switches the catching scene between drawn scenery and the phone's camera picture, and keeps the
 * choice and the camera permission in the stored settings. SwitchCatchScene checks the gyroscope
 * and the permission, stores the choice and calls UpdateSceneObjects, which starts or stops the
 * picture, the gyroscope camera and the scenery together. A permission answer that comes later
 * only raises flags; OnFrame picks them up and runs the switch again. The view is augmented only
 * while the gyroscope, the permission and the stored choice all allow it.
 */
#include "game/catching/BaseCreatureScene.h"

#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catching/CatchEnvironment.h"
#include "phone/BackCamera.h"
#include "phone/Gyroscope.h"
#include "protocol/messages/FConfig.h"
#include "service/telemetry/ClientTracking.h"
#include "shell/GameContext.h"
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
    // With interactable off the click only redraws the present state, so neither the handler nor
    // the sound runs.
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
    _picture = GameContext::WebCamTexture();
    if (!_picture) return false;
    _image = Object().TryGet<Image>();
    if (!_image) return false;
    _image->fit = Image::Fit::Cover;
    _image->SetTexture(_picture->Texture());
    _picture->Stop();
    _picture->Play();
    return true;
}

void CameraAsBackground::StopCamera() {
    // Paused, not stopped: OnLateFrame goes on showing the texture of a picture that is not
    // playing.
    if (_picture && _picture->IsPlaying()) _picture->Pause();
}

void CameraAsBackground::OnLateFrame() {
    if (!GameContext::i || !_picture || !_image) return;
    const bool mirrored = _picture->IsVerticallyMirrored();
    if (_picture->IsPlaying()) {
        // While a playing picture reports a width under 100, the image keeps its former turn,
        // texture and view.
        if (_picture->Size().x < 100) return;
        _image->Object().Pose().SetLocalEuler({0, 0, float(-_picture->RotationAngle()) + (mirrored ? 180.f : 0.f)});
    }
    // How large it is shown, for a camera that can give it more detail: the paused picture grows while a caught ball
    // shakes.
    _picture->ShowMagnified(Object().Pose().LocalScale().x);
    _image->SetTexture(_picture->Texture());
    Rect view = _picture->View();
    // Left and right change places here; with the half turn added above, the result is a flip from
    // top to bottom.
    if (mirrored) view = {{view.max.x, view.min.y}, {view.min.x, view.max.y}};
    _image->uv = view;
}

void PhoneGyroTracker::UpdateTracking() {
    const std::vector<float> a = phone::Get<phone::Gyroscope>().RotationAngles();
    if (a.size() < 3 || !cameraTransform) return; // no attitude of a form we know
    Transform& pose = cameraTransform->Pose();
    const Quat target = FromEuler({-a[0], 90 - a[1], a[2] + 90});
    // If the phone holds still, about a third of the turn is left after five frames (0.8 to the
    // fifth power), which smooths out small jumps of the sensor.
    pose.SetLocalRotation(Slerp(pose.LocalRotation(), target, 0.2f));
}

void PhoneGyroTracker::StopTracker() {
    if (cameraTransform) cameraTransform->Pose().SetLocalRotation(Quat());
}

void GyroCamera::Init() {
    // Runs once however often the tracker is started, so the gyroscope is looked up a single time.
    // Without one, gyroTracker stays null and starting or stopping does nothing.
    if (std::exchange(initDone, true)) return;
    gyroSupported = BaseCreatureScene::IsArSupported();
    if (gyroSupported) gyroTracker = std::make_unique<PhoneGyroTracker>(Ref<GameObject>(&Object()));
}

void GyroCamera::StartTracker() {
    Init();
    if (!gyroTracker) return;
    gyroTracker->StartTracker();
    isArEnabled = true;
}

void GyroCamera::StopTracker() {
    // Disabling and destroying the object both end up here, possibly before any start, hence the
    // null check.
    if (!gyroTracker) return;
    gyroTracker->StopTracker();
    isArEnabled = false;
}

void GyroCamera::OnFrame() {
    if (isArEnabled && gyroSupported && gyroTracker) gyroTracker->UpdateTracking();
}

bool BaseCreatureScene::IsArSupported() {
    return phone::Get<phone::Gyroscope>().IsPresent();
}

bool BaseCreatureScene::IsArScene() const {
    // The first question also writes the configured default to the settings; from then on a
    // changed default has no effect on this phone.
    if (!Settings::HasKey(sceneKey))
        StoreString(sceneKey, UserProfile::config->defaultAugmentedRealitySwitchState ? "Augmented" : "Normal");
    // The stored choice survives a missing permission: "Augmented" stays stored, but the scene
    // counts as normal until the permission is there.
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
        // Asks only while no answer is stored; a stored refusal is dealt with below by asking
        // again.
        CheckCameraAccess();
        if (!IsArSupported()) {
            // The switch may already show "on" from the click. UpdateValue puts it back without
            // running onClick, so this does not call itself again.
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
    if (IsArSupported()) {
        // The answer may come on the phone's own thread, and after the scene has gone: it only raises a flag.
        const bool held = phone::Get<phone::BackCamera>().HasCameraPermission(
            [answer = _permissionAnswer](bool granted) { (granted ? answer->granted : answer->denied) = true; });
        // Not held yet: nothing is stored now, and OnFrame stores the answer when it arrives.
        if (!held) return;
    }
    // Stores 1 when the permission is already held. Without a gyroscope nobody is asked and 0 is
    // stored, which also creates the key that CheckCameraAccess looks for.
    SetCameraPermissionPersistedPrefsValue(IsArSupported());
}

void BaseCreatureScene::UpdateSceneObjects(bool firstLaunch) {
    CatchEnvironment* environment = GetEnvironment();
    GameObject* background = GetAugmentedBg();
    CameraAsBackground* camera = GetBackCamera();
    GyroCamera* gyro = GetGyroCameraTracker();
    if (firstLaunch) ClientTracking::IsArAvailable(IsArAvailable()).Fire();
    if (!IsArScene()) {
        ShowNormalView();
        return;
    }
    if (background) background->SetActive(true); // the picture starts on its own object
    if (camera && camera->StartCamera()) {
        if (environment) environment->SetActive(false);
        if (gyro) gyro->StartTracker();
        if (Camera* main = Camera::Main()) {
            // The outer optional says whether a background was saved, the inner one is the
            // camera's own value, which may be none. The check keeps a second call from saving the
            // background that the next line has already cleared.
            if (!_cameraBackground) _cameraBackground = main->background;
            main->background.reset(); // the picture behind stays visible
        }
        // The flag is set before the nested calls, and those pass false, so the off-and-on round
        // cannot repeat itself. It ends with "Augmented" stored again.
        if (firstLaunch && !std::exchange(cameraWarmUp, true)) {
            SetArScene(false);
            UpdateSceneObjects(false);
            SetArScene(true);
            UpdateSceneObjects(false);
        }
        return;
    }
    // The picture could not start, so the stored choice and the switch go back to normal to match
    // what is shown.
    SetArScene(false);
    if (auto* switcher = GetSwitcher()) switcher->SetValue(false);
    ShowNormalView();
}

void BaseCreatureScene::ShowNormalView() {
    if (auto* environment = GetEnvironment()) environment->SetActive(true);
    if (auto* background = GetAugmentedBg()) background->SetActive(false);
    if (auto* camera = GetBackCamera()) camera->StopCamera();
    if (auto* gyro = GetGyroCameraTracker()) gyro->StopTracker();
    // The exchange empties the saved value, so a second call leaves the camera's background alone.
    if (Camera* main = Camera::Main(); main && _cameraBackground)
        main->background = *std::exchange(_cameraBackground, {});
}

void BaseCreatureScene::DoClose() {
    if (auto* camera = GetBackCamera()) camera->StopCamera();
    if (auto* gyro = GetGyroCameraTracker()) gyro->StopTracker();
}

void BaseCreatureScene::OnFrame() {
    // Each exchange takes a flag and clears it in one step, so an answer is handled once. If both
    // are up, the grant goes first and the refusal waits for a later frame.
    if (_permissionAnswer->granted.exchange(false)) _checkNextPermissionState = true;
    if (_permissionAnswer->denied.exchange(false)) _showDeniedError = true;
    if (_checkNextPermissionState.exchange(false)) {
        // Must be stored before SwitchCatchScene, which would otherwise find no permission and ask
        // again.
        SetCameraPermissionPersistedPrefsValue(true);
        if (auto* switcher = GetSwitcher()) switcher->UpdateValue(true);
        SwitchCatchScene(true);
    } else if (_showDeniedError.exchange(false)) {
        SetCameraPermissionPersistedPrefsValue(false);
        if (auto* switcher = GetSwitcher()) switcher->UpdateValue(false);
        FadeNotification::ShowError(Localized("key.notification.turnOnARPermission"));
    }
}

} // namespace KorvelithGo
