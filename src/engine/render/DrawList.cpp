/*
 * Gathers meshes and quads for one view and draws them sorted by queue and rank. Adding fills flat
 * arrays, with items that point into them by index; Draw sorts the light turns, joins neighbouring
 * quads of one material, and sets shader and material only when they change. Clear must come
 * before the next filling, since Draw leaves the items behind.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {
namespace {

/// Within a queue, lower ranks draw first.
float RankOf(const Material& material, float depth) {
    if (material.GetShader().Source().sky) return infinity; // it then fills only what is left
    // A NaN would have no place in the sort.
    if (!std::isfinite(depth)) return 0;
    // The farthest first, for blending: depths 2 and 8 rank as -2 and -8, so the one at 8 is drawn
    // before the other.
    if (material.state.queue >= queue::transparent) return -depth;
    // Near things first spare the pixels behind them; what writes no depth keeps its order.
    return material.state.depthWrite ? depth : std::numeric_limits<float>::max();
}

gpu::State StateOf(const RenderState& state, bool sky, bool bothSides, const Mat4& model) {
    // A negative determinant means a mirroring scale, which reverses the winding of the triangles.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    const gpu::Faces front = mirrored ? gpu::Faces::Anticlockwise : gpu::Faces::Clockwise;
    return {.blend = state.blend != Blend::Opaque,
            .depthTest = state.depthTest,
            .depthWrite = state.depthWrite && !sky,
            .faces = state.doubleSided || sky || bothSides ? gpu::Faces::Both : front};
}

} // namespace

void DrawList::Clear() {
    _items.clear();
    _turns.clear();
    _boneRows.clear();
    _corners.clear();
}

void DrawList::Add(const Item& item, float depth) {
    // The turn holds an index, not a pointer, because `_items` may move as it grows.
    _turns.push_back({item.material->state.queue, RankOf(*item.material, depth), uint32_t(_items.size())});
    _items.push_back(item);
}

void DrawList::AddMesh(Mesh& mesh, const Material& material, const Mat4& model, float depth,
                       std::span<const Mat4> bones) {
    // Added before the rows, so that `first` is where they begin. An affine matrix needs three
    // rows: 20 bones take 60.
    Add({&material, &mesh, model, _boneRows.size(), bones.size() * 3}, depth);
    for (const Mat4& bone : bones) {
        const Mat4 rows = glm::transpose(bone);
        _boneRows.insert(_boneRows.end(), {rows[0], rows[1], rows[2]});
    }
}

void DrawList::BeginQuads(const Material& material, float depth) {
    Add({&material, nullptr, Mat4(1), _corners.size() / 4, 0}, depth);
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv) {
    // Adding a half rounds instead of cutting off: 0.5 gives 128, and 1 still gives 255.
    const glm::u8vec4 bytes(Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)) * 255.0f +
                            0.5f);
    _corners.insert(_corners.end(), {{center - right - up, uv.min, bytes},
                                     {center - right + up, {uv.min.x, uv.max.y}, bytes},
                                     {center + right + up, uv.max, bytes},
                                     {center + right - up, {uv.max.x, uv.min.y}, bytes}});
    // Counts for the item added last, so no mesh may be added between BeginQuads and its quads.
    ++_items.back().count;
}

void DrawList::Draw(const View& view) {
    std::ranges::sort(_turns, std::less());
    if (!_corners.empty()) MergeQuads();
    Bound bound;
    for (const Turn& turn : _turns)
        if (const Item& item = _items[turn.item]; item.mesh || item.count > 0) Draw(item, view, bound);
}

// Copies the corners in drawing order, so that items next to each other can become one call. Three
// shadows of one quad each turn into one item of 3 and two of 0, which Draw skips. A mesh or
// another material in between ends the run.
void DrawList::MergeQuads() {
    _sortedCorners.clear();
    Item* run = nullptr;
    for (const Turn& turn : _turns) {
        Item& item = _items[turn.item];
        if (item.mesh) {
            run = nullptr;
            continue;
        }
        const auto corners = std::span(_corners).subspan(item.first * 4, item.count * 4);
        item.first = _sortedCorners.size() / 4;
        _sortedCorners.insert(_sortedCorners.end(), corners.begin(), corners.end());
        if (run && run->material == item.material)
            run->count += std::exchange(item.count, 0);
        else
            run = &item;
    }

    using enum gpu::Attribute::Type;
    static constexpr std::array<gpu::Attribute, 3> layout{{
        {location::position, 3, Float, offsetof(Corner, position), sizeof(Corner)},
        {location::uv, 2, Float, offsetof(Corner, uv), sizeof(Corner)},
        {location::color, 4, Fraction, offsetof(Corner, color), sizeof(Corner)},
    }};
    _quads.SetVertices(std::as_bytes(std::span(_sortedCorners)), layout, gpu::Geometry::Usage::EachFrame);
    _quads.SetQuadIndices(_sortedCorners.size() / 4);
}

void DrawList::Draw(const Item& item, const View& view, Bound& bound) {
    const Material& material = *item.material;
    const Material::Property* picture = material.Find("_MainTex");
    // Empty without bones, which also picks the variant without skinning.
    const auto bones = item.mesh ? std::span(_boneRows).subspan(item.first, item.count) : std::span<Vec4>();
    Shader& shader = material.GetShader();
    ShaderVariant& variant = shader.Variant({.blend = material.state.blend,
                                             .fog = material.state.fog && view.fog.enabled,
                                             .textured = picture && picture->texture,
                                             .skinned = !bones.empty()});
    if (bound.variant != &variant) {
        if (!variant.Use(view)) return;
        // Forgets the bound material too, so it is set again for the new variant.
        bound = {.variant = &variant};
    }
    if (std::exchange(bound.material, &material) != &material) variant.SetMaterial(material);
    variant.SetPose(item.model, bones);
    gpu::Device::Apply(StateOf(material.state, shader.Source().sky, !item.mesh, item.model));

    if (item.mesh)
        item.mesh->Draw();
    else
        _quads.DrawQuads(item.first, item.count);
}

} // namespace engine
