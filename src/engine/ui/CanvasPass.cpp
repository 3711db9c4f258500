/*
 * Turns a canvas's element tree into a flat list of visible graphics, then into batched quads.
 * Prepare walks the tree, handing placement, alpha and clip down by value, so that siblings do not
 * affect each other, and then lets the collected graphics paint; Draw submits the batch. The
 * shaders and atlases are shared by the scene's canvases.
 */
#include "engine/ui/CanvasPass.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// What all canvases paint with.
struct PaintSupplies final : Tracked {
    static PaintSupplies& Get() { return Scene::Current().Service<PaintSupplies>(); }

    /// Every pass is prepared before any is drawn, so tiles may be dropped only ahead of the first.
    void BeginPreparing() {
        // The first pass to prepare after a draw lowers the flag and trims. Those that follow
        // return here, which keeps the tiles that earlier passes have already painted with.
        if (!std::exchange(drawn, false)) return;
        glyphs.Trim();
        pictures.Trim();
    }

    PaintShaders shaders;
    GlyphAtlas glyphs;
    PictureAtlas pictures;
    bool drawn = false;
};

template <class T>
const T* Live(const GameObject& object) {
    const T* component = object.TryGet<T>();
    return component && component->IsLive() ? component : nullptr;
}

Rect OnPixels(const Rect& rect) {
    return {RoundToPixel(rect.min), RoundToPixel(rect.max)};
}

/// False for what has been scaled to nothing, or to not-a-number.
bool HasArea(const Affine& toPixels) {
    return std::abs(glm::determinant(glm::mat2(toPixels[0], toPixels[1]))) > 1e-8f;
}

Placement PlaceChild(const RectTransform& child, const Placement& parent, bool inMask) {
    Affine toParent = child.LocalToParent(parent.rect);
    if (inMask && parent.atRest) {
        // What scrolls moves by whole pixels, or its parts would each reach the next pixel at a moment of their own.
        const Vec2 scale(parent.toPixels[0].x, parent.toPixels[1].y);
        const Vec2 shift = child.AnchoredPosition() * scale;
        // The rounding is done in pixels and its difference turned back into parent units. At a
        // scale of 1.5, a position of 3.2 is 4.8 pixels, becomes 5, and adds about 0.13 units. A
        // parent at rest is not rotated, so the matrix diagonal is its scale, and Visit has
        // already turned away a scale of zero.
        toParent[2] += (RoundToPixel(shift) - shift) / scale;
    }
    Placement placement = parent;
    placement.toPixels = Combine(parent.toPixels, toParent);
    placement.rect = child.LocalRect();
    // Once an element is rotated or scaled, everything below it counts as not at rest.
    placement.atRest = parent.atRest && toParent[0] == Vec2(1, 0) && toParent[1] == Vec2(0, 1);
    return placement;
}

} // namespace

int CanvasPass::Order() const {
    return _canvas.Order();
}

bool CanvasPass::Prepare(const gpu::Area& area) {
    PaintSupplies& supplies = PaintSupplies::Get();
    supplies.BeginPreparing();
    _screen = {Vec2(0), area.size};
    _items.clear();
    _hidesScreen = false;

    // Pixels of the drawn area for a canvas unit. The area may differ from the screen: at half the
    // screen's size, a canvas scale of 2 becomes 1.
    const Vec2 scale = _screen.Size() / Screen::Size() * _canvas.Scale();
    const RectTransform& root = RectTransform::Of(_canvas.Object());
    Visit(root, {Affine(Vec2(scale.x, 0), Vec2(0, scale.y), _screen.Center()), root.LocalRect(), _screen});

    // Painting waits until the whole tree has been walked, because a later graphic may still
    // discard the items collected before it.
    _batcher.Clear();
    Painter painter(_batcher, supplies.glyphs, supplies.pictures, scale);
    for (const Item& item : _items) {
        painter.Begin(item.placement);
        Guarded([&] { item.graphic->Paint(painter); });
    }
    return _hidesScreen;
}

void CanvasPass::Draw(const gpu::Area& area) {
    PaintSupplies& supplies = PaintSupplies::Get();
    supplies.drawn = true;
    _batcher.Draw(supplies.shaders, area.size);
}

void CanvasPass::Visit(const RectTransform& element, Placement placement) {
    const GameObject& object = element.Object();
    if (const auto* group = Live<GroupAlpha>(object)) placement.alpha *= Clamp01(group->alpha);
    // Alpha multiplies downwards, so at zero nothing below could show and the whole branch is
    // skipped.
    if (placement.alpha == 0 || !HasArea(placement.toPixels)) return;

    for (const Ref<Graphic>& graphic : element.Graphics())
        if (graphic && graphic->IsLive()) Add(*graphic, placement);

    const bool masks = Live<Mask>(object);
    // The clip narrows after the element's own graphics were added, so a mask cuts its children
    // and not the graphics beside it.
    if (masks) placement.clip = placement.clip.Intersection(OnPixels(placement.Bounds(placement.rect)));
    if (placement.clip.IsEmpty()) return;
    for (const GameObject& child : object.Children())
        if (const auto* childElement = child.IsActive() ? child.TryGet<RectTransform>() : nullptr)
            Visit(*childElement, PlaceChild(*childElement, placement, masks));
}

void CanvasPass::Add(Graphic& graphic, Placement placement) {
    placement.alpha *= graphic.Alpha();
    if (placement.alpha == 0) return;

    const auto spansScreen = [&](const Rect& rect) {
        return !rect.IsEmpty() && OnPixels(placement.Bounds(rect)).Intersection(placement.clip) == _screen;
    };
    // To hide all that is beneath it, a graphic must be unfaded, neither rotated nor scaled, and
    // opaque over the whole screen after clipping. Testing the frame first spares smaller graphics
    // the call to OpaquePart.
    if (placement.alpha == 1 && placement.atRest && spansScreen(placement.rect) &&
        spansScreen(graphic.OpaquePart(placement.rect))) {
        // What was collected so far lies beneath this graphic and need not be painted. Prepare
        // passes the flag on as its result.
        _items.clear();
        _hidesScreen = true;
    }
    _items.push_back({&graphic, placement});
}

} // namespace engine
