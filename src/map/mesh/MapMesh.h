// A list of triangles in the map's vertex format.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "map/mesh/Paint.h"
#include "map/mesh/Triangulator.h"

#include <cstdint>
#include <initializer_list>

namespace maps {

struct MapVertex {
    engine::Vec3 position;
    /// Lines: half the length and half the width of the segment. Solids and shadows: the x, the radius and the z of the
    /// footprint, by which the whole object makes way for the figure; a tree has no radius.
    engine::Vec3 shape;
    /// Lines: metres along and across from the segment's middle. Walls: windows along and storeys up.
    /// Roofs: rows of tiles up, counted negative. Shadows: fading out toward a length of 1.
    engine::Vec2 uv;
    Paint paint = Paint::Lawn;
    float light = 1; ///< from 0 in the shade to 1 in the sun
};

/// Its triangles run clockwise seen from outside, as the engine wants them.
struct MapMesh : engine::MeshData {
    uint32_t VertexCount() const { return uint32_t(positions.size()); }
    /// The shape travels as the normal, and the paint and light as the colour's red and green.
    void Add(const MapVertex& vertex);
    /// Adds a convex face, given counter-clockwise like the rings it is made from.
    void AddFace(std::initializer_list<MapVertex> corners);
    /// Adds one rectangle on the ground, in which the line shader draws a stroke with round ends.
    void AddStroke(Point from, Point to, double width, Paint paint);
    /// Adds level triangles at the height of `pattern`, which also gives all but their position.
    void AddLevel(const Triangles& triangles, MapVertex pattern);
};

inline engine::Vec3 Lifted(Point point, double height = 0) {
    return {point.x, height, point.y};
}

/// Toward the sun, which stands in the south-west.
inline const engine::Vec3 sunDirection = glm::normalize(engine::Vec3(-0.55f, 0.72f, -0.42f));

/// For a surface that faces along the unit vector `normal`.
inline float Sunlight(engine::Vec3 normal) {
    return engine::Clamp01(0.42f + 0.66f * glm::dot(normal, sunDirection));
}

} // namespace maps
