/*
 * Draws a frame from the scene's cameras and passes. Draw sorts them into turns for the screen and
 * turns for textures, paints the textures known to be shown, then the screen, and repeats the
 * screen if that brought up further textures. DrawFrame presents the result and may time it for
 * the governor, while Screenshot reads it back without presenting.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/gpu/Surface.h"
#include "engine/render/CameraPainter.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

Window& RequireWindow() {
    if (!Window::Current()) throw std::logic_error("nothing can be drawn while there is no window");
    return *Window::Current();
}

} // namespace

Renderer& Renderer::Current() {
    return Scene::Current().Service<Renderer>();
}

Renderer::Renderer() : _painter(std::make_unique<CameraPainter>(_drawables)) {
    Scene::Current().Join(Phase::Devices, [] {
        if (Window* window = Window::Current()) window->Measure();
    });
    Scene::Current().Join(Phase::Draw, Bind(this, [this] {
                              if (_drawing && Window::Current() && !Window::Current()->IsMinimised()) DrawFrame();
                          }));
}

// Defined here because the header only declares CameraPainter, and unique_ptr needs the whole type
// to delete it.
Renderer::~Renderer() = default;

void Renderer::AddPass(ScreenPass& pass) {
    // Drops the references to passes that have been destroyed, so the list does not grow as passes
    // come and go.
    std::erase(_passes, nullptr);
    _passes.emplace_back(pass);
}

void Renderer::DrawFrame() {
    Window& window = RequireWindow();
    // The governor has a say only in automatic mode on a software rasteriser; otherwise the
    // setting decides alone.
    const bool governed = antialiasing == Antialiasing::Automatic && gpu::Device::IsSoftware();
    const auto start = std::chrono::steady_clock::now();
    const bool drewCamera = Draw(governed ? _governor.CanAfford() : antialiasing != Antialiasing::Off);
    window.Present();
    // The time includes Present. Frames in which no camera drew on the screen are not recorded, as
    // they tell nothing of what sampling costs.
    if (governed && drewCamera)
        _governor.Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

Picture Renderer::Screenshot() {
    // Passes the governor by, so Automatic gives an antialiased picture even when the window goes
    // without.
    Draw(antialiasing != Antialiasing::Off);
    const gpu::Area& area = RequireWindow().ScreenArea();
    Picture shot(area.size);
    gpu::Surface::ReadWindow(area, shot.Bytes());
    // The window is read from the bottom row up, but a Picture starts at the top.
    shot.FlipRows();
    // Makes the shot opaque, whatever alpha the drawing left in the window.
    for (size_t alpha = 3; alpha < shot.Bytes().size(); alpha += 4)
        shot.Bytes()[alpha] = 255;
    return shot;
}

/// A target is taken to be shown if it was last time. When one turns up that was not, the screen is drawn again.
bool Renderer::Draw(bool multisampled) {
    const Window& window = RequireWindow();
    // Pixels to a unit of the screen's width: an area 1920 wide over a width of 960 gives 2.
    const float scale = float(window.ScreenArea().size.x) / Screen::Width();
    gpu::Device::counts = {};
    ListTurns();
    DrawTargets(scale);
    const bool drewCamera = DrawScreen(window, multisampled);
    if (DrawTargets(scale)) DrawScreen(window, multisampled);
    _counts = gpu::Device::counts;
    return drewCamera;
}

void Renderer::ListTurns() {
    _screenTurns.clear();
    _targetTurns.clear();
    // One count runs through cameras and then passes, so of two with the same order the camera
    // draws first and the pass lies over it.
    size_t sequence = 0;
    for (Camera* camera : _cameras) {
        if (!camera->target)
            _screenTurns.push_back({camera->order, sequence++, camera});
        else if (camera->target->IsRenderTarget())
            _targetTurns.push_back({camera->order, sequence++, camera});
    }
    for (const Ref<ScreenPass>& pass : _passes)
        if (pass) _screenTurns.push_back({pass->Order(), sequence++, nullptr, pass.Get()});
    for (std::vector<Turn>* turns : {&_screenTurns, &_targetTurns})
        std::ranges::sort(*turns, {}, [](const Turn& turn) { return std::pair(turn.order, turn.sequence); });
}

bool Renderer::DrawTargets(float scale) {
    const auto isShown = [](const Turn& turn) { return turn.camera->target->_shown; };
    bool drewAny = false;
    // The search starts afresh after each target, because erasing invalidates the iterators and
    // another target may have become shown.
    for (auto next = _targetTurns.begin();
         (next = std::ranges::find_if(_targetTurns, isShown)) != _targetTurns.end();) {
        Texture& target = *next->camera->target;
        const auto drawsIntoIt = [&](const Turn& turn) { return turn.camera->target.get() == &target; };
        // Adding a half rounds to the nearest pixel: a side of 101 at a scale of 1.5 becomes 152.
        // The clamp keeps at least one pixel.
        const Vec2i size = glm::clamp(Vec2i(Vec2(target.Size()) * scale + 0.5f), 1, gpu::Device::LargestTexture());
        // Cameras that share a target paint in their order, and the last argument marks the first
        // of them.
        for (auto turn = next; turn != _targetTurns.end(); ++turn)
            if (drawsIntoIt(*turn))
                _painter->PaintSurface(*turn->camera, *target._surface, size, antialiasing != Antialiasing::Off,
                                       turn == next);
        // Cleared so that the target is painted next frame only if something shows it again.
        target._shown = false;
        // With its turns gone, a target is painted at most once in a frame, even when Draw calls
        // this twice.
        std::erase_if(_targetTurns, drawsIntoIt);
        drewAny = true;
    }
    return drewAny;
}

bool Renderer::DrawScreen(const Window& window, bool multisampled) {
    const gpu::Area& area = window.ScreenArea();
    // Walks down from the topmost turn to the first that covers what is beneath. If the third of
    // four covers, first ends at 2 and the lower two are skipped. A pass is thus prepared before
    // it is drawn, and not at all when it is hidden.
    size_t first = _screenTurns.size();
    bool covered = false;
    while (first > 0 && !covered) {
        const Turn& turn = _screenTurns[--first];
        covered = turn.pass ? turn.pass->Prepare(area) : CameraPainter::Covers(*turn.camera);
    }

    gpu::Surface::BeginWindow({.size = window.Size()});
    // Even a covering turn fills no more than the area, so a window larger than that needs its
    // margins cleared.
    if (!covered || area.size != window.Size()) gpu::Device::ClearColor(colors::black);
    const auto shown = std::span(_screenTurns).subspan(first);
    for (const Turn& turn : shown) {
        if (turn.camera) {
            _painter->PaintWindow(*turn.camera, area, multisampled);
        } else {
            // A camera's painting may leave another area and other device state behind, so each
            // pass starts from a known one.
            gpu::Surface::BeginWindow(area);
            gpu::Device::Apply({});
            turn.pass->Draw(area);
        }
    }
    // A camera hidden beneath a covering turn does not count.
    return std::ranges::any_of(shown, &Turn::camera);
}

} // namespace engine
