#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "phone/desktop/DesktopBackCamera.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "phone/desktop/DesktopSheets.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

namespace phone {
namespace {

class DesktopMotion : public support::SceneTest {
protected:
    /// Each test leaves a new phone behind it, so that the parts below belong to this test's.
    ~DesktopMotion() override { Phone::Reset(); }

    DesktopGyroscope& gyroscope = Get<DesktopGyroscope>();
    DesktopBackCamera& camera = Get<DesktopBackCamera>();
};

TEST_F(DesktopMotion, TheSensorAnglesTurnACameraAsThePhoneIsHeld) {
    struct Case {
        float yaw, pitch;
    };
    for (const Case held : {Case{0, 0}, Case{90, 15}, Case{250, -40}, Case{359, 80}}) {
        gyroscope.Set(held.yaw, held.pitch);
        const std::vector<float> a = gyroscope.RotationAngles();
        ASSERT_EQ(a.size(), 3u);
        // The catching scene's tracker turns its camera by these Euler angles.
        const engine::Quat turned = engine::FromEuler({-a[0], 90 - a[1], a[2] + 90});
        // Only the direction of view is compared, so a turn about that direction would not show
        // here.
        const engine::Vec3 looks = turned * engine::Vec3(0, 0, 1);
        const engine::Vec3 wanted = engine::FromEuler({held.pitch, held.yaw, 0}) * engine::Vec3(0, 0, 1);
        EXPECT_NEAR(glm::distance(looks, wanted), 0, 1e-4f) << held.yaw << "," << held.pitch;
    }
}

TEST_F(DesktopMotion, ARightDragTurnsAroundAndTiltsAsFarAsTopDown) {
    gyroscope.Set(350, 0);
    // Dividing by degreesPerPixel makes the drag worth exactly 200 degrees: 350 + 200 = 550, which
    // wraps to 190. The next drag gives 190 - 400 = -210, which wraps to 150, while pitch stops at
    // 180 instead of wrapping.
    gyroscope.Turn({200 / DesktopGyroscope::degreesPerPixel, 0});
    EXPECT_NEAR(gyroscope.yaw, 190, 1e-3f);
    gyroscope.Turn({-400 / DesktopGyroscope::degreesPerPixel, -1e6f});
    EXPECT_NEAR(gyroscope.yaw, 150, 1e-3f);
    EXPECT_EQ(gyroscope.pitch, 180);
    EXPECT_NEAR(gyroscope.Gravity().y, 1, 1e-6f);
    // Adding 360 to so small a negative float rounds to exactly 360, which is outside the range,
    // so a plain wrap is not enough. A pitch that is not a number becomes 0.
    gyroscope.Set(-1e-9f, std::nanf(""));
    EXPECT_TRUE(gyroscope.yaw >= 0 && gyroscope.yaw < 360);
    EXPECT_EQ(gyroscope.pitch, 0);
    EXPECT_NEAR(gyroscope.Gravity().y, -1, 1e-6f);
    gyroscope.present = false;
    EXPECT_TRUE(gyroscope.RotationAngles().empty());
}

TEST_F(DesktopMotion, TheCameraAsksOnceAndKeepsTheAnswer) {
    std::vector<std::string> titles;
    Sheet shown;
    // The presenter keeps a copy of the sheet, which leaves the question open until the test
    // answers it below.
    Get<DesktopSheets>().presenter = [&](const Sheet& sheet) {
        titles.push_back(sheet.title);
        shown = sheet;
    };
    std::vector<bool> answers;
    const auto answer = [&](bool granted) { answers.push_back(granted); };
    // False means not granted yet; the result comes later through the callback. Both waiting
    // callbacks must be told, though only one sheet is shown.
    EXPECT_FALSE(camera.HasCameraPermission(answer));
    EXPECT_FALSE(camera.HasCameraPermission(answer)) << "a second question while the first is shown";
    EXPECT_EQ(camera.Open({1080, 1920}), nullptr);
    ASSERT_EQ(titles.size(), 1u);
    shown.onAnswer(0);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));

    Phone::Reset();
    EXPECT_TRUE(Get<DesktopBackCamera>().HasCameraPermission(answer));
    EXPECT_NE(Get<DesktopBackCamera>().Open({1080, 1920}), nullptr);
    EXPECT_EQ(titles.size(), 1u);
}

TEST_F(DesktopMotion, ARefusalForGoodIsAnsweredAtOnceWithNoQuestion) {
    // The queued answer is given as soon as the sheet is presented, so the callback has run before
    // HasCameraPermission returns. The second call answers from the stored refusal and presents
    // nothing.
    Get<DesktopSheets>().AnswerNext("phone.camera.refused");
    std::vector<bool> answers;
    EXPECT_FALSE(camera.HasCameraPermission([&](bool granted) { answers.push_back(granted); }));
    EXPECT_FALSE(camera.HasCameraPermission([&](bool granted) { answers.push_back(granted); }));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(Get<DesktopSheets>().presented.size(), 1u);
}

TEST_F(DesktopMotion, ThePictureFollowsThePhoneAndHasNoSeam) {
    camera.permission = true;
    const auto picture = camera.Open({1080, 1920});
    ASSERT_NE(picture, nullptr);
    gyroscope.Set(0, 0);
    const engine::Rect ahead = picture->View();
    EXPECT_NEAR(ahead.Center().x, 0, 1e-6f) << "north is where the picture wraps";
    // The view is measured in fractions of the picture, so its ratio is scaled by 4096 to 1536
    // before it is compared with the screen's 1080 / 1920 = 0.5625.
    EXPECT_NEAR(ahead.Width() / ahead.Height() * 4096 / 1536, 1080.f / 1920, 1e-4f) << "in the screen's proportions";
    gyroscope.Set(90, 0);
    // A quarter turn, 90 of 360 degrees, moves the view by a quarter of the picture's width.
    EXPECT_NEAR(picture->View().Center().x, 0.25f, 1e-6f);
    gyroscope.Set(90, 30);
    EXPECT_LT(picture->View().Center().y, 0.5f) << "a lowered phone sees the ground";
    gyroscope.Set(90, 180);
    EXPECT_GE(picture->View().min.y, 0) << "never beyond the picture's edge";

    const engine::Picture panorama = DrawPanorama({1024, 384});
    double across = 0, within = 0;
    for (int y = 0; y < 384; ++y) {
        const auto step = [&](int a, int b) {
            const engine::Color p = panorama.At(a, y), q = panorama.At(b, y);
            return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        };
        // Columns 1023 and 0 are neighbours once the picture wraps, so their difference, summed
        // over the rows, should be like that of two neighbours in the middle. The added 4 leaves
        // room when the middle is nearly even.
        across += step(1023, 0);
        within += step(511, 512);
    }
    EXPECT_LT(across, within * 2 + 4) << "the two ends meet as the middle does";
}

} // namespace
} // namespace phone
