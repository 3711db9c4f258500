/*
 * Moves, joins, shades and paints triangle meshes, working on copies except when one mesh is
 * appended to another. Turning, scaling and planting all end in Transformed, which keeps normals
 * and winding right even for a mirror image. Smoothed builds a new vertex list from the faces,
 * splitting vertices at creases, and Faceted is that with a very small crease angle.
 */
#include "tools/art/Mesh.h"

#include <algorithm>
#include <map>

namespace art {
namespace {

/// As long as twice the face's area.
Vec3 FaceNormal(const Mesh& mesh, const Triangle& face) {
    const Vec3 corner = mesh.vertices[face[0]].position;
    return glm::cross(mesh.vertices[face[1]].position - corner, mesh.vertices[face[2]].position - corner);
}

// Positions that round to the same 1/20000 count as one point, so 0.5 and 0.50001 both give 10000.
// Seams between separately built pieces can thus be smoothed over.
std::array<int, 3> WeldKey(Vec3 position) {
    const glm::ivec3 cell(glm::round(position * 20000.0f));
    return {cell.x, cell.y, cell.z};
}

void ReverseWinding(Mesh& mesh) {
    for (Triangle& face : mesh.triangles)
        std::swap(face[1], face[2]);
}

template <class Change>
Mesh WithEachVertex(Mesh mesh, Change change) {
    std::ranges::for_each(mesh.vertices, change);
    return mesh;
}

} // namespace

Mesh& Mesh::operator+=(const Mesh& other) {
    // Taken before the vertices are appended: onto a mesh of 4 vertices, the face (0, 1, 2)
    // arrives as (4, 5, 6).
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const Triangle& face : other.triangles)
        triangles.push_back({face[0] + base, face[1] + base, face[2] + base});
    return *this;
}

Bounds Mesh::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

Mesh Mesh::Transformed(const Mat4& matrix) const {
    // Normals need the inverse transpose to stay upright on a stretched surface: scaled by (2, 1,
    // 1), the normal (1, 1, 0) leans to (0.5, 1, 0). The matrix must therefore be invertible,
    // without a scale of 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Mesh result = WithEachVertex(*this, [&](Vertex& vertex) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
    });
    // A negative determinant means a mirror image, whose faces would otherwise point inwards.
    // Paired relies on this.
    if (glm::determinant(glm::mat3(matrix)) < 0) ReverseWinding(result);
    return result;
}

Mesh Mesh::Moved(Vec3 offset) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Mesh Mesh::Turned(Vec3 eulerDegrees) const {
    return Turned(FromEuler(eulerDegrees));
}

Mesh Mesh::Turned(Quat rotation) const {
    return Transformed(glm::mat4_cast(rotation));
}

Mesh Mesh::Scaled(Vec3 factors) const {
    return Transformed(Compose(Vec3(0), Quat(), factors));
}

Mesh Mesh::Planted(Vec3 position, Vec3 direction) const {
    return Transformed(Compose(position, FromToRotation(axis::up, direction), Vec3(1)));
}

Mesh Mesh::Paired() const {
    return *this + Scaled({-1, 1, 1});
}

Mesh Mesh::Around(int count) const {
    Mesh result;
    for (int i = 0; i < count; ++i)
        result += Turned(Vec3(0, 360.0f * i / count, 0));
    return result;
}

Mesh Mesh::Warped(const std::function<Vec3(Vec3)>& warp) const {
    const float step = glm::length(Extent().Size()) * 1e-3f;
    // The new normal comes from warping two points a small step to the side of the vertex, along
    // the surface, and crossing the two differences. Where the warp flattens these to nothing, the
    // old normal stays.
    return WithEachVertex(*this, [&](Vertex& vertex) {
        const Quat frame = LookRotation(vertex.normal);
        const Vec3 moved = warp(vertex.position);
        const Vec3 across = Normalized((warp(vertex.position + frame * axis::right * step) - moved) / step);
        const Vec3 along = Normalized((warp(vertex.position + frame * axis::up * step) - moved) / step);
        vertex.position = moved;
        if (const Vec3 normal = Normalized(glm::cross(across, along)); normal != Vec3(0)) vertex.normal = normal;
    });
}

Mesh Mesh::InsideOut() const {
    Mesh result = WithEachVertex(*this, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
    ReverseWinding(result);
    return result;
}

Mesh Mesh::Smoothed(float creaseDegrees) const {
    // Each face counts by its angle at the corner, so that the way a quad was split does not show.
    std::map<std::array<int, 3>, std::vector<std::pair<Vec3, float>>> facesAt;
    std::vector<Vec3> normals;
    for (const Triangle& face : triangles) {
        // A face with sides of 0.001 has a cross product about 1e-6 long; the factor brings that
        // to about 1 before normalizing. A face whose normal is still zero counts at no corner and
        // is dropped below, but keeps its place in normals.
        const Vec3 normal = normals.emplace_back(Normalized(FaceNormal(*this, face) * 1e6f));
        for (int corner = 0; corner < 3 && normal != Vec3(0); ++corner) {
            const auto at = [&](int step) { return vertices[face[(corner + step) % 3]].position; };
            facesAt[WeldKey(at(0))].emplace_back(normal, engine::AngleBetween(at(1) - at(0), at(2) - at(0)));
        }
    }

    // Normals are compared by the cosine of their angle. The small allowance keeps rounding from
    // splitting flat faces, and at 180 degrees it lets all normals join.
    const float threshold = OnCircle(creaseDegrees).x - 1e-4f;
    Mesh result;
    std::vector<std::vector<uint32_t>> copies(vertices.size());
    // Sums the normals at this point that lie within the crease angle of the asking face, and
    // falls back on that face's own normal where they cancel out. Faces that arrive at the same
    // normal share a copy of the vertex; others get a new one.
    const auto copyOf = [&](uint32_t index, Vec3 faceNormal) {
        Vec3 sum(0);
        for (const auto& [normal, angle] : facesAt[WeldKey(vertices[index].position)])
            if (glm::dot(normal, faceNormal) >= threshold) sum += normal * angle;
        const Vec3 normal = glm::length(sum) > 1e-3f ? glm::normalize(sum) : faceNormal;
        for (const uint32_t copy : copies[index])
            if (result.vertices[copy].normal == normal) return copy;
        result.vertices.emplace_back(vertices[index]).normal = normal;
        return copies[index].emplace_back(uint32_t(result.vertices.size() - 1));
    };
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (normals[i] == Vec3(0)) continue;
        const Triangle& face = triangles[i];
        result.triangles.push_back(
            {copyOf(face[0], normals[i]), copyOf(face[1], normals[i]), copyOf(face[2], normals[i])});
    }
    return result;
}

Mesh Mesh::Faceted(float sparkle) const {
    Mesh result = Smoothed(1);
    for (Vertex& vertex : result.vertices) {
        // The shade depends on the normal alone, so a flat face has one shade and it is the same
        // on each run. With a sparkle of 0.1 it goes from 0.1 lighter to 0.06 darker.
        const float shift = sparkle * std::sin(glm::dot(vertex.normal, Vec3(7.1f, 4.3f, 9.7f)));
        vertex.color = shift > 0 ? vertex.color.Lighter(shift) : vertex.color.Darker(-shift * 0.6f);
    }
    return result;
}

Mesh Mesh::Painted(const Paint& paint) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.color = paint.At(vertex.position); });
}

Mesh Mesh::Bound(const Binding& binding) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.binding = binding; });
}

} // namespace art
