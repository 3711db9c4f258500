/*
 * Cuts fills into quads and gives them to the batcher. `Begin` stores the element's placement, its
 * inverse and the size of a pixel in local units, which the later calls read, so it has to come
 * before them. `Fill` with a shape decides which parts need the shape's shader and sends each part
 * to `Emit`, which clips in pixels, picks the kind of quad and writes the vertices. `EdgeReach`
 * serves both `Fill` and `SolidPart`, so that they agree on where a shape's fading edge ends.
 */
#include "engine/paint/Painter.h"

namespace engine {
namespace {

/// In square pixels. Shading a smaller shape whole costs less than the triangles that would cut it up.
constexpr float smallestSplitArea = 3000;
/// Wider than any shape.
constexpr float noRing = 1e6f;

/// A quad with as many corners as clipping can give it.
struct Polygon {
    static Polygon Of(const Rect& rect) {
        return {{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}, 4};
    }

    /// What lies past `limit` on an axis, in the direction of `sign`.
    Polygon Beyond(int axis, float limit, float sign) const {
        // Walks the outline and keeps the corners at or past the limit, adding a point where a
        // side crosses it. With depths 3 and -1 the crossing lies 3/4 of the way along. A corner
        // exactly on the limit has depth 0 and adds no crossing, so it isn't doubled.
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            const float fromDepth = (from[axis] - limit) * sign, toDepth = (to[axis] - limit) * sign;
            if (fromDepth >= 0) kept.Add(from);
            if (fromDepth * toDepth < 0) kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    void Add(Vec2 corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    // Four corners, and at most one more from each of the four sides of the clip.
    std::array<Vec2, 8> corners;
    size_t count = 0;
};

Polygon TurnAndClip(const Rect& rect, const Placement& placement) {
    Polygon polygon = Polygon::Of(rect);
    for (Vec2& corner : std::span(polygon.corners).first(polygon.count))
        corner = placement.toPixels * Vec3(corner, 1);
    for (const int axis : {0, 1})
        polygon = polygon.Beyond(axis, placement.clip.min[axis], 1).Beyond(axis, placement.clip.max[axis], -1);
    return polygon;
}

// Only alpha is clamped, so a colour brighter than 1 stays so.
Vec4 Premultiplied(Color color, float alpha) {
    return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a * alpha);
}

/// The shader wants lengths in units of the edge's width.
void Describe(const Shape& shape, float pixel, Vec2 point, PaintVertex& vertex) {
    const float edge = std::max(shape.blur, pixel), radius = shape.Radius();
    const Cut cut = shape.cut.value_or(Cut());
    const float sign = cut.either ? -1 : 1; // the larger of two is minus the smaller of their opposites
    const Vec2 depths(glm::dot(cut.lines[0], Vec3(point, 1)), glm::dot(cut.lines[1], Vec3(point, 1)));
    vertex.point = Vec4((point - shape.rect.Center()) / edge, depths * sign);
    // Without the radius this is half the size of the inner rectangle that the corners are rounded
    // around: 100 by 40 with a radius of 10 gives 40 by 10.
    vertex.shape = Vec4(shape.rect.Size() / 2.f - radius, radius, shape.ring > 0 ? shape.ring : noRing) / edge;
    vertex.finish.x = sign;
    vertex.finish.y = edge > pixel ? 1 : 0;
}

} // namespace

Rect Placement::Bounds(const Rect& local) const {
    if (IsUpright()) {
        // Corner by corner, so that two rectangles that share an edge still share it exactly.
        const Vec2 scale(toPixels[0].x, toPixels[1].y);
        const Vec2 a = local.min * scale + toPixels[2], b = local.max * scale + toPixels[2];
        // A negative scale swaps the corners, hence the sorting.
        return {glm::min(a, b), glm::max(a, b)};
    }
    const Vec2 center = toPixels * Vec3(local.Center(), 1);
    const Vec2 reach = (glm::abs(toPixels[0]) * local.Width() + glm::abs(toPixels[1]) * local.Height()) / 2.f;
    return {center - reach, center + reach};
}

void Painter::Begin(const Placement& placement) {
    _placement = placement;
    _fromPixels = glm::inverse(glm::mat2(placement.toPixels[0], placement.toPixels[1]));
    // The side of a square that covers one pixel, in local units: at a scale of 2 the determinant
    // is 1/4 and the side 0.5.
    _pixel = std::sqrt(std::abs(glm::determinant(_fromPixels)));
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!_placement.atRest) return rect;
    const Rect bounds = _placement.Bounds(rect);
    const Vec2 min = RoundToPixel(bounds.min);
    // The sign is 1 for a side with length and 0 for one without, so a thin line keeps a pixel and
    // an empty rectangle stays empty. From 10.1 to 10.3 both ends round to 10, and the far one
    // becomes 11.
    return {ToLocal(min), ToLocal(glm::max(RoundToPixel(bounds.max), min + glm::sign(rect.Size())))};
}

void Painter::Fill(const Brush& brush, const Shape& shape, const Rect& window, std::optional<Cross> hidden) {
    const float reach = EdgeReach(shape);
    const Rect outer = shape.rect.Grown(reach).Intersection(window);
    if (shape.rect.IsEmpty() || outer.IsEmpty() || !Shows(outer) || !(std::max(brush.bottom.a, brush.top.a) > 0))
        return;

    const bool isPlain = reach == 0 && shape.Radius() == 0 && !(shape.ring > 0) && !shape.cut;
    if (isPlain && !hidden) return Emit(brush, nullptr, outer);
    // The area is in local units, so the limit is converted from square pixels.
    const bool worthSplitting = outer.Width() * outer.Height() >= smallestSplitArea * _pixel * _pixel;
    if (!worthSplitting || !_placement.IsUpright()) return Emit(brush, &shape, outer);

    if (!hidden && shape.ring > 0) {
        // The hole of a ring gets no paint. It begins past the ring and the inner half of its
        // edge; if nothing is left there, the shape is painted whole below.
        hidden = shape.Core(shape.ring + std::max(shape.blur, _pixel) / 2);
    } else if (!hidden && !shape.cut && (hidden = shape.Core(reach))) {
        // The core is painted plainly first and then counts as hidden, which leaves the shape's
        // shader just the rim around it.
        for (const Rect& part : hidden->Parts())
            Emit(brush, nullptr, part.Intersection(outer));
    }
    if (!hidden) return Emit(brush, &shape, outer);
    for (const Rect& part : hidden->PartsAround(outer))
        Emit(brush, &shape, part);
}

std::optional<Cross> Painter::SolidPart(const Brush& brush, const Shape& shape) const {
    if (!IsOpaque(brush) || shape.ring > 0 || shape.cut) return std::nullopt;
    return shape.Core(EdgeReach(shape));
}

bool Painter::IsOpaque(const Brush& brush) const {
    // The colours between bottom and top lie between these two, so the lower alpha decides.
    return !brush.source.blend && std::min(brush.bottom.a, brush.top.a) * _placement.alpha >= 1;
}

bool Painter::IsOnPixels(const Rect& rect) const {
    const Rect bounds = _placement.Bounds(rect);
    const Vec2 off = glm::abs(bounds.min - RoundToPixel(bounds.min)) + glm::abs(bounds.max - RoundToPixel(bounds.max));
    // The bounds of a turned rectangle say nothing about where its own edges lie, so it never
    // counts.
    return _placement.IsUpright() && off.x + off.y < 0.02f;
}

float Painter::EdgeReach(const Shape& shape) const {
    if (shape.blur > _pixel) return shape.blur / 2;
    return IsOnPixels(shape.rect) ? 0 : _pixel / 2;
}

void Painter::Emit(const Brush& brush, const Shape* shape, const Rect& part) {
    const Rect bounds = _placement.Bounds(part).Intersection(_placement.clip);
    if (part.IsEmpty() || bounds.IsEmpty()) return;
    // An upright rectangle is clipped by intersecting it; a turned one may gain corners.
    const Polygon polygon = _placement.IsUpright() ? Polygon::Of(bounds) : TurnAndClip(part, _placement);

    QuadKind kind = brush.source;
    // A shape's edge fades even when its brush is opaque.
    kind.blend = shape || !IsOpaque(brush);
    if (shape) kind.shader = kind.shader == PaintShader::Flat ? PaintShader::Shape : PaintShader::ShapedPicture;
    std::vector<PaintVertex>& vertices = _batcher.Reserve(kind, bounds);

    const Vec4 bottom = Premultiplied(brush.bottom, _placement.alpha), top = Premultiplied(brush.top, _placement.alpha);
    // A fan around corner 0, two triangles to a quad. Five corners give 0, 1, 2, 3 and then 0, 3,
    // 4, 4, whose second triangle is empty. Fewer than three corners give nothing.
    for (size_t fan = 1; fan + 1 < polygon.count; fan += 2)
        for (const size_t corner : {size_t(0), fan, fan + 1, std::min(fan + 2, polygon.count - 1)}) {
            // Colour and bitmap position are worked out from the clipped corner taken back to
            // local units, so clipping doesn't shift or squeeze them.
            const Vec2 position = polygon.corners[corner], point = ToLocal(position);
            const Vec2 along = (point - brush.span.min) / brush.span.Size();
            PaintVertex& vertex = vertices.emplace_back();
            vertex.position = position;
            vertex.uv = brush.uv.min + brush.uv.Size() * along;
            vertex.color = Lerp(bottom, top, along.y);
            vertex.finish.z = brush.saturation;
            if (shape) Describe(*shape, _pixel, point, vertex);
        }
}

} // namespace engine
