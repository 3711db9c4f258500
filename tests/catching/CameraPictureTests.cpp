#include "engine/core/Jobs.h"
#include "engine/ui/Image.h"
#include "game/catching/BaseCreatureScene.h"
#include "phone/desktop/DesktopBackCamera.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "shell/kit/Kit.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/RenderTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace KorvelithGo {
namespace {

class CameraPicture : public ShellTestOn<support::RenderTest> {
protected:
    CameraPicture() {
        Jobs::SetLockStep(true);
        auto& camera = phone::Get<phone::DesktopBackCamera>();
        camera.permission = true;
        // Towards the path, with flowers in the grass before it.
        phone::Get<phone::DesktopGyroscope>().Set(0, 15);
        // The catching scene's picture, on a canvas of its own.
        GameObject& root = GameObject::Create("Scene");
        kit::Hud(kit::ScreenCanvas(root), {kit::Node("CameraPicture").Filling().Then([this](GameObject& object) {
                     object.Add<Image>().fit = Image::Fit::Cover;
                     picture = &object.Add<CameraAsBackground>();
                 })});
    }
    ~CameraPicture() override { Jobs::SetLockStep(false); }

    Image& Shown() { return picture->Object().Get<Image>(); }

    /// How sharp the middle of the screen is: a high percentile of the colour steps between neighbouring pixels.
    /// A picture magnified from too few texels has its edges spread over many pixels, and only small steps.
    static float Crispness(const Picture& shot) {
        std::vector<float> steps;
        const Vec2i size = shot.Size();
        for (int y = size.y * 3 / 10; y < size.y * 7 / 10; ++y)
            for (int x = size.x / 10; x < size.x * 9 / 10; ++x) {
                const Color here = shot.At(x, y), right = shot.At(x + 1, y), below = shot.At(x, y + 1);
                const auto step = [&](Color other) {
                    return std::abs(here.r - other.r) + std::abs(here.g - other.g) + std::abs(here.b - other.b);
                };
                steps.push_back(std::max(step(right), step(below)));
            }
        std::ranges::sort(steps);
        return steps[steps.size() * 998 / 1000];
    }

    Ref<CameraAsBackground> picture;
};

TEST_F(CameraPicture, WhereThePhoneRestsThePictureSettlesToTheScreensDetail) {
    ASSERT_TRUE(picture->StartCamera());
    const float moving = Crispness(Shoot("catching/camera-picture-moving"));
    RunFrames(5);
    const float resting = Crispness(Shoot("catching/camera-picture"));
    EXPECT_GT(resting, moving * 1.2f) << "sharper than the panorama it is drawn from";

    // A turn shows the panorama at once, and its own detail once the phone rests again.
    phone::Get<phone::DesktopGyroscope>().Set(90, 15);
    RunFrames(1);
    EXPECT_EQ(Shown().GetTexture()->Name(), "camera panorama");
    RunFrames(5);
    EXPECT_EQ(Shown().GetTexture()->Name(), "camera detail");
    EXPECT_GT(Crispness(Shoot()), moving * 1.2f);
}

TEST_F(CameraPicture, ItsStillKeepsItsEdgesWhileACaughtBallShakesAndItIsShownLarger) {
    ASSERT_TRUE(picture->StartCamera());
    RunFrames(5);
    const Picture live = Shoot();
    const float playing = Crispness(live);
    picture->StopCamera();
    // As far as the shake takes it.
    for (const float times : {1.65f, 2.3f, 3.3f}) {
        picture->Object().Pose().SetLocalScale(times);
        RunFrames(3);
    }
    const float zoomed = Crispness(Shoot("catching/camera-picture-zoomed"));
    EXPECT_GT(zoomed, 0.25f) << "edges a pixel or two wide, as a camera's are";
    EXPECT_GT(zoomed, playing * 0.6f) << "about as crisp as the picture at its own size";

    const Picture before = Shoot();
    phone::Get<phone::DesktopGyroscope>().Set(200, 30);
    RunFrames(3);
    const Picture after = Shoot();
    EXPECT_TRUE(std::ranges::equal(before.Bytes(), after.Bytes())) << "a still picture stays still as the phone turns";

    // Back to the whole field, once it plays again at its own size.
    phone::Get<phone::DesktopGyroscope>().Set(0, 15);
    picture->Object().Pose().SetLocalScale(1);
    picture->StartCamera();
    RunFrames(5);
    EXPECT_TRUE(std::ranges::equal(Shoot().Bytes(), live.Bytes()));
}

} // namespace
} // namespace KorvelithGo
