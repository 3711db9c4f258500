/*
 * Draws graphics for real and probes single points of the picture, so expected colours are worked
 * out from geometry and blending. Put and Write place graphics by their distance from the parent's
 * bottom left corner; Expect takes one picture and checks its points. Taking a picture runs a
 * frame too, so animations are run one frame short of the moment to be seen. Draw counts come from
 * the last picture, which makes it matter when they are read.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "tests/engine/text/Languages.h"
#include "tests/support/RenderTest.h"

#include <source_location>

namespace engine {
namespace {

using support::IsColor;
using support::Probe;

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white = colors::white, black = colors::black;
constexpr Color paper = Color::Hex(0xFBF7EF), ink = Color::Hex(0x2B2D42), teal = Color::Hex(0x17A398);

struct Expected {
    Vec2 point;
    Color color;
};

/// The screen is black where nothing is drawn.
class PaintTest : public support::RenderTest {
protected:
    /// `rect` is measured from the parent's bottom left corner.
    template <class T>
    T& Put(const Rect& rect, Color color = white, GameObject* parent = nullptr) {
        T& graphic = (parent ? *parent : canvas).AddChild("Graphic").Add<T>();
        // Both anchors on one corner make the offsets plain positions, independent of the parent's
        // size.
        graphic.Frame().SetAnchors(anchor::bottomLeft, anchor::bottomLeft);
        graphic.Frame().SetOffsets(rect.min, rect.max);
        graphic.SetColor(color);
        return graphic;
    }

    Text& Write(std::string text, const Rect& rect, Color color, const TextStyle& style = {},
                GameObject* parent = nullptr) {
        Text& label = Put<Text>(rect, color, parent);
        label.SetStyle(style);
        label.SetText(std::move(text));
        return label;
    }

    // The default argument is evaluated where Expect is called, so a failure names the line of the
    // test and not this one.
    void Expect(std::initializer_list<Expected> probes, std::source_location from = std::source_location::current()) {
        const Picture shot = Shoot();
        for (const auto& [point, color] : probes)
            EXPECT_THAT(Probe(shot, point), IsColor(color, 0.03f))
                << "at " << point.x << ", " << point.y << " in line " << from.line();
    }

    /// Red and green above blue and white.
    static TexturePtr Quarters(Vec2i size) {
        Picture picture(size);
        // Row 0 is the top of a picture, although probes count from the bottom.
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                picture.Set(x, y, y < size.y / 2 ? (x < size.x / 2 ? red : green) : (x < size.x / 2 ? blue : white));
        return Texture::FromPicture(std::move(picture));
    }

    GameObject& canvas = GameObject::Create("Canvas").Add<Canvas>().Object();
    const Rect square{{100, 100}, {500, 500}};
};

TEST_F(PaintTest, ABoxHasCornersAnOutlineShadesAndAShadow) {
    Put<Box>({{0, 0}, {1080, 1920}});
    Box& box = Put<Box>(square, red);
    // A box includes its lower edge and excludes its upper one: 100 is red, 500 is not.
    Expect({{{100, 100}, red}, {{499, 499}, red}, {{99, 300}, white}, {{500, 300}, white}});

    box.radius = 80;
    box.outlineWidth = 10;
    box.outlineColor = blue;
    box.bottomShade = black;
    box.shadow = {green, {0, -40}, 10};
    // The corner's arc is centred on (180, 420). (110, 490) is 99 away, beyond the radius of 80;
    // (126, 474) is 76 away, in the outline between 70 and 80. The shade darkens towards the
    // bottom: half way up leaves half the red, at 0.9 of the height 0.9 of it. The shadow's lower
    // edge is at 100 - 40 = 60, so 59 is about half covered and 45 lies outside the blur.
    Expect({{{110, 490}, white},
            {{104, 300}, blue},
            {{126, 474}, blue},
            {{300, 300}, {0.5f, 0, 0}},
            {{140, 460}, {0.9f, 0, 0}},
            {{300, 90}, green},
            {{122, 114}, green},
            {{300, 59}, {0.57f, 1, 0.57f}},
            {{300, 45}, white}});

    box.shadow = {};
    // Only a band of 40 along the edge is left: 30 inside still shows the box, 50 inside the white
    // behind.
    box.ringWidth = 40;
    Expect({{{130, 300}, {0.5f, 0, 0}}, {{150, 300}, white}, {{300, 300}, white}});
}

TEST_F(PaintTest, ATranslucentBoxHasNoSeamsAtAnyScaleOrAngle) {
    canvas.Add<GroupAlpha>().alpha = 0.8f;
    Box& box = Put<Box>(square, white.WithAlpha(0.5f));
    box.radius = 60;
    // Group, colour and own alpha multiply: 0.8 * 0.5 * 0.5 = 0.2. Where two parts of the box
    // overlapped, the value would be higher, and in a gap lower.
    box.SetAlpha(0.5f);
    for (const auto& [scale, angle] : {std::pair(1.f, 0.f), {0.937f, 0.f}, {1.f, 30.f}}) {
        box.Pose().SetLocalScale(scale);
        box.Pose().SetLocalEuler({0, 0, angle});
        const Picture shot = Shoot();
        int wrong = 0;
        // 176 of 200 keeps the probes clear of the soft edge; even at the corners they are 51 from
        // the arc's centre, within the radius of 60.
        for (float y = -176; y <= 176; ++y)
            for (float x = -176; x <= 176; x += 2)
                wrong += std::abs(Probe(shot, box.Frame().LocalToScreen() * Vec3(x, y, 1)).r - 0.2f) > 0.01f;
        EXPECT_EQ(wrong, 0) << scale << ", " << angle;
    }
}

TEST_F(PaintTest, FillsShowTheirPartOfBoxesAndImages) {
    Image& image = Put<Image>(square);
    image.SetTexture(Texture::White());
    // Turning fills start at the top: 0.7 clockwise is 252 degrees, which passes the corners at
    // 45, 135 and 225 but not the one at 315. Amounts above 1 fill everything, NaN fills nothing.
    const struct {
        FillMethod method;
        float amount;
        std::string_view lit; // the corners, clockwise from the top right
    } cases[] = {
        {FillMethod::LeftToRight, 0.5f, "..XX"},      {FillMethod::RightToLeft, 0.5f, "XX.."},
        {FillMethod::BottomToTop, 0.5f, ".XX."},      {FillMethod::TopToBottom, 0.5f, "X..X"},
        {FillMethod::Clockwise, 0.25f, "X..."},       {FillMethod::Clockwise, 0.7f, "XXX."},
        {FillMethod::CounterClockwise, 0.2f, "...X"}, {FillMethod::CounterClockwise, 0.75f, ".XXX"},
        {FillMethod::Clockwise, 7, "XXXX"},           {FillMethod::Clockwise, std::nanf(""), "...."},
    };
    // Image and Box must agree, so both go through the same cases.
    for (Fillable* graphic : std::initializer_list<Fillable*>{&image, &Put<Box>({{600, 100}, {1000, 500}})})
        for (const auto& [method, amount, lit] : cases) {
            graphic->fillMethod = method;
            graphic->SetFillAmount(amount);
            const Picture shot = Shoot();
            std::string seen;
            for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)})
                seen += Probe(shot, graphic->Frame().ScreenRect().Center() + corner * 100.f).r > 0.5f ? 'X' : '.';
            EXPECT_EQ(seen, lit) << int(method) << " at " << amount;
        }
}

TEST_F(PaintTest, MasksNestAndClipWhatIsTurned) {
    GameObject& outer = Put<Box>(square, blue).Object();
    outer.Add<Mask>();
    // On the screen this is 300 to 700 by 0 to 400. Cut with the outer square, it leaves 300 to
    // 500 by 100 to 400, the only part where red may show.
    GameObject& inner = Put<Graphic>({{200, -100}, {600, 300}}, white, &outer).Object();
    inner.Add<Mask>();
    // Large enough to cover the inner mask even when turned; the clipping edges stay upright.
    Put<Box>({{-300, -300}, {700, 700}}, red, &inner).Pose().SetLocalEuler({0, 0, 40});
    Expect({{{300, 100}, red},
            {{499, 399}, red},
            {{299, 200}, blue},
            {{400, 400}, blue},
            {{500, 200}, black},
            {{400, 99}, black}});
    // Without the outer mask the inner one alone clips, and its part outside the square appears.
    outer.Get<Mask>().SetEnabled(false);
    Expect({{{600, 50}, red}});
}

TEST_F(PaintTest, ImagesFitCropAndTintInAndOutOfTheAtlas) {
    // The same expectations for a small and a large texture, whichever way they are stored.
    for (const Vec2i& size : {Vec2i(128, 64), Vec2i(1024, 512)}) {
        Image& image = Put<Image>(square);
        image.SetTexture(Quarters(size));
        // Twice as wide as high, the picture takes 400x200 in the middle of the square and leaves
        // bands above and below.
        Expect({{{102, 397}, red}, {{497, 202}, white}, {{200, 250}, blue}, {{200, 410}, black}});
        image.fit = Image::Fit::Cover;
        image.radius = 100;
        Expect({{{400, 490}, green}, {{200, 250}, blue}, {{490, 490}, black}, {{510, 400}, black}});
        image.uv = {{0.5f, 0.5f}, {1, 1}};
        image.saturation = 0;
        image.SetColor(red);
        // The upper right quarter is green; without saturation it becomes a grey of 0.587, green's
        // share of brightness, which the red tint then multiplies.
        Expect({{{200, 200}, {0.587f, 0, 0}}});
        image.GetTexture()->SetPixels(Picture(size, white));
        Expect({{{200, 200}, red}});
        // Otherwise this image would show through where the next one must leave black.
        image.SetActive(false);
    }
}

TEST_F(PaintTest, AnImageShowsWhatACameraDrawsInTheSameFrame) {
    Camera& camera = GameObject::Create("Studio").Add<Camera>();
    camera.target = Texture::RenderTarget({400, 400});
    camera.backdrop = Quarters({64, 64});
    Put<Box>({{0, 0}, {1080, 1920}}, blue);
    Put<Image>(square).SetTexture(camera.target);
    Expect({{{200, 400}, red}, {{400, 200}, white}, {{600, 400}, blue}});

    camera.backdrop = nullptr;
    camera.background = red.WithAlpha(0.5f);
    // The target keeps the background's alpha, so the image lets half of the blue box through.
    Expect({{{400, 200}, {0.5f, 0, 0.5f}}});
}

TEST_F(PaintTest, BatchingKeepsTheOrderAndSkipsWhatIsCovered) {
    const auto addRow = [&](float y) {
        Put<Box>({{0, y}, {800, y + 150}}, blue).radius = 20;
        Put<Image>({{0, y}, {150, y + 150}}).SetTexture(Quarters({32, 32}));
        Write("Row", {{400, y}, {800, y + 150}}, white);
        Put<Box>({{100, y + 20}, {300, y + 70}}, red).radius = 20;
    };
    addRow(0);
    Shoot();
    const int callsForOne = renderer.LastCounts().drawCalls;
    // Ten more rows that do not overlap one another must cost no further draw calls, though kinds
    // alternate within a row.
    for (float y = 160; y < 1700; y += 160)
        addRow(y);
    Expect({{{90, 840}, white}, {{130, 840}, red}, {{350, 840}, blue}});
    EXPECT_EQ(renderer.LastCounts().drawCalls, callsForOne);

    Box& cover = GameObject::Create("Top").Add<Canvas>(200).Object().Add<Box>();
    cover.SetColor(green);
    Expect({{{130, 840}, green}});
    // An opaque cover over the whole screen leaves just its own two triangles.
    EXPECT_EQ(renderer.LastCounts().triangles, 2);
    cover.FadeAlpha(0, 1);
    // With the frame of the picture this makes 30, half of the one-second fade, so green and red
    // mix equally.
    RunFrames(29);
    Expect({{{130, 840}, {0.5f, 0.5f, 0}}});
    cover.SetActive(false);
    EXPECT_EQ(cover.Alpha(), 0) << "a fade is not left half done";
}

TEST_F(PaintTest, WhatScrollsKeepsItsPixels) {
    GameObject& view = Put<Graphic>(square).Object();
    view.Add<Mask>();
    GameObject& content = view.AddChild("Content");
    RectTransform::Of(content);
    Put<Box>({{20.3f, 100.6f}, {380, 201.3f}}, blue, &content).radius = 30;
    Write("Steady", {{20, 101.2f}, {380, 200}}, white, {.outlineWidth = 3, .outlineColor = red}, &content);
    const Picture before = Shoot();
    // All three shifts must look like a move by exactly 20, so edges and letters do not shimmer
    // while scrolling.
    for (const float shift : {19.3f, 20.f, 20.8f}) {
        RectTransform::Of(content).SetAnchoredPosition({0, shift});
        const Picture after = Shoot();
        int changed = 0, letters = 0, outline = 0;
        for (float y = 190; y < 320; y += 2)
            for (float x = 100; x < 500; x += 2) {
                const Color color = Probe(after, {x, y + 21});
                changed += !testing::Value(color, IsColor(Probe(before, {x, y + 1})));
                letters += color == white;
                outline += color == red;
            }
        EXPECT_EQ(changed, 0) << shift;
        // Makes sure the probes met letters and their outline, not just plain blue.
        EXPECT_GT(std::min(letters, outline), 50);
    }
}

TEST_F(PaintTest, TextOutlastsAnOverflowingAtlas) {
    Write("Kept", square, white);
    const Picture before = Shoot();
    Text& churn = Write("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {{0, 600}, {1080, 1920}}, white);
    // Sixty sizes of 26 large letters crowd the atlas; afterwards the first text must match byte
    // for byte.
    for (float size = 200; size < 260; ++size) {
        churn.SetFontSize(size);
        Shoot();
    }
    churn.SetActive(false);
    EXPECT_TRUE(std::ranges::equal(Shoot().Bytes(), before.Bytes()));
}

TEST_F(PaintTest, AShineSweepsWithinItsBox) {
    Box& box = Put<Box>({{100, 100}, {700, 200}}, blue);
    Shine& shine = box.Object().Add<Shine>();
    shine.duration = shine.pause = 1;
    shine.Play();
    RunFrames(29);
    const Color lit{0.55f, 0.55f, 1};
    Expect({{{400, 150}, lit}, {{150, 150}, blue}, {{420, 205}, black}});
    RunSeconds(1);
    EXPECT_FALSE(shine.IsPlaying());

    shine.loop = true;
    shine.Play();
    // One sweep and its pause take 120 frames, so frame 150 is again the middle of a sweep.
    RunFrames(149);
    Expect({{{400, 150}, lit}});
    shine.Stop();
    Expect({{{400, 150}, blue}});
}

TEST_F(PaintTest, ShowsEveryLanguage) {
    Put<Box>({{0, 0}, {1080, 1920}}, paper);
    std::vector<Rect> lines;
    for (const char* sample : support::languageSamples) {
        // A sample takes 99 units: 50 for the body font, 40 for the title font, the rest as a gap.
        const float top = 1900 - 99 * float(lines.size());
        lines.push_back({{48, top - 50}, {1032, top}});
        Write(sample, lines.back(), ink, {.alignment = anchor::left});
        Write(sample, {{48, top - 90}, {1032, top - 50}}, teal.Darker(0.25f),
              {.font = Font::Title, .size = 32, .alignment = anchor::left});
    }
    const Picture shot = Shoot("engine/languages");
    for (const Rect& line : lines) {
        int inked = 0;
        // Counts dark points along the middle of the body line. Ink has little red and paper
        // nearly full red, so 0.5 tells them apart.
        for (float x = line.min.x; x < line.max.x; x += 2)
            inked += Probe(shot, {x, line.Center().y}).r < 0.5f;
        EXPECT_GT(inked, 30);
    }
}

} // namespace
} // namespace engine
