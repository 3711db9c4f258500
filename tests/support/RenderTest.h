// The base of tests that look at pixels: a scene in an offscreen window, drawn only when a shot is taken.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "tests/support/SceneTest.h"

#include <fmt/format.h>

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

} // namespace engine

namespace support {

MATCHER_P2(IsColorNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    const engine::Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance;
}

inline auto IsColor(engine::Color expected, float tolerance = 0.02f) {
    return IsColorNear(expected, tolerance);
}

/// The pixel of a shot that shows a screen point.
inline engine::Color Probe(const engine::Picture& shot, engine::Vec2 screenPoint) {
    const engine::Vec2i pixel(screenPoint / engine::Screen::Size() * engine::Vec2(shot.Size()));
    return shot.At(pixel.x, shot.Size().y - 1 - pixel.y);
}

class RenderTest : public SceneTest {
protected:
    explicit RenderTest(engine::Vec2i size = {540, 960}) : window({.size = size, .offscreen = true}) {
        renderer.SetDrawing(false);
    }

    /// Runs one frame, and draws it.
    engine::Picture Shoot() {
        RunFrames();
        return renderer.Screenshot();
    }

    /// Also saves it, for people to look at: "engine/meadow" is build/shots/engine/meadow.png.
    engine::Picture Shoot(std::string_view labelAndName) {
        engine::Picture shot = Shoot();
        EXPECT_TRUE(shot.SavePng(fmt::format("build/shots/{}.png", labelAndName)));
        return shot;
    }

    engine::Window window;
    engine::Renderer& renderer = engine::Renderer::Current();
};

} // namespace support
