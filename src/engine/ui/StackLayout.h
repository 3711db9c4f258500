// Places an element's children in a column, in a row, or on top of one another.
#pragma once

#include "engine/ui/LayoutPass.h"

namespace engine {

enum class Direction { Down, Right, Layered };

struct Stack {
    Direction direction = Direction::Down;
    /// May be negative.
    float spacing = 0;
    Insets padding;
    /// One of `anchor`: where the children sit when they leave room.
    Vec2 alignment = anchor::top;
    /// Whether children fill it across its direction.
    bool stretch = true;
    /// Whether a row gives every child the same width.
    bool equal = false;

    bool operator==(const Stack&) const = default;
};

class StackLayout final : public LayoutComponent<Stack>, public Layout {
public:
    using LayoutComponent::LayoutComponent;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void PlaceChildren(Vec2 size) override;

private:
    /// The children's extents along one axis, within `room`.
    std::vector<float> Widths(std::span<const LayoutItem> items, float room) const;
    std::vector<float> Settle(std::span<const LayoutItem> items, std::vector<float> extents, int axis,
                              float room) const;
    float Total(std::span<const float> extents, int axis) const;
    bool RunsAlong(int axis) const { return Get().direction == (axis == 0 ? Direction::Right : Direction::Down); }
};

} // namespace engine
