// Draws what a camera sees, into the window or into a surface.
#pragma once

#include "engine/gpu/Surface.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class CameraPainter {
public:
    /// Whether it hides everything that was drawn before it.
    static bool Covers(const Camera& camera);

    explicit CameraPainter(DrawableSet& drawables) : _drawables(drawables) {}

    void PaintWindow(const Camera& camera, const gpu::Area& area, bool multisampled);
    /// `fresh` when nothing that the surface holds is to stay.
    void PaintSurface(const Camera& camera, gpu::Surface& surface, Vec2i size, bool multisampled, bool fresh);

private:
    void Paint(const Camera& camera);
    void PaintBackdrop(Texture& backdrop, Vec2 viewSize);

    DrawableSet& _drawables;
    DrawList _list;
    ScreenQuad _quad;
    gpu::Surface _samples; // stands in for the window, which has one sample a pixel
};

} // namespace engine
