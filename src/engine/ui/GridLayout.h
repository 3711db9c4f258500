// Places an element's children in rows of equal cells.
#pragma once

#include "engine/ui/LayoutPass.h"

namespace engine {

/// The columns share the width.
struct Grid {
    int columns = 3;
    float cellHeight = 100;
    Vec2 spacing{0};
    Insets padding;

    int Rows(int cells) const { return (cells + columns - 1) / columns; }
    float Height(int cells) const;
    Vec2 CellSize(float width) const;
    /// With y down from the grid's top left corner.
    Vec2 CellTopLeft(int index, float width) const;

    bool operator==(const Grid&) const = default;
};

class GridLayout final : public LayoutComponent<Grid>, public Layout {
public:
    using LayoutComponent::LayoutComponent;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void PlaceChildren(Vec2 size) override;
};

} // namespace engine
