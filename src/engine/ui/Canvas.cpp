/*
 * Keeps the enabled canvases in one list sorted by order and walks it backwards to find what lies
 * under a screen point. A canvas joins the list together with the pass that renders it, and gives
 * up both when it is disabled. The layout phase and a hit query both arrange the trees, so hits
 * are tested against current rectangles.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Scene.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"

namespace engine {
namespace {

/// Keeps the live canvases laid out, and lets the pointer find their elements.
class Canvases final : public Tracked {
public:
    static Canvases& Get() { return Scene::Current().Service<Canvases>(); }

    Canvases() {
        Scene::Current().Join(Phase::Layout, Bind(this, &Canvases::LayOut));
        PointerRouter::Get().SetInterface(&Canvas::HitAll);
    }

    void LayOut() {
        for (Canvas* canvas : live)
            LayoutPass::Arrange(RectTransform::Of(canvas->Object()));
    }

    std::vector<Canvas*> live;
};

bool IsRayTarget(const GameObject& object) {
    return std::ranges::any_of(object.GetAll<Graphic>(), [](const Graphic* g) { return g->IsLive() && g->rayTarget; });
}

// Children are visited from last to first and ahead of their own parent, the reverse of drawing,
// so `hits` fills topmost first.
void CollectHits(const RectTransform& rect, const Affine& toScreen, Vec2 point, std::vector<GameObject*>& hits) {
    GameObject& object = rect.Object();
    const Rect local = rect.LocalRect();
    const bool inside = local.Contains(glm::inverse(glm::mat2(toScreen[0], toScreen[1])) * (point - toScreen[2]));
    // Being outside ends the walk only at a live mask. Without one, children may reach beyond
    // their parent and must still be tried.
    if (const Mask* mask = inside ? nullptr : object.TryGet<Mask>(); mask && mask->IsLive()) return;

    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        const GameObject& child = object.Child(i);
        if (const auto* childRect = child.IsActive() ? child.TryGet<RectTransform>() : nullptr)
            CollectHits(*childRect, Combine(toScreen, childRect->LocalToParent(local)), point, hits);
    }
    if (inside && IsRayTarget(object)) hits.push_back(&object);
}

} // namespace

const std::vector<Canvas*>& Canvas::All() {
    return Canvases::Get().live;
}

float Canvas::FittingScale() {
    const Vec2 scales = Screen::Size() / referenceSize;
    return std::min(scales.x, scales.y);
}

float Canvas::Scale() const {
    const Vec2 scales = Screen::Size() / referenceSize;
    // On a 1080 x 2400 screen the scales are 1 and 1.25: a match of 1 gives 1.25, and no match
    // gives the smaller, 1.
    return _match ? Lerp(scales.x, scales.y, *_match) : FittingScale();
}

Vec2 Canvas::Size() const {
    return Screen::Size() / Scale();
}

std::vector<GameObject*> Canvas::HitAll(Vec2 screenPoint) {
    Canvases::Get().LayOut();
    std::vector<GameObject*> hits;
    for (auto canvas = All().rbegin(); canvas != All().rend(); ++canvas) {
        const RectTransform& rect = RectTransform::Of((*canvas)->Object());
        CollectHits(rect, rect.LocalToScreen(), screenPoint, hits);
    }
    return hits;
}

void Canvas::OnCreate() {
    RectTransform::Of(Object())._canvas = this;
}

void Canvas::OnEnable() {
    auto& live = Canvases::Get().live;
    // Among equal orders the newcomer goes last, so HitAll, which walks backwards, asks it first.
    live.insert(std::ranges::upper_bound(live, _order, {}, &Canvas::Order), this);
    _pass = std::make_unique<CanvasPass>(*this);
    Renderer::Current().AddPass(*_pass);
}

void Canvas::OnDisable() {
    std::erase(Canvases::Get().live, this);
    _pass.reset();
}

} // namespace engine
