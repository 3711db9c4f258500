// The few cheap shapes that motifs, hats and wings are put together from.
#pragma once

#include "tools/art/Shapes.h"

namespace art {

/// An entry of a catalogue of motifs, hats or wings.
using Maker = Mesh (*)(Color main, Color second);

inline constexpr Color wood = Hex(0x96633F), cream = Hex(0xFFF6E2), foliage = Hex(0x55B85A), gold = Hex(0xFFC83D);

Paint Upward(Color low, Color high, float from = 0.15f, float to = 0.95f);
/// A thin cushion in the x-y plane.
Mesh Flat(const Outline& outline, Vec2 center = {0, 0.45f}, float thickness = 0.2f);
/// A tube along a spline.
Mesh Curve(const std::vector<Vec4>& points, int steps = 2, int sides = 5);
/// A lathe with no creases.
Mesh Round(const Outline& profile, int sides = 8);
Mesh Bead(Vec3 at, float radius, Color color, int sides = 6);
Mesh Petal(Color main, Color second);
/// A tube whose colour changes at every point.
Mesh Striped(const std::vector<Vec4>& path, Color first, Color second);
/// Bent towards +x, the more the higher.
Mesh Leaning(const Mesh& mesh, float bend);
/// Turned from +y towards +x.
Mesh Rolled(const Mesh& mesh, float degrees);
/// Its normals lean towards the light, so that it has no dark side.
Mesh Glowing(Mesh mesh);

} // namespace art
