// A coarse picture of what covers a tile's ground so far, which tells where a tree may grow.
#pragma once

#include "map/mesh/Paint.h"
#include "map/tile/Paths.h"

#include <span>
#include <vector>

namespace maps {

class Cover {
public:
    /// For a square of `side` metres around (0, 0), all lawn.
    explicit Cover(double side);

    /// Beyond the square, that of the nearest point inside.
    Paint At(Point point) const;
    void Fill(std::span<const Path> rings, Paint paint);
    void Stroke(Point from, Point to, double halfWidth, Paint paint);

private:
    static constexpr int cells = 128;

    Point ToCells(Point point) const { return point * _cellsPerMetre + cells / 2.0; }
    /// The first cell whose middle lies at or after `position`.
    static int CellFrom(double position);
    void FillRow(int row, double from, double to, Paint paint);

    double _cellsPerMetre;
    std::vector<Paint> _paints;
    std::vector<double> _crossings;
};

} // namespace maps
