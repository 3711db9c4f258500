/*
 * Checks two answers of the helper against a scene and a screen set up by hand: whether the
 * pointer is over the interface, and the screen density with its fallback.
 */
#include "util/ScreenHelper.h"

#include "engine/render/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/Fingers.h"

namespace KorvelithGo {
namespace {

using ScreenHelperTest = support::WithFingers<>;

TEST_F(ScreenHelperTest, ThePointerIsOverTheInterfaceOnlyWhereAControlOrAPictureCatchesIt) {
    GameObject& canvas = GameObject::Create("Canvas").Add<Canvas>().Object();
    // Lays the parts side by side in slots 100 wide, so that x 50, 150, 250 and 350 each hit the
    // middle of one part and 450 hits bare canvas.
    const auto place = [&](float left, auto&& dress) {
        GameObject& object = canvas.AddChild("Part");
        RectTransform::Of(object).Pin(anchor::bottomLeft, {left, 0});
        RectTransform::Of(object).SetSize({100, 100});
        dress(object);
    };
    place(0, [](GameObject& it) { it.Add<Box>().rayTarget = true; });
    place(100, [](GameObject& it) { it.Add<Box>(); });
    place(200, [](GameObject& it) { it.Add<Text>().rayTarget = true; });
    // The same text as in the slot before, which did not count; the button on it is what makes the
    // difference.
    place(300, [](GameObject& it) {
        it.Add<Text>().rayTarget = true;
        it.Add<Button>();
    });

    for (const auto& [x, over] :
         {std::pair{50.f, true}, {150.f, false}, {250.f, false}, {350.f, true}, {450.f, false}}) {
        Touch({x, 50}, true);
        EXPECT_EQ(ScreenHelper::IsPointerOverUI(), over) << x;
        Touch({x, 50}, false);
    }
}

TEST_F(ScreenHelperTest, APhoneThatReportsNoDensityHasTheDefaultOne) {
    Screen::Describe({1080, 1920}, 0);
    EXPECT_EQ(ScreenHelper::GetDpi(), 160);
    Screen::Describe({1080, 1920}, 420);
    EXPECT_EQ(ScreenHelper::GetDpi(), 420);
    // The description is set through a static call, so the 420 is cleared again rather than left
    // for whatever runs next.
    Screen::Describe({1080, 1920}, 0);
}

} // namespace
} // namespace KorvelithGo
