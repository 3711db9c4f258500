/*
 * Shows a long list through a small pool of cell objects: each late frame it finds the rows in
 * view, adds cells if they are too few, and places every cell in use at the item it now stands
 * for. A cell's index tells which item it was last filled for, and -1 forces a new fill. The
 * preferred height covers all the items, so the content scrolls over its full length.
 */
#include "engine/ui/RecyclingGrid.h"

#include "engine/ui/ScrollView.h"

namespace engine {

void RecyclingGrid::SetCount(int count) {
    _count = std::max(count, 0);
    RectTransform::Of(Object()).InvalidateLayout();
    Refresh();
}

void RecyclingGrid::Refresh() {
    for (Cell& cell : _cells)
        cell.index = -1;
}

GameObject* RecyclingGrid::CellAt(int index) const {
    const auto found = std::ranges::find(_cells, index, &Cell::index);
    return index >= 0 && found != _cells.end() ? &found->rect->Object() : nullptr;
}

std::pair<int, int> RecyclingGrid::VisibleRange() const {
    const auto* view = Object().FindInParents<ScrollView>();
    if (!view) return {0, 0};
    const RectTransform& rect = RectTransform::Of(Object());
    const Rect window = RectTransform::Of(view->Object()).ScreenRect();
    const auto rowAt = [&](Vec2 screenPoint) {
        const float depth = rect.LocalRect().max.y - rect.ScreenToLocal(screenPoint).y - _grid.padding.top;
        // With cells 90 high and a spacing of 10, a depth of 250 lies in row 2.
        return FloorToInt(Clamp(depth / (_grid.cellHeight + _grid.spacing.y), 0, float(_grid.Rows(_count))));
    };
    const int cells = completeLastRow ? _grid.Rows(_count) * _grid.columns : _count;
    // The last row in view counts whole: with 3 columns, rows 2 to 5 give 6 up to 18, cut to the
    // number of cells.
    return {rowAt(window.max) * _grid.columns, std::min((rowAt(window.min) + 1) * _grid.columns, cells)};
}

void RecyclingGrid::Update() {
    // The range depends on sizes, so any pending layout is done first.
    LayoutPass::Rebuild(Object());
    const auto [first, end] = VisibleRange();
    if (std::ssize(_cells) < end - first) Refresh(); // more cells deal the items out differently
    while (std::ssize(_cells) < end - first)
        _cells.push_back({RectTransform::Of(_cell.Instantiate(&Object()))});

    const float width = RectTransform::Of(Object()).Size().x;
    const int cellCount = int(_cells.size());
    // As many indices in a row as there are cells meet each cell exactly once, so those left over
    // are hidden. With 12 cells, item 14 uses cell 2.
    for (int index = first; index < first + cellCount; ++index) {
        Cell& cell = _cells[size_t(index % cellCount)];
        cell.rect->SetActive(index < end);
        if (index >= end) {
            cell.index = -1;
            continue;
        }
        const Vec2 size = _grid.CellSize(width);
        // Place changes the size without asking for a layout.
        if (cell.rect->Size() != size) cell.rect->InvalidateLayout();
        LayoutPass::Place(*cell.rect, _grid.CellTopLeft(index, width), size);
        // The index is stored before the call, so a Refresh made from within it is not lost.
        if (std::exchange(cell.index, index) != index) fill(cell.rect->Object(), index);
    }
}

} // namespace engine
