/*
 * Drives the interface with simulated fingers and checks what the router, buttons, toggles, slider
 * and lists make of them. After a first check of raw touches, the tests build their controls under
 * the fixture's canvas, play taps and drags on them and run frames. Listeners append words to one
 * shared list, whose final content shows which handlers ran and in what order. The second argument
 * of a drag is an offset, not an end point.
 */
#include "engine/input/PointerRouter.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/Fingers.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Pointer : public support::WithFingers<> {
protected:
    // The box with its ray target switched on is what touches land on, so even a target without
    // any handler can stop a tap.
    static GameObject& Target(GameObject& parent, Vec2 bottomLeft, Vec2 size) {
        GameObject& object = parent.AddChild("target");
        RectTransform::Of(object).Pin(anchor::bottomLeft, bottomLeft);
        RectTransform::Of(object).SetSize(size);
        object.Add<Box>().rayTarget = true;
        return object;
    }

    Button& Counting(GameObject& object, std::string name) {
        Button& button = object.Add<Button>();
        // The name is captured by value because the listener runs after this call has returned.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    /// 1000 high, at the bottom of the screen.
    ScrollView& Scroller(float contentHeight) {
        GameObject& view = Target(canvas, {0, 0}, {1000, 1000});
        view.Add<Mask>();
        RectTransform& content = RectTransform::Of(view.AddChild("content"));
        // With the content pinned to the top, its anchored y is 0 at the start of the list,
        // positive when scrolled on and negative when pulled past the start.
        content.Pin(anchor::top);
        content.SetSize({1000, contentHeight});
        ScrollView& scroller = view.Add<ScrollView>();
        scroller.content = content;
        return scroller;
    }

    GameObject& canvas = GameObject::Create("canvas").Add<Canvas>().Object();
    std::vector<std::string> clicks;
};

TEST_F(Pointer, APressAndItsReleaseReachDifferentFrames) {
    // Both feeds come before any frame, yet they are handed out one per frame, so a quick touch is
    // not lost. The second frame's delta is 30 - 10 = 20.
    Input::FeedTouch(0, {10, 10}, true);
    Input::FeedTouch(0, {30, 10}, false);
    RunFrames();
    EXPECT_TRUE(Input::Pointer().wentDown && !Input::Pointer().wentUp);
    EXPECT_EQ(Input::Pointer().position, Vec2(10, 10));
    RunFrames();
    EXPECT_TRUE(Input::Pointer().wentUp && !Input::Pointer().held);
    EXPECT_EQ(Input::Pointer().delta, Vec2(20, 0));
}

TEST_F(Pointer, ClicksBubbleToTheNearestLiveHandlerAndTheInterfaceBlocksTheWorld) {
    GameObject& world = Counting(GameObject::Create("world"), "world").Object();
    PointerRouter::Get().SetWorld([&] { return &world; });
    GameObject& outer = Counting(Target(canvas, {0, 0}, {400, 400}), "outer").Object();
    Button& inner = Counting(Target(outer, {0, 0}, {100, 100}), "inner");
    Target(inner.Object(), {0, 0}, {50, 50});

    // Five taps give three clicks. The first bubbles from the handlerless box to inner. Of the
    // next two, on inner while not interactable and then disabled, just one gets through to outer.
    // The tap at 800 misses outer, which ends at 400, and goes to the world.
    Tap({20, 20});
    inner.SetInteractable(false);
    Tap({20, 20});
    inner.SetEnabled(false);
    Tap({20, 20});
    Tap({800, 800});
    // Added last, this covers everything else. It has no handler, so the final tap ends here and
    // does not fall through to the world either.
    Target(canvas, {0, 0}, {1080, 1920});
    Tap({20, 20});
    EXPECT_THAT(clicks, ElementsAre("inner", "outer", "world"));
}

TEST_F(Pointer, DragsPinchesAndASwitchedOffRouterClickNothing) {
    const Button& button = Counting(Target(canvas, {0, 0}, {400, 400}), "button");
    // The finger goes from 100 to 160 and never leaves the button, so it is the movement that
    // rules out the click.
    Drag({100, 100}, {60, 0}, 0.1);

    Touch({100, 100}, true);
    EXPECT_TRUE(button.IsPressed());
    // A second finger turns the press into a pinch: the first then lifts exactly where it went
    // down and still does not click.
    Input::FeedTouch(1, {300, 300}, true);
    Touch({100, 100}, false);
    EXPECT_FALSE(button.IsPressed());
    Input::FeedTouch(1, {300, 300}, false);

    PointerRouter::Get().SetEnabled(false);
    Tap({100, 100});
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(Pointer, AClickMayReplaceItsListenersAndDestroyItsButton) {
    const Ref<Button> button = Counting(Target(canvas, {0, 0}, {400, 400}), "first");
    // The listener empties the very list that is being run and destroys its own button. The one
    // added after it must still be called, and the reference turns false once the tap is over.
    button->onClick.AddListener([&] {
        button->onClick.RemoveAllListeners();
        button->Object().Destroy();
    });
    button->onClick.AddListener([&] { clicks.emplace_back("last"); });
    Tap({100, 100});
    EXPECT_THAT(clicks, ElementsAre("first", "last"));
    EXPECT_FALSE(button);
}

TEST_F(Pointer, AGroupKeepsOneToggleOnAndReportsOnlyRealChanges) {
    canvas.Add<ToggleGroup>();
    Toggle& a = Target(canvas, {0, 0}, {100, 100}).Add<Toggle>();
    Toggle& b = Target(canvas, {200, 0}, {100, 100}).Add<Toggle>();
    a.onValueChanged.AddListener([&](bool on) { clicks.emplace_back(on ? "on" : "off"); });
    // Just the first call changes anything. Tapping the toggle that is already on leaves it on and
    // reports nothing, since the group keeps one on; tapping b then switches a off, which gives
    // the single "off".
    a.SetOn(true);
    a.SetOn(true);
    Tap(a.Object());
    Tap(b.Object());
    EXPECT_THAT(clicks, ElementsAre("on", "off"));
    EXPECT_TRUE(b.IsOn());
}

TEST_F(Pointer, ASliderFollowsTheFingerInWholeNumbers) {
    Slider& slider = Target(canvas, {0, 0}, {1000, 100}).Add<Slider>();
    slider.wholeNumbers = true;
    slider.SetRange(1, 11);
    // At 320 of 1000 the value is 1 + 0.32 * 10 = 4.2, rounded to 4.
    Tap({320, 50});
    EXPECT_EQ(slider.Value(), 4);
    // Ends at x 1070 and y 450, outside the slider in both directions: the slider keeps following
    // the finger and the value stops at the top of its range.
    Drag({320, 50}, {750, 400}, 0.1);
    EXPECT_EQ(slider.Value(), 11);
}

TEST_F(Pointer, AListGlidesAfterAFlickSpringsBackAndClipsItsHits) {
    ScrollView& list = Scroller(5000);
    Counting(Target(list.content->Object(), {0, 4800}, {1000, 200}), "top row");
    // Pulling down at the start of the list moves the content by less than the finger's 400, and
    // it springs back to exactly 0.
    Drag({500, 900}, {0, -400}, 0.2);
    EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    RunSeconds(1);
    EXPECT_EQ(list.content->AnchoredPosition().y, 0);

    Drag({500, 300}, {0, 300}, 0.2);
    Tap({500, 1200}); // where the top row now is, outside the view
    RunSeconds(4);
    EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Gt(700), testing::Lt(1200)));
    EXPECT_THAT(clicks, testing::IsEmpty());

    // Zero is the bottom of the list: 5000 of content less 1000 of view leaves 4000 to scroll.
    list.SetNormalizedPosition({0, 0});
    EXPECT_EQ(list.content->AnchoredPosition().y, 4000);
    list.Reveal(RectTransform::Of(list.content->Object().Child(0)));
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(Pointer, ARecyclingGridKeepsOnlyTheRowsInView) {
    ScrollView& list = Scroller(0);
    GameObject& content = list.content->Object();
    content.Add<Fitter>(Fitting{.height = true});
    auto& grid = content.Add<RecyclingGrid>(Grid{.columns = 3, .cellHeight = 300}, Template("cell", [] {}));
    grid.fill = [](GameObject& cell, int index) { cell.SetName(std::to_string(index)); };
    grid.SetCount(2000);

    for (const float position : {1.f, 0.731f, 0.f}) {
        list.SetNormalizedPosition({0, position});
        RunFrames();
        // A view of 1000 touches at most 5 rows of 300, and 5 * 3 columns = 15 cells.
        EXPECT_LE(content.ChildCount(), 15);
    }
    ASSERT_TRUE(content.Find("1999"));
    EXPECT_EQ(grid.CellAt(1999), content.Find("1999"));
    // Cell 1999 is in row 666, the last, and in column 1999 % 3 = 1, the middle one. With the list
    // at its end that row fills 0 to 300, so the centre is (500, 150).
    EXPECT_LT(glm::distance(CenterOf(*grid.CellAt(1999)), Vec2(500, 150)), 0.1);

    grid.SetCount(2);
    RunSeconds(2);
    EXPECT_EQ(std::ranges::count_if(content.Children(), &GameObject::IsActive), 2);
}

} // namespace
} // namespace engine
