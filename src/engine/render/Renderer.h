// The scene's service that draws its cameras and screen passes into the window, when there is one.
#pragma once

#include "engine/render/Picture.h"
#include "engine/render/ScreenPass.h"

#include <vector>

namespace engine {

class Renderer : public Tracked {
public:
    static Renderer& Current();
    Renderer();

    /// It stays until it is destroyed. Of two with one order, the later draws later.
    void AddPass(ScreenPass& pass);

    /// Whether every frame is drawn. Drawing on demand works either way.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    /// Both draw the scene as the last frame left it, and throw when there is no window.
    void DrawFrame();
    Picture Screenshot();
    /// Of the frame that was drawn last.
    const gpu::Counts& LastCounts() const { return _counts; }

private:
    struct Layer {
        int order;
        size_t sequence;
        ScreenPass* pass;
    };

    void Draw();

    std::vector<Ref<ScreenPass>> _passes;
    std::vector<Layer> _layers;
    gpu::Counts _counts;
    bool _drawing = true;
};

} // namespace engine
