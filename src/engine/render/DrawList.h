// Gathers what one camera sees, and draws it in the order that is right and cheapest.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ShaderVariant.h"
#include "engine/render/View.h"

namespace engine {

/// Its lists keep their memory from frame to frame. What is added must live until it has been drawn.
class DrawList {
public:
    void Clear();

    /// `depth` is along the view. With `bones`, which take the mesh to the world, `model` only says if it is mirrored.
    void AddMesh(Mesh& mesh, const Material& material, const Mat4& model, float depth,
                 std::span<const Mat4> bones = {});
    /// Starts a group of quads that are sorted as one. Groups of one material that end up side by side are one call.
    void BeginQuads(const Material& material, float depth);
    /// In the world: from `center`, `right` and `up` reach the middles of two sides. It shows from both sides.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv = {{0, 0}, {1, 1}});

    void Draw(const View& view);

private:
    struct Item {
        const Material* material;
        Mesh* mesh; // null for quads
        Mat4 model;
        size_t first, count; // of the bones' rows, or of the quads
    };
    struct Turn {
        int queue;
        float rank;
        uint32_t item;

        auto operator<=>(const Turn&) const = default;
    };
    struct Corner {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;
    };
    /// What the device was last given.
    struct Bound {
        const ShaderVariant* variant = nullptr;
        const Material* material = nullptr;
    };

    void Add(const Item& item, float depth);
    void MergeQuads();
    void Draw(const Item& item, const View& view, Bound& bound);

    std::vector<Item> _items;
    std::vector<Turn> _turns;
    std::vector<Vec4> _boneRows;
    std::vector<Corner> _corners, _sortedCorners;
    gpu::Geometry _quads;
};

} // namespace engine
