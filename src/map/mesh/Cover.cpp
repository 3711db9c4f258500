/*
 * Keeps one paint for each cell of a square grid, and a later fill overwrites an earlier one.
 * Shapes are filled row by row: the sides that cross the middle of a row are gathered, sorted and
 * taken in pairs. The list of crossings is shared between calls, so one cover cannot be filled
 * from two threads at once.
 */
#include "map/mesh/Cover.h"

#include <algorithm>
#include <cmath>

namespace maps {

Cover::Cover(double side) : _cellsPerMetre(cells / side), _paints(size_t(cells) * cells, Paint::Lawn) {}

int Cover::CellFrom(double position) {
    // Cell 2 has its middle at 2.5, so 2.3 gives 2 and 2.7 gives 3. The result may equal `cells`,
    // as it also serves as an end.
    return int(std::clamp(position + 0.5, 0.0, double(cells)));
}

Paint Cover::At(Point point) const {
    const glm::ivec2 cell = glm::clamp(ToCells(point), 0.0, cells - 1.0);
    return _paints[cell.y * cells + cell.x];
}

void Cover::FillRow(int row, double from, double to, Paint paint) {
    const auto start = _paints.begin() + ptrdiff_t(row) * cells;
    std::fill(start + CellFrom(from), start + CellFrom(to), paint);
}

void Cover::Fill(std::span<const Path> rings, Paint paint) {
    // The first ring must be the outline, for it alone sets the rows.
    const auto [south, north] = std::ranges::minmax(rings.front(), {}, [](Point point) { return point.y; });
    for (int row = CellFrom(ToCells(south).y); row < CellFrom(ToCells(north).y); ++row) {
        const double y = (row + 0.5 - cells / 2.0) / _cellsPerMetre;
        _crossings.clear();
        for (const Path& ring : rings) {
            Point from = ring.back();
            for (const Point& to : ring) {
                // Level sides never pass this test, so the division below is by a nonzero number.
                if ((from.y < y) != (to.y < y))
                    _crossings.push_back(ToCells(glm::mix(from, to, (y - from.y) / (to.y - from.y))).x);
                from = to;
            }
        }
        std::ranges::sort(_crossings);
        for (size_t i = 1; i < _crossings.size(); i += 2)
            FillRow(row, _crossings[i - 1], _crossings[i], paint);
    }
}

void Cover::Stroke(Point from, Point to, double halfWidth, Paint paint) {
    const Point along = glm::normalize(to - from) * halfWidth, across = Perpendicular(along);
    const Path outline{from - along, from - across, to - across, to + along, to + across, from + across};
    Fill({&outline, 1}, paint);
}

} // namespace maps
