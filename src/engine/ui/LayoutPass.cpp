/*
 * Lays out a tree of interface rectangles from the top down: each one is fitted to its preferred
 * size where a fitter asks for it, then its layout places the children, and then the children are
 * arranged in turn. Measuring answers the layouts' questions about preferred sizes and keeps the
 * results in each rectangle's cache. RectTransform::InvalidateLayout empties that same cache up
 * through the parents, and a rectangle that is neither dirty nor resized is skipped with
 * everything below it.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

uint64_t arrangedCount = 0;

/// By their own switches, so that a hidden panel can be measured before it is shown.
template <class T>
T* Enabled(const GameObject& object) {
    for (Component* component : object.GetAll<Component>())
        if (T* found = component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr) return found;
    return nullptr;
}

Sizing SizingOf(const GameObject& object) {
    const auto* element = Enabled<LayoutElement>(object);
    return element ? element->Get() : Sizing();
}

} // namespace

void LayoutPass::Rebuild(GameObject& object) {
    RectTransform* top = &RectTransform::Of(object);
    // The climb stops at an inactive element, just as InvalidateLayout does, so a hidden panel is
    // laid out from its own top.
    while (top->Parent() && top->Object().IsActiveSelf())
        top = top->Parent();
    Arrange(*top);
}

void LayoutPass::Arrange(RectTransform& rect) {
    const GameObject& object = rect.Object();
    // Fitting may change the size delta, so it has to come before the size is read.
    if (const auto* fitter = object.TryGet<Fitter>(); fitter && fitter->IsEnabled()) Fit(rect, fitter->Get());

    const Vec2 size = rect.Size();
    if (!rect._layout.dirty && rect._layout.arrangedSize == size) return;
    // Cleared before the children are placed, so that an invalidation raised meanwhile stays for
    // the next pass.
    rect._layout.dirty = false;
    rect._layout.arrangedSize = size;
    ++arrangedCount;

    if (Layout* layout = Enabled<Layout>(object)) layout->PlaceChildren(size);
    for (const GameObject& child : object.Children())
        if (auto* childRect = child.IsActiveSelf() ? child.TryGet<RectTransform>() : nullptr) Arrange(*childRect);
}

uint64_t LayoutPass::ArrangedCount() {
    return arrangedCount;
}

float LayoutPass::PreferredWidth(RectTransform& rect) {
    if (!rect._layout.width) {
        const Sizing sizing = SizingOf(rect.Object());
        Measurable* const content = sizing.width ? nullptr : Enabled<Measurable>(rect.Object());
        // A fixed width wins over the content's answer, and the size last asked for is the
        // fallback. The limits apply to all three: a fixed 50 with a minimum of 80 gives 80.
        const float wanted = content ? content->PreferredWidth() : sizing.width.value_or(rect._ownSize.x);
        rect._layout.width = Clamp(wanted, sizing.min.x, sizing.max.x);
    }
    return *rect._layout.width;
}

float LayoutPass::PreferredHeight(RectTransform& rect, float width) {
    // Only the latest width is remembered; asking with another one measures again.
    if (!rect._layout.heightAtWidth || rect._layout.heightAtWidth->x != width) {
        const Sizing sizing = SizingOf(rect.Object());
        Measurable* const content = sizing.height ? nullptr : Enabled<Measurable>(rect.Object());
        const float wanted = content ? content->PreferredHeight(width) : sizing.height.value_or(rect._ownSize.y);
        rect._layout.heightAtWidth = {width, Clamp(wanted, sizing.min.y, sizing.max.y)};
    }
    return rect._layout.heightAtWidth->y;
}

std::vector<LayoutItem> LayoutPass::Items(const GameObject& parent) {
    std::vector<LayoutItem> items;
    for (const GameObject& child : parent.Children())
        if (auto* rect = child.IsActiveSelf() ? child.TryGet<RectTransform>() : nullptr)
            if (const Sizing sizing = SizingOf(child); !sizing.floating) items.push_back({rect, sizing});
    return items;
}

void LayoutPass::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    // Written directly, because the setters would invalidate the layout that is being carried out
    // and overwrite _ownSize.
    child._anchorMin = child._anchorMax = anchor::topLeft;
    child._sizeDelta = size;
    // Turns y around: a top left of (10, 20) and a size of (100, 40) with a central pivot give
    // (10, -60) + (50, 20) = (60, -40).
    child._position = Vec2(topLeft.x, -topLeft.y - size.y) + size * child._pivot;
}

void LayoutPass::Fit(RectTransform& rect, const Fitting& fitting) {
    const Vec2 parent = rect.ParentSize();
    const Vec2 span = parent * (rect._anchorMax - rect._anchorMin);
    if (fitting.aspect > 0) {
        const float byHeight = parent.y * fitting.aspect;
        // In a parent of 400 by 300, an aspect of 2 gives 600 by 300 when covering and 400 by 200
        // otherwise.
        const float width = fitting.coverParent ? std::max(parent.x, byHeight) : std::min(parent.x, byHeight);
        rect._sizeDelta = Vec2(width, width / fitting.aspect) - span;
    }
    if (fitting.width) rect._sizeDelta.x = PreferredWidth(rect) - span.x;
    // The width is final by now, so the height is measured at the full width, anchors included.
    if (fitting.height) rect._sizeDelta.y = PreferredHeight(rect, span.x + rect._sizeDelta.x) - span.y;
}

} // namespace engine
