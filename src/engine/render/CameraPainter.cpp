/*
 * Paints a camera's background, backdrop and drawables, in that order, into whichever target has
 * been begun. The list is cleared and filled anew for each camera.
 */
#include "engine/render/CameraPainter.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CameraPainter::Covers(const Camera& camera) {
    return camera.background || (camera.backdrop && camera.backdrop->IsOpaque());
}

void CameraPainter::PaintWindow(const Camera& camera, const gpu::Area& area, bool multisampled) {
    // Must be finished before the window is begun; the result is then laid over it, blended unless
    // the camera covers all.
    if (multisampled) PaintSurface(camera, _samples, area.size, true, true);
    gpu::Surface::BeginWindow(area);
    if (!multisampled) return Paint(camera);
    _samples.Result().Bind(ScreenQuad::unit);
    _quad.Draw(!Covers(camera));
}

void CameraPainter::PaintSurface(const Camera& camera, gpu::Surface& surface, Vec2i size, bool multisampled,
                                 bool fresh) {
    surface.Begin(size, multisampled);
    // Otherwise the last picture in the surface would show through where this camera draws
    // nothing.
    if (fresh && !Covers(camera)) gpu::Device::ClearColor(colors::clear);
    Paint(camera);
    surface.End();
}

void CameraPainter::Paint(const Camera& camera) {
    if (camera.background) gpu::Device::ClearColor(*camera.background);
    gpu::Device::ClearDepth();
    if (camera.backdrop) PaintBackdrop(*camera.backdrop, camera.ViewSize());

    const View view(camera);
    _list.Clear();
    const GameObject* stage = camera.stage.Get();
    for (Drawable* drawable : _drawables.All())
        if (camera.layers.Contains(drawable->Object().GetLayer()) && (!stage || drawable->Object().IsWithin(*stage)))
            drawable->Submit(view, _list);
    _list.Draw(view);
}

void CameraPainter::PaintBackdrop(Texture& backdrop, Vec2 viewSize) {
    // For a view of 1600 by 900 and a picture of 800 by 800 this is (2, 1.125), scaled to (1,
    // 0.5625): the full width and a part of the height.
    const Vec2 part = viewSize / Vec2(glm::max(backdrop.Size(), 1));
    backdrop.Bind(ScreenQuad::unit);
    _quad.Draw(!backdrop.IsOpaque(), part / std::max(part.x, part.y));
}

} // namespace engine
