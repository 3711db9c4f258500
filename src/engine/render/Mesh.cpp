/*
 * Keeps a mesh's triangles in main memory and copies them to the graphics device when they are
 * drawn. SetData checks and stores the values, measures their bounds and marks the device's copy
 * stale; Draw sees the mark and has Upload renew it. The built-in shapes go the same way through
 * Create.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

void Validate(const MeshData& data) {
    const size_t count = data.positions.size();
    for (const size_t size :
         {data.normals.size(), data.uvs.size(), data.colors.size(), data.joints.size(), data.weights.size()})
        if (size != 0 && size != count) throw std::invalid_argument("a mesh's attributes differ in length");
    // The loop above lets either list be empty, so this catches joints without weights, and
    // weights without joints.
    if (data.joints.size() != data.weights.size()) throw std::invalid_argument("a mesh's joints lack their weights");
    if (data.indices.size() % 3 != 0 || std::ranges::any_of(data.indices, [&](uint32_t i) { return i >= count; }))
        throw std::invalid_argument("a mesh's indices do not make triangles of its vertices");
}

MeshData Square(Vec3 up) {
    MeshData data{.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, .indices = {0, 1, 2, 0, 2, 3}};
    // The corners follow from the uvs: (0, 0) lands half a unit left and down of the origin, (1,
    // 1) half a unit right and up.
    for (const Vec2& uv : data.uvs)
        data.positions.push_back(axis::right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
    data.normals.assign(4, glm::cross(up, axis::right));
    return data;
}

MeshData Ball() {
    constexpr uint32_t rings = 16, sectors = 24;
    // 17 rows of 25 vertices. The last column repeats the positions of the first with u at 1
    // instead of 0, so that a texture does not run backwards across the seam.
    MeshData data;
    for (uint32_t ring = 0; ring <= rings; ++ring)
        for (uint32_t sector = 0; sector <= sectors; ++sector) {
            const Vec2 uv(float(sector) / sectors, float(ring) / rings);
            const float around = uv.x * 2 * pi, width = std::sin(uv.y * pi);
            data.uvs.push_back(uv);
            // The height and the width are the cosine and sine of one angle, so the normal has
            // length 1. Ring 0 is the bottom pole, ring 8 the equator.
            data.normals.emplace_back(std::cos(around) * width, -std::cos(uv.y * pi), std::sin(around) * width);
            data.positions.push_back(data.normals.back() * 0.5f);
            // The first cell has here = 0 and above = 25, which gives the triangles 0, 25, 26 and
            // 0, 26, 1.
            const uint32_t here = ring * (sectors + 1) + sector, above = here + sectors + 1;
            if (ring < rings && sector < sectors)
                data.indices.insert(data.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    return data;
}

} // namespace

MeshPtr Mesh::Create(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(data));
    return mesh;
}

MeshPtr Mesh::Quad() {
    // Made at the first call and then shared, so SetData on it would change the quad for all its
    // users.
    static const MeshPtr quad = Create(Square(axis::up));
    return quad;
}

MeshPtr Mesh::GroundQuad() {
    static const MeshPtr quad = Create(Square(axis::forward));
    return quad;
}

MeshPtr Mesh::Sphere() {
    static const MeshPtr sphere = Create(Ball());
    return sphere;
}

void Mesh::SetData(MeshData data) {
    // Checked before anything is assigned: when this throws, the mesh keeps its old contents.
    Validate(data);
    _data = std::move(data);
    _bounds = {};
    for (const Vec3& position : _data.positions)
        _bounds.Include(position);
    _stale = true;
}

void Mesh::Draw() {
    if (_stale || !_geometry) Upload();
    // An attribute that was not uploaded reads one constant for all vertices; without colors that
    // is white.
    if (_data.normals.empty()) gpu::Geometry::SetDefault(location::normal, {0, 1, 0, 0});
    if (_data.uvs.empty()) gpu::Geometry::SetDefault(location::uv, Vec4(0));
    if (_data.colors.empty()) gpu::Geometry::SetDefault(location::color, Vec4(1));
    _geometry.DrawTriangles(0, _data.indices.size() / 3);
}

void Mesh::Upload() {
    using Type = gpu::Attribute::Type;
    std::vector<std::byte> bytes;
    std::vector<gpu::Attribute> attributes;
    // Appends one attribute as a block of its own, so its offset is the size so far. In a quad the
    // positions start at byte 0, the normals at 48 and the uvs at 96.
    const auto add = [&]<class Value>(int location, const std::vector<Value>& values, Type type) {
        if (values.empty()) return;
        attributes.push_back({location, Value::length(), type, bytes.size()});
        const auto added = std::as_bytes(std::span(values));
        bytes.insert(bytes.end(), added.begin(), added.end());
    };
    add(location::position, _data.positions, Type::Float);
    add(location::normal, _data.normals, Type::Float);
    add(location::uv, _data.uvs, Type::Float);
    // Colors and joints are both stored as four bytes; the type alone tells the device how to read
    // them.
    add(location::color, _data.colors, Type::Fraction);
    add(location::joints, _data.joints, Type::Byte);
    add(location::weights, _data.weights, Type::Float);
    _geometry.SetVertices(bytes, attributes, gpu::Geometry::Usage::Kept);
    _geometry.SetIndices(_data.indices, gpu::Geometry::Usage::Kept);
    _stale = false;
}

} // namespace engine
