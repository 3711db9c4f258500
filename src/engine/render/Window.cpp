/*
 * Opens the single SDL window with an OpenGL ES 3 context, or an offscreen one, and relates its
 * pixels to the phone's screen. Construction starts video, then makes the window, the context and
 * the device, and a failure at any step throws. Measure fits the screen's area into the window and
 * tells Screen its size; ToScreen relies on what it stored. Present ends a frame.
 */
#include "engine/render/Window.h"

#include "engine/render/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#define KORVELITH_CHECKS_LEAKS 1
#endif
#endif

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr float screenWidth = 1080;
/// Height over width.
constexpr double squattest = 16.0 / 9, tallest = 21.0 / 9;

Window* currentWindow = nullptr;

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Without this folder Wayland cannot work, and trying it prints a complaint of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // The override priority puts this above the hint set before and above the environment's
        // choice.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0"); // nobody would read the quit event
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The choice of driver matters during the start alone, so the hint does not linger for a
        // later one.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (started && (offscreen || HasDisplay())) return;

        // A constructor that throws gets no destructor call, so the subsystem is shut down here.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(offscreen ? fmt::format("Drawing without a display cannot start ({}).", SDL_GetError())
                                    : "There is no display to open a window on: start the game from a desktop.");
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    /// Finding none, SDL falls back on a driver that shows nothing.
    static bool HasDisplay() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != "offscreen" && driver != "dummy" && driver != "evdev";
    }
};

Vec2i DefaultSize(bool offscreen) {
    SDL_Rect usable{};
    if (offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) return {540, 960};
    // Takes nine tenths of the usable height in whole sixteenths, so the shape is exactly 9 to 16:
    // a height of 1040 gives 58, hence 522 by 928. The limits are 270 by 480 and 720 by 1280.
    const int sixteenth = std::clamp(usable.h * 9 / 10 / 16, 30, 80);
    return Vec2i(9, 16) * sixteenth;
}

// SDL reads these attributes when it creates the window and context, so they are set first.
// Returns null on failure, which Require turns into an error.
SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Vec2i size = options.size.value_or(DefaultSize(options.offscreen));
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

#ifdef KORVELITH_CHECKS_LEAKS
/// The graphics driver keeps some allocations for the life of the process, and its libraries are unloaded on the way
/// out. Pinned, they are still known by name at the leak check, which passes over what they hold.
void PinLoadedLibraries() {
    // RTLD_NOLOAD loads nothing new and just finds what is there, while RTLD_NODELETE keeps it
    // mapped from then on. The main program has an empty name and is passed over. Returning 0
    // continues the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void PinLoadedLibraries() {}
#endif

template <class T>
T* Require(T* made) {
    if (made) return made;
    PinLoadedLibraries(); // the driver may have been loaded and found wanting
    throw WindowError(
        fmt::format("The game needs OpenGL ES 3, which the graphics driver does not offer ({}).", SDL_GetError()));
}

} // namespace

#ifdef KORVELITH_CHECKS_LEAKS
// The leak checker calls this by name to learn which libraries' allocations to ignore.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:/dri/\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}
#endif

// The order of the members matters: each needs those above it, and they are destroyed from the
// bottom up, so the context goes before its window and video goes last.
struct Window::Native {
    explicit Native(const WindowOptions& options)
        : video(options.offscreen), window(Require(OpenWindow(options)), SDL_DestroyWindow),
          context(Require(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext), offscreen(options.offscreen) {}

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    gpu::Context device;
    bool offscreen;
};

// Centres the largest area whose proportion lies within the two limits. A window of 1600 by 900
// gets 506 by 900 with 547 at the left; one of 540 by 1400 gets 540 by 1260 with 70 below. At
// least one pixel remains each way, so that later divisions by the size hold.
gpu::Area Window::Letterbox(Vec2i size) {
    const Vec2i fitted(std::min(size.x, RoundToInt(size.y / squattest)),
                       std::min(size.y, RoundToInt(size.x * tallest)));
    return {(size - fitted) / 2, glm::max(fitted, 1)};
}

Window* Window::Current() {
    return currentWindow;
}

Window::Window(const WindowOptions& options) {
    if (currentWindow) throw std::logic_error("there is a window already");
    _native = std::make_unique<Native>(options);
    // By now the context exists, so the driver's libraries are loaded and can be found.
    PinLoadedLibraries();
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(_native->window.get(), 216, 384);
        // Asks the device, and so has to follow the creation of the context. A software rasteriser
        // does not wait for the display's refresh.
        SDL_GL_SetSwapInterval(gpu::Device::IsSoftware() ? 0 : 1);
    }
    Measure();
    // Comes last, so that a constructor that throws leaves no current window behind.
    currentWindow = this;
}

Window::~Window() {
    currentWindow = nullptr;
}

// SDL gives the window's size in points and the drawable's in pixels, which differ on dense
// displays.
void Window::Measure() {
    Vec2i points;
    SDL_GetWindowSize(_native->window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_native->window.get(), &_size.x, &_size.y);
    _pixelsPerPoint = float(_size.x) / float(std::max(points.x, 1));
    _screenArea = Letterbox(_size);

    const bool barsAtTheSides = _screenArea.size.x < _size.x;
    // With bars at the sides the exact limit is used, as the rounded area would be slightly off:
    // 900 / 506 would make the screen 1921 high instead of 1920.
    const double proportion = barsAtTheSides ? squattest : double(_screenArea.size.y) / _screenArea.size.x;
    Screen::Describe({screenWidth, RoundToInt(screenWidth * std::clamp(proportion, squattest, tallest))},
                     Screen::Dpi());
}

// Window points count down from the top and screen points up from the bottom. In a 1600 by 900
// window with one pixel per point, (800, 450) becomes (540, 960). Points on the bars fall outside
// the screen's range and are not clamped.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const Vec2 pixel(windowPoint.x * _pixelsPerPoint, float(_size.y) - windowPoint.y * _pixelsPerPoint);
    return (pixel - Vec2(_screenArea.origin)) / Vec2(_screenArea.size) * Screen::Size();
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_native->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    if (_native->offscreen)
        gpu::Device::Finish();
    else
        SDL_GL_SwapWindow(_native->window.get());
}

} // namespace engine
