#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/gpu/Surface.h"
#include "engine/render/Window.h"

#include <algorithm>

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

Renderer::Renderer() {
    Scene::Current().Join(Phase::Devices, [] {
        if (Window* window = Window::Current()) window->Measure();
    });
    Scene::Current().Join(Phase::Draw, Bind(this, [this] {
                              if (_drawing && Window::Current() && !Window::Current()->IsMinimised()) DrawFrame();
                          }));
}

void Renderer::AddPass(ScreenPass& pass) {
    std::erase(_passes, nullptr);
    _passes.emplace_back(pass);
}

void Renderer::DrawFrame() {
    Draw();
    RequireWindow().Present();
}

Picture Renderer::Screenshot() {
    Draw();
    const gpu::Area& area = RequireWindow().ScreenArea();
    Picture shot(area.size);
    gpu::Surface::ReadWindow(area, shot.Bytes());
    shot.FlipRows();
    for (size_t alpha = 3; alpha < shot.Bytes().size(); alpha += 4)
        shot.Bytes()[alpha] = 255;
    return shot;
}

void Renderer::Draw() {
    const Window& window = RequireWindow();
    gpu::Device::counts = {};
    _layers.clear();
    for (const Ref<ScreenPass>& pass : _passes)
        if (pass) _layers.push_back({pass->Order(), _layers.size(), pass.Get()});
    std::ranges::sort(_layers, {}, [](const Layer& layer) { return std::pair(layer.order, layer.sequence); });
    size_t first = _layers.size();
    while (first > 0 && !_layers[--first].pass->Prepare(window.ScreenArea())) {
    }

    gpu::Surface::BeginWindow({.size = window.Size()});
    gpu::Device::ClearColor(colors::black);
    for (const Layer& layer : std::span(_layers).subspan(first)) {
        gpu::Surface::BeginWindow(window.ScreenArea());
        gpu::Device::Apply({});
        layer.pass->Draw(window.ScreenArea());
    }
    _counts = gpu::Device::counts;
}

} // namespace engine
