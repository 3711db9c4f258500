/*
 * Builds small trees of rectangles and compares where they end up with sums done by hand. Place
 * runs a frame before it reads a rectangle, since changes are arranged then and not at once. Sizes
 * travel up from the children and widths down from the parents, so a height may depend on a width
 * that was only just shared out. Rectangles count from the bottom left, while columns fill from
 * the top.
 */
#include "engine/render/Screen.h"
#include "engine/ui/AccordionSection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/StackLayout.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

/// Like a text: the narrower it is made, the taller it gets.
struct Paragraph : Component, Measurable {
    float PreferredWidth() override { return 600; }
    // At 200 wide, 600 / 200 makes three lines of 50, so 150.
    float PreferredHeight(float width) override { return 50 * std::ceil(600 / width); }
};

// Provides a canvas over the whole screen and the helpers to fill it.
class Layouts : public support::SceneTest {
protected:
    /// A child at the screen's bottom left corner, so that screen rectangles read easily.
    GameObject& Frame(Vec2 size) {
        GameObject& frame = canvas.AddChild("frame");
        RectTransform::Of(frame).Pin(anchor::bottomLeft);
        RectTransform::Of(frame).SetSize(size);
        return frame;
    }

    static GameObject& Item(GameObject& parent, Sizing sizing) {
        return parent.AddChild("item").Add<LayoutElement>(sizing).Object();
    }

    /// As left, bottom, width, height.
    std::array<int, 4> Place(GameObject& object) {
        RunFrames();
        const Rect rect = RectTransform::Of(object).ScreenRect();
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
    }

    GameObject& canvas = GameObject::Create("canvas").Add<Canvas>().Object();
};

using Box4 = std::array<int, 4>;

TEST_F(Layouts, AnchorsFollowTheScreenFromNineSixteenthsToNineTwentyFirsts) {
    GameObject& sheet = canvas.AddChild("sheet");
    RectTransform::Of(sheet).Fill({.left = 10, .top = 20, .right = 30, .bottom = 40});
    GameObject& corner = sheet.AddChild("corner");
    RectTransform::Of(corner).Pin(anchor::topRight, {-5, -5});
    RectTransform::Of(corner).SetSize({100, 50});
    // The sheet ends at 1080 - 30 and 1920 - 20; the corner's top right is 5 inside that, at
    // (1045, 1895), less its size of 100x50.
    EXPECT_EQ(Place(corner), (Box4{945, 1845, 100, 50}));

    Screen::Describe({540, 1260}, 0);
    // The canvas stays 1080 wide in its own units, so at 540 pixels the insets are halved.
    EXPECT_EQ(Place(sheet), (Box4{5, 20, 520, 1230}));
    corner.Pose().SetLocalEuler({0, 0, 90});
    // Turned about its top right, the corner now reaches to the right of x = 522.5 on the screen;
    // before the turn this point was outside it.
    EXPECT_TRUE(RectTransform::Of(corner).ContainsScreenPoint({530, 1220}));
    Screen::Describe({1080, 1920}, 0);
}

TEST_F(Layouts, AColumnStretchesAlignsGrowsAndSkipsWhatIsHiddenOrFloats) {
    GameObject& column = Frame({400, 1000});
    column.Add<StackLayout>(Stack{.spacing = 10, .padding = Insets::All(20)});
    GameObject& stretched = Item(column, {.height = 100});
    GameObject& hidden = Item(column, {.height = 500});
    Item(column, {.height = 500, .floating = true});
    GameObject& growing = Item(column, {.grow = 1});
    GameObject& aligned = Item(column, {.width = 60, .height = 40, .align = anchor::right});
    hidden.SetActive(false);

    // Two gaps, since hidden and floating items count for nothing: 1000 - 40 - 20 - 100 - 40
    // leaves 800 to the growing item.
    EXPECT_EQ(Place(stretched), (Box4{20, 880, 360, 100}));
    EXPECT_EQ(Place(growing), (Box4{20, 70, 360, 800}));
    EXPECT_EQ(Place(aligned), (Box4{320, 20, 60, 40}));
    hidden.SetActive(true);
    column.Get<StackLayout>().Set(&Stack::spacing, -10.f);
    // The item of 500 is back and three gaps of -10 give room: 960 - 640 + 30 = 350.
    EXPECT_EQ(Place(growing), (Box4{20, 50, 360, 350}));
}

TEST_F(Layouts, AFullRowSqueezesItsTextAndAFitterTakesTheHeightThatFollows) {
    GameObject& row = Frame({400, 0});
    row.Add<StackLayout>(Stack{.direction = Direction::Right, .spacing = 20});
    row.Add<Fitter>(Fitting{.height = true});
    Item(row, {.width = 180, .height = 60});
    GameObject& text = Item(row, {});
    text.Add<Paragraph>();
    // The text would like 600 but gets 400 - 180 - 20 = 200, where it is 150 high. The row, fitted
    // afterwards, takes that height.
    EXPECT_EQ(Place(text), (Box4{200, 0, 200, 150}));
    EXPECT_EQ(Place(row), (Box4{0, 0, 400, 150}));
}

TEST_F(Layouts, AnAspectFitterFitsWithinItsParentOrCoversIt) {
    GameObject& parent = Frame({400, 300});
    GameObject& picture = parent.AddChild("picture");
    auto& fitter = picture.Add<Fitter>(Fitting{.aspect = 2});
    // Twice as wide as high within 400x300 is 400x200, centred with 50 to spare above and below.
    EXPECT_EQ(Place(picture), (Box4{0, 50, 400, 200}));
    fitter.Set(&Fitting::coverParent, true);
    // Covering takes the larger size instead, 600x300, and sticks out by 100 on both sides.
    EXPECT_EQ(Place(picture), (Box4{-100, 0, 600, 300}));
    RectTransform::Of(parent).SetSize({300, 600});
    EXPECT_EQ(Place(picture), (Box4{-450, 0, 1200, 600}));
}

TEST_F(Layouts, AGridSharesItsWidth) {
    GameObject& grid = Frame({340, 0});
    grid.Add<GridLayout>(Grid{.columns = 3, .cellHeight = 80, .spacing = {20, 10}});
    grid.Add<Fitter>(Fitting{.height = true});
    for (int i = 0; i < 5; ++i)
        Item(grid, {});
    // Each column has (340 - 2 * 20) / 3 = 100. The fifth item is second in the second row, and
    // two rows need 2 * 80 + 10 = 170.
    EXPECT_EQ(Place(grid.Child(4)), (Box4{120, 0, 100, 80}));
    EXPECT_EQ(Place(grid), (Box4{0, 0, 340, 170}));
}

TEST_F(Layouts, OnlyWhatChangedIsArrangedAgain) {
    GameObject& column = Frame({400, 1000});
    column.Add<StackLayout>();
    for (int i = 0; i < 50; ++i)
        Item(column, {.height = 10});
    RunFrames();

    const uint64_t before = LayoutPass::ArrangedCount();
    RectTransform::Of(column).SetAnchoredPosition({0, 30});
    RunFrames(3);
    // Moving the column carries its items along without arranging anything.
    EXPECT_EQ(LayoutPass::ArrangedCount(), before);
    column.Child(0).Get<LayoutElement>().Set(&Sizing::height, 30.f);
    // The top is at 1030 after the move; 30 for the grown item and 10 for this one lead to 990.
    EXPECT_EQ(Place(column.Child(1)), (Box4{0, 990, 400, 10}));
    EXPECT_EQ(LayoutPass::ArrangedCount(), before + 3); // the canvas, the column and the one item
}

TEST_F(Layouts, OpeningAnAccordionSectionFoldsTheOther) {
    GameObject& list = Frame({400, 1000});
    list.Add<StackLayout>();
    // A header of 50 and a body of 200, so a section is 50 high when folded and 250 when open.
    const auto section = [](GameObject& root) {
        root.Add<StackLayout>();
        Item(root, {.height = 50});
        root.Add<AccordionSection>().body = Item(root, {.height = 200}).Get<LayoutElement>();
    };
    auto& first = list.AddChild("first", section).Get<AccordionSection>();
    auto& second = list.AddChild("second", section).Get<AccordionSection>();
    first.SetOpen(true);
    RunSeconds(0.1);
    EXPECT_THAT(Place(first.Object())[3], testing::AllOf(testing::Gt(50), testing::Lt(250)));

    second.Toggle();
    RunSeconds(0.3);
    EXPECT_FALSE(first.IsOpen());
    // The first section has folded to 50, so the second spans from 950 down to 700.
    EXPECT_EQ(Place(second.Object()), (Box4{0, 700, 400, 250}));
}

} // namespace
} // namespace engine
