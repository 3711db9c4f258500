/*
 * Treats a body as one signed distance field, negative inside and positive outside, made by
 * melting each form into the result of those before it. Distance, weights and colours all walk the
 * same list, so the order of Add and Carve calls matters. ToMesh traces the field into triangles,
 * cuts them along the stains, simplifies them to the budget, and only then puts the vertices back
 * on the field and gives them normals, colours and bones.
 */
#include "tools/art/Clay.h"

#include <algorithm>
#include <map>

namespace art {
namespace {

/// Traced triangles for each one that is kept.
constexpr float oversampling = 6;

// Equals the plain minimum once a and b differ by `blend` or more, and dips deepest where they are
// equal, by a quarter of `blend`: two zeros with a blend of 0.04 give -0.01. `blend` must be above
// zero.
float SmoothMin(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f);
    return std::min(a, b) - overlap * overlap / (4 * blend);
}

/// How much of a point belongs to a new form rather than to the body so far.
float Share(float body, float own, float blend) {
    // The argument is 0.5 where both distances are equal and reaches 1 where the new form is
    // nearer by `blend`.
    return SmoothStep(0.5f + (body - own) / (2 * blend));
}

float Area(const Surface& surface) {
    float area = 0;
    for (const auto& face : surface.faces) {
        const auto [a, b, c] = face.corners;
        // The cross product is twice the triangle's area, hence the halving at the end.
        area += glm::length(glm::cross(surface.points[b] - surface.points[a], surface.points[c] - surface.points[a]));
    }
    return area / 2;
}

} // namespace

float Clay::Lump::MeltInto(float body, float own) const {
    // Negating turns the smooth minimum into a smooth maximum of `body` and `-own`. A point 0.1
    // deep in the body and 0.05 inside a carving form with a blend of 0.02 comes out at +0.05,
    // which is outside.
    return carves ? -SmoothMin(-body, own, blend) : SmoothMin(body, own, blend);
}

Clay& Clay::Add(const Form& form, const Paint& paint, float blend, int bone) {
    // The floor keeps SmoothMin and Share from dividing by zero; a blend of 0 becomes a
    // practically hard seam.
    _lumps.push_back({form, paint, std::max(blend, 1e-4f), bone, false});
    return *this;
}

Clay& Clay::Carve(const Form& form, const Paint& paint, float blend) {
    _lumps.push_back({form, paint, std::max(blend, 1e-4f), 0, true});
    return *this;
}

Clay& Clay::Stain(const Form& area, const Paint& paint) {
    return Stain([area](Vec3 point) { return area.Distance(point); }, paint);
}

Clay& Clay::Stain(std::vector<Form> areas, const Paint& paint) {
    const auto nearest = [areas = std::move(areas)](Vec3 point) {
        float distance = infinity;
        for (const Form& area : areas)
            distance = std::min(distance, area.Distance(point));
        return distance;
    };
    return Stain(nearest, paint);
}

Clay& Clay::Stain(Field area, const Paint& paint) {
    _stains.push_back({std::move(area), paint});
    return *this;
}

Clay& Clay::Tint(const Form& area, Color color, float softness) {
    _tints.push_back({area, color, softness});
    return *this;
}

float Clay::Distance(Vec3 point) const {
    float distance = infinity;
    for (const Lump& lump : _lumps)
        distance = lump.MeltInto(distance, lump.form.Distance(point));
    return distance;
}

Vec3 Clay::Normal(Vec3 point) const {
    constexpr float step = 0.004f;
    Vec3 slope(0);
    // Four alternate corners of a cube are enough to find the gradient, which points outwards.
    // Their directions add up to zero, so a constant field leaves no slope, and then up stands in
    // for a vector that cannot be normalized.
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)})
        slope += corner * Distance(point + corner * step);
    return slope == Vec3(0) ? axis::up : glm::normalize(slope);
}

Clay::Spot Clay::Exit(Vec3 inside, Vec3 direction) const {
    const Vec3 along = Normalized(direction);
    Vec3 point = inside;
    for (int step = 0; step < 48; ++step) {
        const float distance = Distance(point);
        if (std::abs(distance) < 2e-4f || (step == 0 && distance > 0)) break;
        // Distance is negative inside, so this moves forwards, and back again after an overshoot.
        // At -0.5 the step is 0.45: it stops short because melted and egg-shaped forms give only
        // approximate distances. A start outside the body is returned unmoved.
        point -= along * distance * 0.9f;
    }
    return {point, Normal(point)};
}

Binding Clay::BindingAt(Vec3 point) const {
    std::vector<std::pair<float, int>> shares;
    float body = infinity;
    for (const Lump& lump : _lumps) {
        if (lump.carves) continue;
        const float own = lump.form.Distance(point), share = Share(body, own, lump.blend * 1.3f);
        body = lump.MeltInto(body, own);
        // Earlier bones give up what the new form takes, so the shares keep their sum: a lone bone
        // at 1 meeting a share of 0.25 drops to 0.75. A bone that is already listed gathers its
        // shares in one entry.
        for (auto& [weight, bone] : shares)
            weight *= 1 - share;
        const auto known = std::ranges::find(shares, lump.bone, &std::pair<float, int>::second);
        if (known != shares.end())
            known->first += share;
        else if (share > 0)
            shares.emplace_back(share, lump.bone);
    }
    std::ranges::sort(shares, std::greater());
    Binding binding;
    for (int i = 0; i < std::min(int(shares.size()), 4); ++i)
        std::tie(binding.weights[i], binding.bones[i]) = shares[i];
    // Only the four heaviest bones were kept, so the weights are scaled to add up to 1 again.
    binding.weights /= glm::dot(binding.weights, Vec4(1));
    return binding;
}

Bounds Clay::Extent() const {
    Bounds bounds;
    for (const Lump& lump : _lumps) {
        const Bounds own = lump.form.Extent();
        // One melt moves the surface out by at most a quarter of its blend, so half leaves room.
        // Carving only removes, so it never widens the bounds.
        if (!lump.carves) bounds.Include(Bounds{own.min - lump.blend / 2, own.max + lump.blend / 2});
    }
    return bounds;
}

Field Clay::FieldNear(Vec3 center, float radius) const {
    // Needs at least one lump, which ToMesh makes sure of. The field returned below points into
    // `_lumps`, so it must not be used after another Add or Carve. An empty field means that the
    // surface does not come near.
    const float widestBlend = std::ranges::max_element(_lumps, {}, &Lump::blend)->blend;
    std::vector<const Lump*> near;
    float least = infinity;
    for (const Lump& lump : _lumps) {
        const float own = lump.form.LeastDistance(center);
        least = lump.MeltInto(least, own);
        if (own < radius + lump.blend + widestBlend) near.push_back(&lump);
    }
    if (std::abs(least) > radius * 1.1f) return {};
    return [near = std::move(near)](Vec3 point) {
        float distance = 1e6f;
        for (const Lump* lump : near)
            distance = lump->MeltInto(distance, lump->form.Distance(point));
        return distance;
    };
}

Color Clay::ColorAt(Vec3 point, int region) const {
    Color color;
    if (region > 0) {
        color = _stains[region - 1].paint.At(point);
    } else {
        float body = infinity;
        for (const Lump& lump : _lumps) {
            const float own = lump.form.Distance(point);
            // A carving form is weighed against the inside of the body, so the wall of the hollow
            // takes its paint.
            const float share = Share(lump.carves ? -body : body, own, lump.blend * 0.7f);
            if (share > 0) color = Lerp(color, lump.paint.At(point), share);
            body = lump.MeltInto(body, own);
        }
    }
    for (const Spray& tint : _tints) {
        // The fade is centred on the area's edge: full strength half of `softness` inside it,
        // nothing half of `softness` outside. The tint's alpha serves only as strength, and the
        // body keeps its own.
        const float strength = tint.color.a * SmoothStep(0.5f - tint.area.Distance(point) / tint.softness);
        color = Lerp(color, tint.color.WithAlpha(color.a), strength);
    }
    return color;
}

Mesh Clay::ToMesh(int triangles, float fineness) const {
    if (_lumps.empty()) return {};
    const Bounds bounds = Extent();
    const LocalField fieldNear = [this](Vec3 center, float radius) { return FieldNear(center, radius); };
    // A rough trace measures the area; a cell yields about three triangles for each face's worth of it.
    const float area = Area(Trace(fieldNear, bounds, glm::length(bounds.Size()) / 28));
    // For an area of 2 and 1000 triangles this is the root of 6 / 6000, about 0.032; a fineness of
    // 2 halves it. The floor in the next line limits the cost of the trace however large the
    // budget.
    const float cellSize = std::sqrt(3 * area / (float(triangles) * oversampling)) / fineness;
    Surface surface = Trace(fieldNear, bounds, std::max(cellSize, glm::length(bounds.Size()) / 400));
    // Region 0 is the bare body and region i + 1 is stain i, as ColorAt expects.
    for (size_t i = 0; i < _stains.size(); ++i)
        Cut(surface, _stains[i].area, int(i) + 1);
    Simplify(surface, triangles);

    Mesh mesh;
    // Keyed by point and region: a point on a stain's edge becomes one vertex for each region, so
    // that their colours do not blend across it.
    std::map<std::pair<uint32_t, int>, uint32_t> made;
    const auto vertexFor = [&](uint32_t index, int region) {
        const auto [entry, isNew] = made.try_emplace({index, region}, uint32_t(mesh.vertices.size()));
        if (isNew) {
            // Simplified points may lie off the surface; one step along the normal, as long as the
            // distance, brings them back to it or close.
            const Vec3 rough = surface.points[index], normal = Normal(rough), point = rough - normal * Distance(rough);
            mesh.vertices.push_back({point, normal, ColorAt(point, region), Vec2(0), BindingAt(point)});
        }
        return entry->second;
    };
    for (const auto& face : surface.faces) {
        const auto [a, b, c] = face.corners;
        mesh.triangles.push_back({vertexFor(a, face.region), vertexFor(b, face.region), vertexFor(c, face.region)});
    }
    return mesh;
}

} // namespace art
