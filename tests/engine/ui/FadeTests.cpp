/*
 * Drives one graphic's alpha through running, replaced and cut-off fades.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using Fades = support::SceneTest;

TEST_F(Fades, RunInTheirTimeGiveWayToALaterOneAndEndAtOnceWhenHidden) {
    Graphic& graphic = GameObject::Create("Canvas").Add<Canvas>().Object().AddChild("Picture").Add<Graphic>();
    graphic.FadeAlpha(0, 0.5f);
    RunSeconds(0.25);
    EXPECT_NEAR(graphic.Alpha(), 0.5f, 0.05f);
    // Starts from the 0.5 reached so far: half of one second later it is 0.5 + 0.5 / 2 = 0.75.
    graphic.FadeAlpha(1, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(graphic.Alpha(), 0.75f, 0.05f) << "from where the first had come";
    RunSeconds(0.6);
    EXPECT_EQ(graphic.Alpha(), 1);

    graphic.FadeAlpha(0, 1);
    RunSeconds(0.5);
    graphic.Object().SetActive(false);
    EXPECT_EQ(graphic.Alpha(), 0) << "hidden, it is where it was going";
    // While hidden, a fade jumps to its end whatever its duration.
    graphic.FadeAlpha(0.25f, 3);
    EXPECT_EQ(graphic.Alpha(), 0.25f);
    // NaN ends up as 0.
    graphic.FadeAlpha(std::numeric_limits<float>::quiet_NaN(), 0);
    EXPECT_EQ(graphic.Alpha(), 0);
}

} // namespace
} // namespace engine
