// Measures and places interface elements. Results are remembered until an element is invalidated.
#pragma once

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Measurable.h"

#include <cstdint>
#include <span>

namespace engine {

/// A child as a layout sees it.
struct LayoutItem {
    RectTransform* rect;
    Sizing sizing;
};

/// Places the children of its object.
class Layout : public Measurable {
public:
    virtual void PlaceChildren(Vec2 size) = 0;

protected:
    ~Layout() = default;
};

class LayoutPass {
public:
    /// Brings the tree that holds `object` up to date now, rather than before the next drawing.
    static void Rebuild(GameObject& object);
    static void Arrange(RectTransform& rect);
    /// How many elements have been arranged since the process started.
    static uint64_t ArrangedCount();

    static float PreferredWidth(RectTransform& rect);
    static float PreferredHeight(RectTransform& rect, float width);

    /// For layouts: the children that they place, and the placing, with y down from the parent's top left corner.
    static std::vector<LayoutItem> Items(const GameObject& parent);
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);

private:
    static void Fit(RectTransform& rect, const Fitting& fitting);
};

} // namespace engine
