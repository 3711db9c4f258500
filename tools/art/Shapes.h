// Ready-made white meshes. Balls, rings and flat shapes are centred on the origin; the others stand on it.
#pragma once

#include "tools/art/Mesh.h"
#include "tools/art/Outline.h"

namespace art {

/// A skin over rings of equally many points; each ring runs from +z towards +x as seen from the next one.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings, float creaseDegrees = 180);
/// Spins (radius, height) points, listed from the bottom up, about the y axis. A radius of 0 closes an end.
Mesh Lathe(const Outline& profile, int sides = 12, float creaseDegrees = 50);
Mesh Ball(Vec3 radii, int sides = 12);
Mesh Ball(float radius, int sides = 12);
Mesh Cylinder(float radius, float height, float bevel = 0, int sides = 12);
Mesh Cone(float radius, float height, int sides = 12);
/// A torus about the y axis; `thickness` is the radius of its tube.
Mesh Ring(float radius, float thickness, int sides = 16, int tubeSides = 6);
Mesh Block(Vec3 size, float bevel = 0);
/// A faceted prism that ends in a point; with `foot` above 0 it begins in one too.
Mesh Gem(float radius, float height, float tip, float foot = 0, int sides = 6);
/// A faceted boulder, a little sunk into the ground.
Mesh Rock(Vec3 size, uint32_t seed);
/// Along points (x, y, z, radius), closed at both ends. Spline() makes a smooth path of a few points.
Mesh Tube(const std::vector<Vec4>& path, int sides = 6);

/// One face in the x-y plane, looking along +z, with texture coordinates over its bounds.
Mesh Sheet(const Outline& outline);
/// An outline in the x-y plane given depth along z.
Mesh Extrusion(const Outline& outline, float depth, float bevel = 0);
/// An outline puffed up along z, for leaves, fins and wings. All of the outline must be visible from `center`.
Mesh Cushion(const Outline& outline, float thickness, Vec2 center, int rings = 1);

} // namespace art
