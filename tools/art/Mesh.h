// Coloured triangles, and the ways to move, paint and combine them. Each of those returns a changed copy.
#pragma once

#include "tools/art/Paint.h"

#include <array>
#include <functional>
#include <vector>

namespace art {

/// The nodes of a model that a vertex follows; the weights add up to 1.
struct Binding {
    std::array<int, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color;
    Vec2 uv{0}; ///< from the picture's top left corner
    Binding binding;
};

/// cross(b - a, c - a) points out of the front of a triangle.
using Triangle = std::array<uint32_t, 3>;

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh left, const Mesh& right) { return std::move(left += right); }
    Bounds Extent() const;

    [[nodiscard]] Mesh Transformed(const Mat4& matrix) const;
    [[nodiscard]] Mesh Moved(Vec3 offset) const;
    [[nodiscard]] Mesh Turned(Vec3 eulerDegrees) const;
    [[nodiscard]] Mesh Turned(Quat rotation) const;
    [[nodiscard]] Mesh Scaled(Vec3 factors) const;
    [[nodiscard]] Mesh Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// Moved to `position`, with its +y along `direction`.
    [[nodiscard]] Mesh Planted(Vec3 position, Vec3 direction) const;
    /// Together with its mirror image in x.
    [[nodiscard]] Mesh Paired() const;
    /// `count` copies, evenly turned about the y axis.
    [[nodiscard]] Mesh Around(int count) const;
    /// Every point put through a smooth function, and the normals with it.
    [[nodiscard]] Mesh Warped(const std::function<Vec3(Vec3)>& warp) const;
    [[nodiscard]] Mesh InsideOut() const;

    /// With new normals, which break where faces meet at more than `creaseDegrees`.
    [[nodiscard]] Mesh Smoothed(float creaseDegrees = 180) const;
    /// With flat faces, each lighter or darker by up to `sparkle`.
    [[nodiscard]] Mesh Faceted(float sparkle = 0) const;
    [[nodiscard]] Mesh Painted(const Paint& paint) const;

    /// Following one bone rigidly, or following whatever a point of a body follows.
    [[nodiscard]] Mesh Bound(int bone) const { return Bound(Binding{{bone}}); }
    [[nodiscard]] Mesh Bound(const Binding& binding) const;
};

} // namespace art
