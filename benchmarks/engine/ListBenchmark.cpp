/*
 * Builds a scrolling list of picture cards and measures it in two ways: moving from end to end,
 * and standing still. Both benchmarks make the same screen, whose constructor already runs one
 * frame, so building and first layout stay outside their loops. The moving one reports frames per
 * second and the highest draw call count; the still one reports how far the layout and text
 * shaping counters have moved, which should be not at all.
 */
#include "benchmarks/support/Target.h"
#include "engine/core/Scene.h"
#include "engine/gpu/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/text/ShapedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace {

using namespace engine;

constexpr int rowCount = 200;

// Makes a new texture at each call, so no two rows share a picture.
TexturePtr Orb(int row) {
    constexpr int side = 256;
    // Adding 1 keeps row 0 from getting the colour 0. The largest product, for row 199, still fits
    // in 32 bits.
    const Color tint = Color::Hex(uint32_t(row + 1) * 0x9E3779u);
    Picture picture({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // How far the pixel lies inside the circle, in pixels. The centre gives 128, which
            // clamps to full opacity; the corner gives about -53, which clamps to 0; 127.5 from
            // the centre gives 0.5, so the rim is softened over one pixel.
            const float depth = side / 2.f - glm::distance(Vec2(x, y), Vec2(side / 2.f));
            // The darkening runs from 0 in row 0 to just under a half in row 255.
            picture.Set(x, y, tint.Darker(float(y) / side / 2).WithAlpha(Clamp01(depth)));
        }
    return Texture::FromPicture(std::move(picture));
}

void AddLabel(GameObject& parent, std::string text, Font font, float size) {
    Text& label = parent.AddChild("Label").Add<Text>();
    label.SetStyle({.font = font, .size = size, .alignment = anchor::left});
    label.SetColor(Color::Hex(0x2B2D42));
    label.SetText(std::move(text));
}

void AddRow(GameObject& list, int index) {
    GameObject& row = list.AddChild("Row");
    Box& card = row.Add<Box>();
    card.radius = 36;
    card.shadow = {colors::black.WithAlpha(0.12f), {0, -6}, 14};
    row.Add<StackLayout>(Stack{.direction = Direction::Right, .spacing = 24, .padding = Insets::All(24)});

    GameObject& picture = row.AddChild("Picture");
    picture.Add<Image>().SetTexture(Orb(index));
    picture.Add<LayoutElement>(Sizing{.width = 120, .height = 120});

    GameObject& texts = row.AddChild("Texts");
    texts.Add<StackLayout>(Stack{.alignment = anchor::left});
    // The picture has a fixed width; the texts grow into what is left of the row.
    texts.Add<LayoutElement>(Sizing{.grow = 1});
    AddLabel(texts, fmt::format("Wandering creature {}", index + 1), Font::Bold, 42);
    AddLabel(texts, fmt::format("Caught {} days ago by the old fountain", index + 2), Font::Body, 34);
}

// Holds the scene, the window and the list for one benchmark. The members are made before the
// constructor's body runs, so the body can already create objects and draw a frame.
struct ListScreen {
    ListScreen() {
        GameObject& canvas = GameObject::Create("Canvas").Add<Canvas>().Object();
        canvas.Add<Box>().SetColor(Color::Hex(0xFBF7EF));
        GameObject& view = canvas.AddChild("View");
        RectTransform::Of(view);
        view.Add<Mask>();
        GameObject& list = view.AddChild("List");
        // Anchored to both top corners, the list takes the view's width. Its pivot is at the top
        // and its height comes from the fitter, so it extends downwards as rows are added.
        RectTransform::Of(list).SetAnchors(anchor::topLeft, anchor::topRight);
        RectTransform::Of(list).SetPivot(anchor::top);
        list.Add<StackLayout>(Stack{.spacing = 24, .padding = Insets::All(48)});
        list.Add<Fitter>(Fitting{.height = true});
        for (int row = 0; row < rowCount; ++row)
            AddRow(list, row);
        scroll = view.Add<ScrollView>();
        scroll->content = RectTransform::Of(list);
        RunFrame();
    }

    // Finishes the graphics work as well, so a loop over this cannot run ahead of the drawing.
    void RunFrame() {
        scene.Tick();
        gpu::Device::Finish();
    }

    Scene scene;
    Window window{{.size = Vec2i(540, 960), .offscreen = true}};
    Ref<ScrollView> scroll;
};

/// From top to bottom, so every row's picture and glyphs are met for the first time on the way.
void ScrollList(benchmark::State& state) {
    ListScreen screen;
    int frame = 0, mostCalls = 0;
    const bench::Stopwatch stopwatch;
    for ([[maybe_unused]] auto iteration : state) {
        // The position goes from 1 at the top to 0 at the bottom. The frame number is raised
        // first, so 900 iterations run from 1 - 1/900 to exactly 0.
        screen.scroll->SetNormalizedPosition({0, 1 - float(++frame) / float(state.max_iterations)});
        screen.RunFrame();
        mostCalls = std::max(mostCalls, Renderer::Current().LastCounts().drawCalls);
    }
    const std::string device = gpu::Device::IsSoftware() ? "in software" : "on " + gpu::Device::Name();
    // Turns the mean time of a frame into a rate: 12.5 ms each would be 80 frames a second. The
    // mean hides single slow frames.
    bench::AtLeast(fmt::format("A list of 200 rows scrolling at 540 x 960, {}", device),
                   1000 / stopwatch.MillisecondsEach(state), 60, "frames/s");
    bench::AtMost("Draw calls for that list", mostCalls, 20, "calls");
}
BENCHMARK(ScrollList)->Iterations(900)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void ShowUnchangedList(benchmark::State& state) {
    ListScreen screen;
    // Both counters are read after the screen has had its first frame, so only work done by the
    // repeated frames shows in the differences. With a target of 0, a single element or text
    // handled again is a miss.
    const uint64_t arranged = LayoutPass::ArrangedCount();
    const int64_t shaped = ShapedText::ShapingCount();
    for ([[maybe_unused]] auto iteration : state)
        screen.RunFrame();
    bench::AtMost("Layout of an unchanged screen", double(LayoutPass::ArrangedCount() - arranged), 0, "elements");
    bench::AtMost("Shaping of an unchanged screen", double(ShapedText::ShapingCount() - shaped), 0, "texts");
}
BENCHMARK(ShowUnchangedList)->Iterations(120)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
