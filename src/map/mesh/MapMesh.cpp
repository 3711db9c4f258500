/*
 * Packs map vertices into the engine's arrays and joins them into triangles. Callers give faces
 * counter-clockwise, and both AddFace and AddLevel turn them round for the engine. The arrays grow
 * together, so the vertex count taken before adding is the index of the first new vertex.
 */
#include "map/mesh/MapMesh.h"

namespace maps {

void MapMesh::Add(const MapVertex& vertex) {
    positions.push_back(vertex.position);
    normals.push_back(vertex.shape);
    uvs.push_back(vertex.uv);
    colors.emplace_back(uint8_t(vertex.paint), uint8_t(engine::Clamp01(vertex.light) * 255), 0, 255);
}

void MapMesh::AddFace(std::initializer_list<MapVertex> corners) {
    const uint32_t first = VertexCount();
    for (const MapVertex& corner : corners)
        Add(corner);
    // A fan around the first corner: four corners give 0, 2, 1 and 0, 3, 2.
    for (uint32_t i = 2; i < corners.size(); ++i)
        indices.insert(indices.end(), {first, first + i, first + i - 1});
}

void MapMesh::AddStroke(Point from, Point to, double width, Paint paint) {
    const Point middle = (from + to) / 2.0, along = glm::normalize(to - from);
    const double halfLength = glm::distance(from, to) / 2, halfWidth = width / 2;
    const auto corner = [&](double end, double side) {
        // Half a width is added at both ends to make room for the round caps.
        const Point offset(end * (halfLength + halfWidth), side * halfWidth);
        const Point position = middle + along * offset.x + Perpendicular(along) * offset.y;
        return MapVertex{Lifted(position), {halfLength, halfWidth, 0}, offset, paint};
    };
    AddFace({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

void MapMesh::AddLevel(const Triangles& triangles, MapVertex pattern) {
    const uint32_t first = VertexCount();
    for (const Point& point : triangles.points) {
        pattern.position = Lifted(point, pattern.position.y);
        Add(pattern);
    }
    // Reading the whole list backward also reverses each triangle.
    for (auto index = triangles.indices.rbegin(); index != triangles.indices.rend(); ++index)
        indices.push_back(first + *index);
}

} // namespace maps
