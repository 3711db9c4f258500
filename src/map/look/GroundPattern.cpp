/*
 * Computes three patterns into the colour channels of one picture, each pixel from its place
 * alone. They rest on Cell, which divides the picture into a grid and gives each cell its own
 * dice; cell numbers wrap at the border, so opposite edges fit together. Grass, Cobbles and
 * Ripples return offsets around 0, which GroundPattern() moves to a half and clamps.
 */
#include "map/look/GroundPattern.h"

#include "map/tile/Dice.h"

#include <cmath>

namespace maps {
namespace {

using namespace engine;

constexpr int size = 256;

/// The picture cut into `count` cells a side, and a place within one of them.
struct Cell {
    Cell(Vec2 uv, int cellsASide)
        : count(cellsASide), index(glm::floor(uv * float(count))), within(glm::fract(uv * float(count))) {}

    Dice DiceOf(Vec2i step = {}) const {
        // Of 6 columns, the one after column 5 is column 0. The sum must not be negative, as %
        // would keep the sign.
        const Vec2i wrapped = (index + step) % count;
        // The count is part of the number, so grids of different fineness throw different dice.
        return {uint64_t((count * size + wrapped.x) * size + wrapped.y)};
    }

    int count;
    Vec2i index;
    Vec2 within;
};

/// Smooth, from -1 to 1.
float Noise(Vec2 uv, int count) {
    const Cell cell(uv, count);
    const auto at = [&](int x, int y) { return float(cell.DiceOf({x, y}).Between(-1, 1)); };
    const float across = SmoothStep(cell.within.x);
    return Lerp(Lerp(at(0, 0), at(1, 0), across), Lerp(at(0, 1), at(1, 1), across), SmoothStep(cell.within.y));
}

/// 1 within an oval that lies somewhere in the cell, if the cell has one.
float Spot(const Cell& cell, Vec2 radii, double chance) {
    Dice dice = cell.DiceOf();
    if (!dice.Chance(chance)) return 0;
    // The oval lies wholly inside its cell, so no pixel has to ask the neighbouring cells. This
    // needs radii of at most 0.5.
    const Vec2 center{dice.Between(radii.x, 1 - radii.x), dice.Between(radii.y, 1 - radii.y)};
    // Full out to half the radius, and gone at the rim.
    return SmoothStep(2 - 2 * glm::length((cell.within - center) / radii));
}

float Grass(Vec2 uv) {
    const float patches = SmoothStep(0.5f + 5 * (Noise(uv, 6) + 0.45f * Noise(uv, 15))) - 0.5f;
    return 0.2f * patches + 0.3f * Spot({uv, 23}, Vec2(0.17f), 0.25) - 0.28f * Spot({uv, 31}, Vec2(0.22f), 0.3);
}

float Cobbles(Vec2 uv) {
    constexpr int rows = 12;
    // Each row is shifted half a stone further than the one before. The number of rows is even, so
    // the last row meets the first in the same bond.
    const Cell cell({uv.x + std::floor(uv.y * rows) / (2 * rows), uv.y}, rows);
    const float fromMiddle = glm::length(glm::max(glm::abs(cell.within - 0.5f) - 0.27f, 0.0f));
    return Lerp(float(cell.DiceOf().Between(-0.06, 0.14)), -0.22f, SmoothStep((fromMiddle - 0.15f) * 11));
}

float Ripples(Vec2 uv) {
    // Sixteen whole waves make the left and right edges match, and fract brings a y pushed below 0
    // back into the picture.
    const Vec2 swaying = glm::fract(uv + Vec2(0, 0.005f * std::sin(uv.x * 2 * pi * 16)));
    return 0.1f * Noise(uv, 4) + 0.5f * Spot({swaying, 7}, {0.36f, 0.08f}, 0.6);
}

} // namespace

Picture GroundPattern() {
    Picture picture({size, size});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / float(size);
            picture.Set(x, y, {Clamp01(0.5f + Grass(uv)), Clamp01(0.5f + Cobbles(uv)), Clamp01(0.5f + Ripples(uv))});
        }
    }
    return picture;
}

} // namespace maps
