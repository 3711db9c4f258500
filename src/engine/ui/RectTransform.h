// The rectangle of an interface element, placed within its parent's. In canvas units, with y up.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"

#include <glm/mat3x2.hpp>

#include <optional>

namespace engine {

class Canvas;
class Graphic;

/// Points of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline const Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float all) { return {all, all, all, all}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

/// Maps points of a plane: multiply it by (x, y, 1).
using Affine = glm::mat3x2;

/// Every object from a canvas down needs one. A new one fills its parent. The rotation about z and the scale of the
/// object's pose apply around the pivot; the pose's position is not used.
class RectTransform final : public Component {
public:
    /// The object's own, added when it has none.
    static RectTransform& Of(GameObject& object);

    /// Fractions of the parent's rectangle. The element's size is their distance plus the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from the matching point between the anchors.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// Of the bottom left corner from the minimum anchor, and of the top right one from the maximum anchor.
    Vec2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Fixes a point of this rectangle, which becomes its pivot, to the same point of the parent's.
    void Pin(Vec2 point, Vec2 offset = {});
    void Fill(Insets margins = {});

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetExtent(int axis, float extent);

    /// Around the pivot.
    Rect LocalRect() const { return {-Size() * _pivot, Size() * (1.f - _pivot)}; }
    /// Into the space of the parent's LocalRect, given that rectangle.
    Affine LocalToParent(const Rect& parentRect) const;
    Affine LocalToScreen() const;
    /// The upright box around it, in screen pixels.
    Rect ScreenRect() const;
    /// Not a number when the element has been scaled to nothing.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }
    /// Moves it so that the pivot lies on a screen point.
    void MoveToScreenPoint(Vec2 screenPoint);

    RectTransform* Parent() const;
    /// Asks for a new layout, before the next drawing, of everything whose size may depend on this element.
    void InvalidateLayout();

    /// Those of its object, in the order in which they draw; listed here so that drawing searches no components.
    const std::vector<Ref<Graphic>>& Graphics() const { return _graphics; }
    void AddGraphic(Ref<Graphic> graphic);

    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class Canvas;
    friend class LayoutPass;

    Vec2 ParentSize() const;

    Vec2 _anchorMin{0}, _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _position{0};
    Vec2 _sizeDelta{0};
    Vec2 _ownSize{0}; // the size last asked for, which a layout takes as the preferred one when nothing else speaks
    mutable Ref<RectTransform> _parent;
    std::vector<Ref<Graphic>> _graphics;
    Ref<Canvas> _canvas; // only on the canvas's own rectangle

    /// What the layout remembers, so that it revisits only what has changed.
    struct LayoutCache {
        bool dirty = true;
        Vec2 arrangedSize{-1};
        std::optional<float> width;
        std::optional<Vec2> heightAtWidth;
    } _layout;
};

/// `outer` applied after `inner`.
inline Affine Combine(const Affine& outer, const Affine& inner) {
    return {outer * Vec3(inner[0], 0), outer * Vec3(inner[1], 0), outer * Vec3(inner[2], 1)};
}

} // namespace engine
