/*
 * Collects quads into batches by kind while keeping the order in which overlapping ones are
 * painted. `Reserve` finds or starts a batch, records the area it covers and returns its vertices
 * to append to; `Draw` then joins the batches into one buffer and draws them in order. `Clear`
 * resets just the count, so old batches are refilled.
 */
#include "engine/paint/QuadBatcher.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

/// In pixels: quads that only touch must not count as overlapping through rounding.
constexpr float touchingDistance = 0.01f;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

} // namespace

bool QuadBatcher::Batch::Overlaps(const Rect& rect) const {
    return bounds.Overlaps(rect) && std::ranges::any_of(covered, [&](const Rect& part) { return part.Overlaps(rect); });
}

void QuadBatcher::Batch::Cover(const Rect& rect) {
    // A refilled batch still has the bounds of its last use, so the first rectangle replaces them.
    bounds = covered.empty() ? rect : Union(bounds, rect);
    // A line of glyphs counts as one rectangle, which keeps the searches short.
    const Vec2 reach(rect.Height(), 0);
    // A glyph joins when the last rectangle comes within its height to the left: one 10 high at x
    // = 50 joins a line that ends at 45.
    if (kind.shader == PaintShader::Glyph && !covered.empty() && covered.back().Overlaps({rect.min - reach, rect.max}))
        covered.back() = Union(covered.back(), rect);
    else
        covered.push_back(rect);
}

std::vector<PaintVertex>& QuadBatcher::Reserve(const QuadKind& kind, const Rect& bounds) {
    Batch& batch = BatchFor(kind, bounds.Grown(-touchingDistance));
    batch.Cover(bounds);
    return batch.vertices;
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const QuadKind& kind, const Rect& bounds) {
    const std::span batches(_batches.data(), _used);
    const auto first = std::ranges::find(batches, kind, &Batch::kind);
    Batch* earliest = nullptr;
    // Goes from the newest batch back. One of the right kind may be joined even if it overlaps, as
    // its quads keep their order, but the search can't pass an overlapping batch, or the quad
    // would end up beneath it.
    for (auto batch = batches.end(); batch != first;) {
        --batch;
        if (batch->kind == kind) earliest = &*batch;
        if (batch != first && batch->Overlaps(bounds)) break;
    }
    if (earliest) return *earliest;

    if (_used == _batches.size()) _batches.emplace_back();
    Batch& added = _batches[_used++];
    added.kind = kind;
    added.vertices.clear();
    added.covered.clear();
    return added;
}

void QuadBatcher::Draw(PaintShaders& shaders, Vec2 viewportSize) {
    const std::span batches(_batches.data(), _used);
    _vertices.clear();
    for (const Batch& batch : batches)
        _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    if (_vertices.empty()) return;
    _geometry.SetVertices(std::as_bytes(std::span(_vertices)), PaintVertex::Attributes(),
                          gpu::Geometry::Usage::EachFrame);
    _geometry.SetQuadIndices(_vertices.size() / 4);

    size_t first = 0;
    for (const Batch& batch : batches) {
        const size_t count = batch.vertices.size() / 4;
        if (batch.kind.page) batch.kind.page->Bind(0);
        if (batch.kind.texture) batch.kind.texture->Bind(0);
        gpu::Device::Apply({.blend = batch.kind.blend});
        if (shaders.Use(batch.kind.shader, viewportSize)) _geometry.DrawQuads(first, count);
        // Advances even when the shader couldn't be used, so that the next batch finds its own
        // quads.
        first += count;
    }
}

} // namespace engine
