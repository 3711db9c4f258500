/*
 * Checks how passes stack up on the screen and how windows of odd shapes carve a phone-shaped area
 * out of themselves. A Sheet adds itself to the current renderer when built, reports through
 * Prepare whether it is opaque, and draws one textured quad. Pictures read back from the renderer
 * then show what was blended or spared. The window cases change the static Screen, so they put its
 * size back at the end.
 */
#include "engine/gpu/Geometry.h"
#include "engine/gpu/Program.h"
#include "engine/render/Texture.h"
#include "tests/support/RenderTest.h"

namespace engine {
namespace {

using support::IsColor;
using support::Probe;

/// Stretches a texture over the screen.
class Sheet : public ScreenPass {
public:
    Sheet(int order, Picture picture) : texture(Texture::FromPicture(std::move(picture))), _order(order) {
        Renderer::Current().AddPass(*this);
    }

    int Order() const override { return _order; }
    // An opaque sheet hides what lies below it, so the renderer can leave out passes of a lower
    // order.
    bool Prepare(const gpu::Area&) override { return texture->IsOpaque(); }
    void Draw(const gpu::Area&) override {
        // The corners run from 0 to 1 and double as texture coordinates; the vertex shader
        // stretches them to -1 to 1.
        const std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        _quad.SetVertices(std::as_bytes(std::span(corners)), {{{.components = 2}}}, gpu::Geometry::Usage::EachFrame);
        _quad.SetQuadIndices(1);
        if (!_program.Use()) return;
        texture->Bind(_program.Unit("picture"));
        _quad.DrawQuads(0, 1);
    }

    TexturePtr texture;

private:
    int _order;
    gpu::Geometry _quad;
    gpu::Program _program{"sheet",
                          "layout(location = 0) in vec2 corner; out vec2 uv;"
                          "void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0, 1); }",
                          "uniform sampler2D picture; in vec2 uv; out vec4 color;"
                          "void main() { color = texture(picture, uv); }"};
};

using Passes = support::RenderTest;

TEST_F(Passes, BlendInTheirOrderAndAnOpaqueOneSparesThoseBelow) {
    Picture halves({1, 2});
    halves.Set(0, 0, {1, 0, 0, 0.5f});
    // Sheets are added in the order 30, 10, 20, so the picture comes out right only if Order()
    // decides.
    const Sheet top(30, halves), bottom(10, Picture({1, 1}, {0, 1, 0, 1}));
    auto middle = std::make_unique<Sheet>(20, Picture({1, 1}, {0, 0, 1, 1}));

    const Picture shot = Shoot();
    EXPECT_THAT(Probe(shot, {540, 1800}), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(Probe(shot, {540, 100}), IsColor({0, 0, 1}));
    // Top and middle draw two triangles each; the opaque middle spares the bottom one.
    EXPECT_EQ(renderer.LastCounts().drawCalls, 2);
    EXPECT_EQ(renderer.LastCounts().triangles, 4);

    middle.reset();
    EXPECT_THAT(Probe(Shoot(), {540, 100}), IsColor({0, 1, 0}));
}

TEST_F(Passes, AShaderThatDoesNotCompileIsReportedOnce) {
    gpu::Program broken("broken", "void main() { nonsense; }", "void main() {}");
    EXPECT_FALSE(broken.Use());
    EXPECT_FALSE(broken.Use());
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(testing::HasSubstr("nonsense")));
}

using Windows = support::SceneTest;

TEST_F(Windows, TheScreenKeepsAPhonesProportionsAndWhatIsDrawnOutlivesEachWindow) {
    struct Case {
        Vec2i window;
        gpu::Area area;
        float screenHeight;
    };
    const Sheet sheet(0, Picture({1, 1}, {0, 1, 0, 1}));
    RunFrames(); // with no window at all
    // The area stays between 9:16 and 9:21 and is centred: 300x160 leaves 160 * 9 / 16 = 90
    // across, from (300 - 90) / 2 = 105. The screen is 1080 wide, so 90x210 makes it 1080 * 210 /
    // 90 = 2520 high.
    for (const Case& c : {Case{{90, 180}, {{0, 0}, {90, 180}}, 2160}, Case{{300, 160}, {{105, 0}, {90, 160}}, 1920},
                          Case{{90, 310}, {{0, 50}, {90, 210}}, 2520}}) {
        const Window window({.size = c.window, .offscreen = true});
        EXPECT_EQ(window.ScreenArea(), c.area);
        EXPECT_EQ(Screen::Size(), Vec2(1080, c.screenHeight));
        // Window points count down from the top, screen points up from the bottom.
        EXPECT_EQ(window.ToScreen(c.area.origin), Vec2(0, c.screenHeight));
        EXPECT_THAT(Probe(Renderer::Current().Screenshot(), {1, 1}), IsColor({0, 1, 0}));
    }
    Screen::Describe({1080, 1920}, 0);
}

TEST_F(Windows, AMissingDisplayIsOneSentence) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT([] { Window({}); }, testing::ThrowsMessage<WindowError>(testing::HasSubstr("no display")));
    EXPECT_EQ(Window::Current(), nullptr);
}

} // namespace
} // namespace engine
