// Moves one of its object's children, the content, with the finger; it glides on, and springs back from beyond its
// ends.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Measurable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// It prefers the size of its content, so a layout that has less room makes it scroll. A Mask beside it clips.
class ScrollView : public Component, public DragHandler, public Measurable {
public:
    enum class Ends {
        Elastic, ///< the content follows the finger less and less
        Loose,   ///< it follows all the way, and still springs back
        Hard,
        None,
    };

    /// From (0, 0) with the content's bottom left corner in view to (1, 1); outside that while it is pulled too far.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetNormalizedPosition({NormalizedPosition().x, 1}); }
    /// Moves the content at once, no further than its ends.
    void ScrollBy(Vec2 shift);
    /// Scrolls as little as it takes.
    void Reveal(const RectTransform& element);

    bool IsDragging() const { return _dragging; }
    void StopMovement() { _velocity = Vec2(0); }

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    Ends ends = Ends::Elastic;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The content positions at which its top right corner, and its bottom left one, meets the view's.
    Rect Range() const;
    /// The way back from `position` into the range.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Glide(float seconds);

    Vec2 _velocity{0}; // units a second
    Vec2 _grabbedAt{0};
    Vec2 _lastPosition{0};
    bool _dragging = false;
};

} // namespace engine
