// The scene's service that draws its cameras and screen passes into the window, when there is one.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/render/SamplingGovernor.h"
#include "engine/render/ScreenPass.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class CameraPainter;
class Window;

enum class Antialiasing {
    Automatic, ///< on, except in the window while a software rasteriser is too slow for it; screenshots have it
    Off,
    On,
};

class Renderer : public Tracked {
public:
    static Renderer& Current();
    Renderer();
    ~Renderer() override;

    /// It stays until it is destroyed. Of two with one order, the later draws later.
    void AddPass(ScreenPass& pass);
    /// The live ones, in the order in which they were enabled.
    const std::vector<Camera*>& Cameras() const { return _cameras; }

    /// Whether every frame is drawn. Drawing on demand works either way.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    /// Both draw the scene as the last frame left it, and throw when there is no window.
    void DrawFrame();
    Picture Screenshot();
    /// Of the frame that was drawn last.
    const gpu::Counts& LastCounts() const { return _counts; }

    Antialiasing antialiasing = Antialiasing::Automatic;

private:
    friend class Camera;
    friend class Drawable;

    /// A camera or a pass, in its place among the others.
    struct Turn {
        int order;
        size_t sequence;
        Camera* camera;
        ScreenPass* pass;
    };

    /// Tells whether a camera drew on the screen.
    bool Draw(bool multisampled);
    void ListTurns();
    /// Those that are shown and not yet drawn in this frame; tells whether there were any.
    bool DrawTargets(float scale);
    bool DrawScreen(const Window& window, bool multisampled);

    DrawableSet _drawables;
    std::vector<Camera*> _cameras;
    std::vector<Ref<ScreenPass>> _passes;
    std::unique_ptr<CameraPainter> _painter;
    std::vector<Turn> _screenTurns, _targetTurns;
    SamplingGovernor _governor;
    gpu::Counts _counts;
    bool _drawing = true;
};

} // namespace engine
