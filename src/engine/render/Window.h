// The window that shows the phone's screen, with the OpenGL ES 3 context that draws into it.
#pragma once

#include "engine/gpu/Device.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

/// Its text is one sentence for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    /// With none, 540 x 960 offscreen, and otherwise the largest 9:16 that sits well on the display.
    std::optional<Vec2i> size;
    /// Draws the same, but shows nothing and needs no display.
    bool offscreen = false;
};

/// There is one at a time. Everything but drawing works without it.
class Window {
public:
    /// The largest centred part of `size` whose proportions lie between 9:16 and 9:21.
    static gpu::Area Letterbox(Vec2i size);
    /// Null when there is none.
    static Window* Current();

    /// Throws WindowError when there is no display, or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// Takes note of a new size, and describes the Screen to match.
    void Measure();
    /// In the framebuffer's pixels: all of the window, and the part that shows the screen.
    Vec2i Size() const { return _size; }
    const gpu::Area& ScreenArea() const { return _screenArea; }
    /// The screen point under a point of the window, as the system reports the mouse.
    Vec2 ToScreen(Vec2 windowPoint) const;

    bool IsMinimised() const;
    /// Shows what has been drawn.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> _native;
    Vec2i _size{1};
    gpu::Area _screenArea;
    float _pixelsPerPoint = 1;
};

} // namespace engine
