// Triangles with their vertex attributes.
#pragma once

#include "engine/gpu/Geometry.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Plain values, which a worker thread may make. Every attribute but the positions may be left empty.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<glm::u8vec4> colors;
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> weights;
    /// Three a triangle, clockwise when seen from the front.
    std::vector<uint32_t> indices;
};

/// Where shaders find each attribute.
namespace location {
inline constexpr int position = 0, normal = 1, uv = 2, color = 3, joints = 4, weights = 5;
}

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
public:
    /// Throws when an index or an attribute does not fit the positions.
    static MeshPtr Create(MeshData data);
    /// Shared unit shapes around the origin: a quad that faces -z, a quad that lies on the ground, and a sphere.
    /// Each is 1 across.
    static MeshPtr Quad();
    static MeshPtr GroundQuad();
    static MeshPtr Sphere();

    const MeshData& Data() const { return _data; }
    void SetData(MeshData data);
    const Bounds& GetBounds() const { return _bounds; }

    /// With the program in use. It reaches the graphics device at the first call.
    void Draw();

private:
    void Upload();

    MeshData _data;
    Bounds _bounds;
    gpu::Geometry _geometry;
    bool _stale = true;
};

} // namespace engine
