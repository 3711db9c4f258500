// A grid of any length that keeps objects only for the rows in view.
#pragma once

#include "engine/core/Template.h"
#include "engine/ui/GridLayout.h"

namespace engine {

/// Goes on the content of a vertical ScrollView, or on an element within it.
class RecyclingGrid final : public Component, public Measurable {
public:
    RecyclingGrid(Grid grid, Template cell) : _grid(grid), _cell(std::move(cell)) {}

    int Count() const { return _count; }
    /// Both fill every cell in view anew.
    void SetCount(int count);
    void Refresh();
    /// The cell that shows an item; null while that is out of view.
    GameObject* CellAt(int index) const;

    /// Makes a cell show an item; the cell may have shown any other before.
    Callback<void(GameObject& cell, int index)> fill;
    /// Whether the last row is completed with cells whose index lies past the end.
    bool completeLastRow = false;

    float PreferredWidth() override { return 0; }
    float PreferredHeight(float) override { return _grid.Height(_count); }
    void OnEnable() override { Refresh(); }
    void OnLateFrame() override { Update(); }

private:
    struct Cell {
        Ref<RectTransform> rect;
        int index = -1;
    };

    /// The first index in view, and the one after the last.
    std::pair<int, int> VisibleRange() const;
    void Update();

    Grid _grid;
    Template _cell;
    std::vector<Cell> _cells; // item i uses cell i modulo their number
    int _count = 0;
};

} // namespace engine
