// Draws one canvas: finds the graphics that show, in order, and has them paint.
#pragma once

#include "engine/paint/Painter.h"
#include "engine/render/ScreenPass.h"

namespace engine {

class Canvas;
class Graphic;

class CanvasPass final : public ScreenPass {
public:
    /// The canvas owns it.
    explicit CanvasPass(Canvas& canvas) : _canvas(canvas) {}

    int Order() const override;
    bool Prepare(const gpu::Area& area) override;
    void Draw(const gpu::Area& area) override;

private:
    struct Item {
        Graphic* graphic;
        Placement placement;
    };

    void Visit(const RectTransform& element, Placement placement);
    void Add(Graphic& graphic, Placement placement);

    Canvas& _canvas;
    Rect _screen; // in pixels
    std::vector<Item> _items;
    bool _hidesScreen = false;
    QuadBatcher _batcher;
};

} // namespace engine
