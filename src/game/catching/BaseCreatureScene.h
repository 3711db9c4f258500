// The base of the catching scene: whether it shows the drawn scenery or the phone's camera picture with a gyroscope
// camera, the stored preference for that, and the camera permission.
#pragma once

#include "engine/Forward.h"
#include "shell/dialogs/ScreenBehavior.h"

#include <atomic>
#include <memory>

namespace phone {
class CameraPicture;
}

namespace KorvelithGo {

class CatchEnvironment;

/// The view switch: a toggle whose knob and colours follow its state.
class AugmentedRealitySwitcher final : public Component {
public:
    static constexpr Color ActiveColor{0.7882353f, 0.23137255f, 0.23137255f, 1};
    static constexpr Color InActiveColor{0.7137255f, 0.7137255f, 0.7137255f, 1};

    /// A click that changes the state runs `onClick` and plays a sound.
    void Click();
    void UpdateValue(bool value);
    /// The same, with no handler and no sound.
    void SetValue(bool value) { UpdateValue(value); }
    bool Value() const { return _on; }

    Ref<RectTransform> checkMark;
    Ref<Graphic> label, background;
    bool interactable = true;
    Action onClick;

private:
    bool _on = false;
};

/// The phone's camera picture behind the scene, on an image of its own object that covers the screen.
class CameraAsBackground final : public Component {
public:
    /// False when there is no camera picture to show.
    bool StartCamera();
    void StopCamera();
    /// Follows the picture's turn, mirroring and the part of it that the lens sees, and tells the picture how much
    /// larger than the screen it is shown.
    void OnLateFrame() override;

private:
    std::shared_ptr<phone::CameraPicture> _picture;
    Ref<Image> _image;
};

/// Turns a transform as the phone is turned.
class GyroTrackerBase {
public:
    explicit GyroTrackerBase(Ref<GameObject> turned) : cameraTransform(std::move(turned)) {}
    virtual ~GyroTrackerBase() = default;

    virtual void StartTracker() = 0;
    virtual void UpdateTracking() = 0;
    virtual void StopTracker() = 0;

    /// The object whose local rotation it sets.
    Ref<GameObject> cameraTransform;
};

/// On the phone's sensor angles: each frame the transform moves a fifth of the way to the phone's attitude.
class PhoneGyroTracker final : public GyroTrackerBase {
public:
    using GyroTrackerBase::GyroTrackerBase;

    void StartTracker() override {}
    void UpdateTracking() override;
    void StopTracker() override;
};

/// The rig that turns the camera with the phone; it sits on the camera itself.
class GyroCamera final : public Component {
public:
    void StartTracker();
    void StopTracker();
    void OnFrame() override;
    void OnDisable() override { StopTracker(); }
    void OnDestroy() override { StopTracker(); }

    bool gyroSupported = false;
    bool isArEnabled = false;
    bool initDone = false;
    std::unique_ptr<GyroTrackerBase> gyroTracker;

private:
    void Init();
};

class BaseCreatureScene : public ScreenBehavior {
public:
    /// Process-wide: the first camera view of a process is switched off and on once.
    static inline bool cameraWarmUp = false;

    virtual CatchEnvironment* GetEnvironment() = 0;
    virtual GameObject* GetAugmentedBg() = 0;
    virtual CameraAsBackground* GetBackCamera() = 0;
    virtual GyroCamera* GetGyroCameraTracker() = 0;
    virtual AugmentedRealitySwitcher* GetSwitcher() = 0;
    virtual void UpdateSceneObjects() { UpdateSceneObjects(true); }
    void UpdateSceneObjects(bool firstLaunch);

    bool IsArScene() const;
    void SetArScene(bool augmented);
    bool CameraPermissionPersistedPrefsValue() const;
    void SetCameraPermissionPersistedPrefsValue(bool granted);
    bool IsArAvailable() const;
    static bool IsArSupported();

    void SwitchCatchScene() { SwitchCatchScene(!IsArScene()); }
    void SwitchCatchScene(bool newSwitchValue);
    void CheckCameraAccess();
    void AskCameraPermission();
    void DoClose();

    void OnFrame() override;

private:
    /// The scenery in place of the camera picture.
    void ShowNormalView();

    /// Shared with the phone's answer, which may come after the scene has gone, and from another thread.
    struct PermissionAnswer {
        std::atomic<bool> granted = false, denied = false;
    };

    std::shared_ptr<PermissionAnswer> _permissionAnswer = std::make_shared<PermissionAnswer>();
    std::atomic<bool> _checkNextPermissionState = false, _showDeniedError = false;
    /// The main camera's own background, while the camera picture shows through.
    std::optional<std::optional<Color>> _cameraBackground;
};

} // namespace KorvelithGo
