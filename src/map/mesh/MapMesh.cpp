#include "map/mesh/MapMesh.h"

namespace maps {

void MapMesh::AddFace(std::initializer_list<MapVertex> corners) {
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners);
    for (uint32_t i = 2; i < corners.size(); ++i)
        indices.insert(indices.end(), {first, first + i, first + i - 1});
}

void MapMesh::AddLevel(const Triangles& triangles, const MapVertex& pattern) {
    const auto first = uint32_t(vertices.size());
    for (const Point& point : triangles.points)
        vertices.emplace_back(pattern).position = Lifted(point, pattern.position.y);
    for (auto index = triangles.indices.rbegin(); index != triangles.indices.rend(); ++index)
        indices.push_back(first + *index);
}

} // namespace maps
