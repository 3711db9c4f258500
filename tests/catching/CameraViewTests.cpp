#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "game/catching/BaseCreatureScene.h"
#include "phone/desktop/DesktopBackCamera.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "phone/desktop/DesktopSheets.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

/// The base of the catching scene with only the parts that the camera view switches.
class ViewScene final : public BaseCreatureScene {
public:
    bool IsDestroyable() const override { return true; }
    CatchEnvironment* GetEnvironment() override { return nullptr; }
    GameObject* GetAugmentedBg() override { return background.Get(); }
    CameraAsBackground* GetBackCamera() override { return picture.Get(); }
    GyroCamera* GetGyroCameraTracker() override { return rig.Get(); }
    AugmentedRealitySwitcher* GetSwitcher() override { return switcher.Get(); }

    // The fixture fills these after it has added the scene, because the objects they refer to are
    // created later, as children of the same root.
    Ref<GameObject> background;
    Ref<CameraAsBackground> picture;
    Ref<GyroCamera> rig;
    Ref<AugmentedRealitySwitcher> switcher;
};

class CameraView : public ShellTest {
protected:
    CameraView() {
        phone::Phone::Reset();
        // The presenter captures this fixture, so it must not be called once the fixture is gone;
        // the destructor resets the phone again.
        phone::Get<phone::DesktopSheets>().presenter = [this](const phone::Sheet& sheet) { sheets.push_back(sheet); };
        GameObject& root = GameObject::Create("Scene");
        scene = &root.Add<ViewScene>();
        GameObject& background = root.AddChild("Background");
        background.Add<Image>();
        scene->picture = &background.Add<CameraAsBackground>();
        // Starts switched off, so an active background later on can only come from the scene's own
        // switching.
        background.SetActive(false);
        scene->background = &background;
        scene->rig = &root.AddChild("Camera").Add<GyroCamera>();
        scene->switcher = &root.AddChild("Switch").Add<AugmentedRealitySwitcher>();
    }
    ~CameraView() override { phone::Phone::Reset(); }

    bool Filming() const { return phone::Get<phone::DesktopBackCamera>().IsFilming(); }
    Vec3 RigLooks() const { return scene->rig->Pose().Rotation() * Vec3(0, 0, 1); }

    std::vector<phone::Sheet> sheets;
    Ref<ViewScene> scene;
};

// First: the camera's picture, once made, is kept for the process.
TEST_F(CameraView, APhoneWithoutABackCameraFallsBackToTheSceneryForGood) {
    // Permission is granted beforehand, so only the missing camera can cause the fallback.
    phone::Get<phone::DesktopBackCamera>().present = false;
    phone::Get<phone::DesktopBackCamera>().permission = true;
    scene->SwitchCatchScene(true);
    EXPECT_EQ(Settings::GetString("PREFERED_CATCH_SCENE"), "Normal");
    EXPECT_FALSE(scene->switcher->Value());
    EXPECT_FALSE(scene->background->IsActiveSelf());
    EXPECT_FALSE(scene->rig->isArEnabled);
}

TEST_F(CameraView, TheSwitchAsksOnceAndAGrantTurnsTheViewOnInTheNextFrame) {
    scene->SwitchCatchScene(true);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_FALSE(scene->switcher->Value());
    EXPECT_FALSE(Settings::HasKey("CAMERA_PERMISSION")) << "nothing is stored before the answer";
    EXPECT_FALSE(scene->IsArScene());

    // Answer 0 grants and is stored as 1; the refusal test answers 1, which is stored as 0.
    sheets[0].onAnswer(0);
    EXPECT_FALSE(Filming()) << "the answer only raises a flag";
    RunFrames(1);
    EXPECT_TRUE(scene->switcher->Value());
    EXPECT_EQ(Settings::GetInt("CAMERA_PERMISSION"), 1);
    EXPECT_EQ(Settings::GetString("PREFERED_CATCH_SCENE"), "Augmented");
    EXPECT_TRUE(scene->background->IsActiveSelf());
    EXPECT_TRUE(Filming());

    // The rig turns with the phone, a fifth of the way each frame.
    phone::Get<phone::DesktopGyroscope>().Set(90, 15);
    // At a fifth of the way each frame, 60 frames leave 0.8^60 of the turn, about 1.5 millionths,
    // far below the tolerance.
    RunFrames(60);
    // The gyroscope was set to (90, 15), but the Euler angles take the 15 about x first and the 90
    // about y second.
    EXPECT_NEAR(glm::distance(RigLooks(), FromEuler({15, 90, 0}) * Vec3(0, 0, 1)), 0, 1e-3f);
    EXPECT_GT(scene->picture->Object().Get<Image>().uv.Center().x, 0.2f) << "and the picture with it";

    scene->DoClose();
    EXPECT_FALSE(Filming());
    EXPECT_NEAR(glm::distance(RigLooks(), Vec3(0, 0, 1)), 0, 1e-5f);
}

TEST_F(CameraView, ARefusalKeepsTheSceneryAndIsNotAskedAgain) {
    scene->SwitchCatchScene(true);
    ASSERT_EQ(sheets.size(), 1u);
    sheets[0].onAnswer(1);
    RunFrames(1);
    // The default of -1 tells a stored refusal (0) from no answer at all.
    EXPECT_EQ(Settings::GetInt("CAMERA_PERMISSION", -1), 0);
    EXPECT_FALSE(scene->switcher->Value());
    EXPECT_FALSE(scene->background->IsActiveSelf());

    scene->SwitchCatchScene(true);
    RunFrames(1);
    EXPECT_EQ(sheets.size(), 1u);
    EXPECT_FALSE(scene->IsArScene());
    EXPECT_FALSE(Filming());
}

TEST_F(CameraView, WithoutAGyroscopeThereIsNoCameraViewAndNoQuestion) {
    phone::Get<phone::DesktopGyroscope>().present = false;
    scene->SwitchCatchScene(true);
    RunFrames(1);
    EXPECT_TRUE(sheets.empty());
    // The refusal is stored without a sheet having been shown.
    EXPECT_EQ(Settings::GetInt("CAMERA_PERMISSION", -1), 0);
    EXPECT_FALSE(scene->IsArScene());
    scene->rig->StartTracker();
    EXPECT_FALSE(scene->rig->isArEnabled);
}

} // namespace
} // namespace KorvelithGo
