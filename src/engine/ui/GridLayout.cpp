/*
 * Works out equal cells from a width and a column count, and places the laid out children in them
 * row by row.
 */
#include "engine/ui/GridLayout.h"

namespace engine {

float Grid::Height(int cells) const {
    // The last row has no gap after it: 7 cells in 3 columns, 100 high and 10 apart, take 3 x 110
    // - 10 = 320 plus padding. With no cells, the lower bound leaves the padding alone.
    return std::max(float(Rows(cells)) * (cellHeight + spacing.y) - spacing.y, 0.f) + padding.Total().y;
}

Vec2 Grid::CellSize(float width) const {
    // A width of 620 without padding, in 3 columns 10 apart, gives 630 / 3 - 10 = 200.
    return {(width - padding.Total().x + spacing.x) / float(columns) - spacing.x, cellHeight};
}

Vec2 Grid::CellTopLeft(int index, float width) const {
    const int row = index / columns;
    return Vec2(padding.left, padding.top) + Vec2(index % columns, row) * (CellSize(width) + spacing);
}

float GridLayout::PreferredWidth() {
    float widest = 0;
    for (const LayoutItem& item : LayoutPass::Items(Object()))
        widest = std::max(widest, LayoutPass::PreferredWidth(*item.rect));
    const Grid& grid = Get();
    return float(grid.columns) * (widest + grid.spacing.x) - grid.spacing.x + grid.padding.Total().x;
}

float GridLayout::PreferredHeight(float) {
    return Get().Height(int(LayoutPass::Items(Object()).size()));
}

void GridLayout::PlaceChildren(Vec2 size) {
    for (int index = 0; const LayoutItem& item : LayoutPass::Items(Object()))
        LayoutPass::Place(*item.rect, Get().CellTopLeft(index++, size.x), Get().CellSize(size.x));
}

} // namespace engine
