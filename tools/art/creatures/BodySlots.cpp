// The traits that are set onto the neck, the trunk and the tail.
#include "tools/art/Shapes.h"
#include "tools/art/creatures/Slot.h"

#include <algorithm>
#include <span>

namespace art {
namespace {

// Gives the motif its size for the creature's age; callers then scale it further for its place in
// a row or group.
Mesh BodyMotif(const Figure& f, const Look& look, float young, float old) {
    return Motif(look).Scaled(f.Grown(young, old));
}

// Nine motifs, 40 degrees apart, tipped outwards and down by 36. Their roots are at 0.9 of the
// neck's radius, inside the clay, and being bound to the body they stay still when the head turns.
void Collar(Figure& f, const Look& look) {
    const Mesh motif = BodyMotif(f, look, 0.16f, 0.23f).Scaled({1.3f, 1, 1});
    for (int i = 0; i < 9; ++i) {
        const Vec3 root = f.neck.center + Heading(40.0f * i) * f.neck.radii.x * 0.9f + Vec3(0, 0.025f, 0);
        f.trimmings += Stood(motif, root, Heading(40.0f * i, -36), axis::up).Bound(f.rig.body);
    }
}

// Tilted while still centred on the origin and moved afterwards, so that it turns about its own
// middle. It is a circle of the neck's x radius, which the plans set to suit.
Mesh NeckBand(const Figure& f, float thickness) {
    return Ring(f.neck.radii.x + 0.01f, thickness, 14, 5).Turned(Vec3(10, 0, 0)).Moved(f.neck.center);
}

Vec3 UnderChin(const Figure& f) {
    return f.neck.center + Vec3(0, -0.04f, f.neck.radii.x + 0.04f);
}

void Scarf(Figure& f, const Look& look) {
    const Vec3 knot = f.neck.center + Heading(48) * (f.neck.radii.x + 0.035f) - Vec3(0, 0.02f, 0);
    // One end of the scarf, made a unit long: cloth up to 0.8, then a band from 0.78 that overlaps
    // it. Only y is scaled, so age changes the length and not the width.
    const Mesh end = (Block({0.085f, 0.8f, 0.03f}, 0.012f).Painted(look.main) +
                      Block({0.095f, 0.2f, 0.034f}).Moved({0, 0.78f, 0}).Painted(look.second))
                         .Scaled({1, f.Grown(0.17f, 0.24f), 1});
    const Mesh ends =
        Stood(end, knot, {0.45f, -1, 0.4f}, Heading(40)) + Stood(end, knot, {1, -0.55f, 0.05f}, Heading(20));
    f.trimmings += (NeckBand(f, 0.052f * look.size).Painted(look.main) + ends).Bound(f.rig.body);
}

void Pendant(Figure& f, const Look& look) {
    const Mesh charm = BodyMotif(f, look, 0.14f, 0.18f);
    // Lowers the charm by 0.85 of its own top, so it hangs from there with a little overlapping
    // the band. A top at 0.18 drops by 0.153 and leaves 0.027 above the point under the chin.
    f.trimmings += (NeckBand(f, 0.024f).Painted(look.second) +
                    charm.Moved(UnderChin(f) - Vec3(0, charm.Extent().max.y * 0.85f, -0.015f)))
                       .Bound(f.rig.body);
}

void SwimRing(Figure& f, const Look& look) {
    // Where head and body share one bone the face is on the trunk, so the ring is drawn in to 0.92
    // and worn lower, at 0.6 of the half height instead of 0.25.
    const float radius = std::max(f.trunk.radii.x, f.trunk.radii.z) * (f.rig.head == f.rig.body ? 0.92f : 1) + 0.035f;
    for (int part = 0; part < 8; ++part) {
        std::vector<std::vector<Vec3>> rings;
        for (int step = 0; step <= 2; ++step) {
            auto& ring = rings.emplace_back();
            // A part spans 45 degrees in two steps, and its last ring falls on the first of the
            // next. Separate pieces give the stripes a hard edge.
            const Vec3 out = Heading(45.0f * part + 22.5f * step);
            for (const Vec2& point : Oval(Vec2(0.07f), 6))
                ring.push_back(out * (radius - point.x) + axis::up * point.y);
        }
        const Mesh piece = Loft(rings).Painted(part % 2 ? look.main : look.second);
        f.trimmings +=
            piece.Moved(f.trunk.center - Vec3(0, f.trunk.radii.y * (f.rig.head == f.rig.body ? 0.6f : 0.25f), 0))
                .Bound(f.rig.body);
    }
}

void Ridge(Figure& f, const Look& look) {
    const int count = f.species.growth < 0.3f ? 3 : 4;
    for (int i = 0; i < count; ++i) {
        const Clay::Spot spot = f.OnBack((Spread(i, count) + 1) / 2);
        // Largest a third of the way along the back: a spread of -0.3 gives 1, -1 gives 0.85 and 1
        // gives 0.71.
        const Mesh motif = BodyMotif(f, look, 0.19f, 0.33f).Scaled(1 - 0.22f * std::abs(Spread(i, count) + 0.3f));
        f.Attach(Stood(motif, Sunk(spot), spot.normal + Vec3(0, 0.3f, -0.2f), flank), spot.position);
    }
}

// Each place is a distance along the back, one to the side, and a size. The list is cut off from
// its end, so the places that matter most come first and mirrored ones stand together.
void Cluster(Figure& f, const Look& look) {
    static const std::array<Vec3, 9> places{{{0.45f, 0, 1.15f},
                                             {0.25f, 0.75f, 0.9f},
                                             {0.25f, -0.75f, 0.9f},
                                             {0.85f, 0.6f, 0.85f},
                                             {0.85f, -0.6f, 0.85f},
                                             {0.55f, 1.15f, 0.7f},
                                             {0.55f, -1.15f, 0.7f},
                                             {0, 0.1f, 0.8f},
                                             {1, 0, 0.7f}}};
    const Mesh motif = BodyMotif(f, look, 0.28f, 0.36f);
    // Growth allows 5 to 9, as 9.5 is cut to 9, the length of the list. A budget of 480 triangles
    // may lower that, but not below 3: a motif of 100 gets 4, one of 200 gets 3. The motif must
    // have triangles, since their number is the divisor.
    const size_t count = std::min(size_t(f.Grown(5, 9.5f)), std::max<size_t>(3, 480 / motif.triangles.size()));
    for (const Vec3& place : std::span(places).first(count)) {
        const Clay::Spot spot = f.OnBack(place.x, place.y);
        f.Attach(Stood(motif.Scaled(place.z), Sunk(spot), spot.normal + Vec3(0, 0.55f, -0.1f), Heading(25)),
                 spot.position);
    }
}

void Load(Figure& f, const Look& look) {
    const Clay::Spot spot = f.OnBack(0.5f);
    // Up outweighs the surface's own direction, so a load stays nearly upright on a slope; even on
    // a vertical side it leans only about 22 degrees.
    f.Attach(Stood(BodyMotif(f, look, 0.4f, 0.55f), Sunk(spot, 0.03f), spot.normal * 0.4f + axis::up, Heading(30)),
             spot.position);
}

void Wings(Figure& f, const Look& look) {
    // The bones pivot at the shoulder mark, so the wing is scaled and turned about its root before
    // being moved there.
    f.rig.wings = f.AddBonePair("Wing", f.shoulder, f.rig.body);
    f.AttachPair(Wing(look).Scaled(f.Grown(0.33f, 0.54f)).Turned(Vec3(0, 14, f.Grown(-14, 4))).Moved(f.shoulder),
                 *f.rig.wings);
}

void Flippers(Figure& f, const Look& look) {
    f.rig.wings = f.AddBonePair("Wing", f.shoulder, f.rig.body);
    f.AttachPair(Stood(BodyMotif(f, look, 0.24f, 0.36f), f.shoulder, {1, -0.55f, -0.1f}, {0.2f, 0.4f, 1}),
                 *f.rig.wings);
}

void Claws(Figure& f, const Look& look) {
    const float size = f.Grown(0.115f, 0.19f) * look.size;
    // At 0.89 of the way to the surface of an egg-shaped trunk, so the arm starts inside it.
    const Vec3 root = f.trunk.center + f.trunk.radii * Vec3(0.75f, -0.15f, 0.45f);
    const Vec3 wrist = root + Vec3(0.13f + size * 0.35f, 0.06f, 0.1f);
    const Mesh finger =
        Tube(Spline<Vec4>(
                 {{0, 0, 0, 0.4f}, {0.35f, 0.65f, 0, 0.62f}, {0.42f, 1.35f, 0, 0.42f}, {0.02f, 1.95f, 0, 0.06f}}, 2),
             7);
    // The second finger is the first one mirrored and made smaller, which forms the pincer. The
    // colours rise between heights of 0.6 and 1.9 in the claw's own units, so painting comes
    // before the scaling to `size`.
    const Mesh claw = (finger + finger.Scaled({-0.9f, 0.75f, 0.7f}).Turned(Vec3(0, 0, 14)))
                          .Painted(Rising(0.6f, look.main, 1.9f, look.second));
    f.rig.arms = f.AddBonePair("Arm", root, f.rig.body);
    f.AttachPair(Tube({{root, 0.045f}, {wrist, 0.04f}}, 5).Painted(look.main) +
                     Stood(claw.Scaled(size), wrist, {0.3f, 1, 0.25f}),
                 *f.rig.arms);
}

void Shoulders(Figure& f, const Look& look) {
    const Clay::Spot spot = f.On({f.trunk.center + f.trunk.radii * Vec3(0.7f, 0.4f, 0), {0.85f, 0.75f, 0}});
    f.trimmings += Stood(BodyMotif(f, look, 0.16f, 0.3f), Sunk(spot, 0.03f), {0.7f, 1, 0}).Paired().Bound(f.rig.body);
}

void Tip(Figure& f, const Look& look) {
    const Vec3 direction = f.tailDirection + axis::up * 0.2f;
    // Rooted 0.025 back along the tail, so the motif is sunk into its end.
    f.trimmings += Stood(BodyMotif(f, look, 0.22f, 0.34f), f.tailTip - f.tailDirection * 0.025f, direction, Heading(45))
                       .Bound(f.TailBone());
}

void Fan(Figure& f, const Look& look) {
    // An odd number always puts one blade upright in the middle. A grown fan has seven over 144
    // degrees, 24 apart.
    const int count = f.species.growth < 0.3f ? 3 : f.species.growth < 0.7f ? 5 : 7;
    const Mesh motif = BodyMotif(f, look, 0.32f, 0.64f);
    for (int i = 0; i < count; ++i) {
        const Vec2 out = OnCircle(90 + Spread(i, count) * f.Grown(38, 72));
        // Blades on the -x side are mirrored. The small tolerance keeps the middle one, whose x
        // may not be exactly zero, as it is.
        const Mesh blade = out.x < -0.01f ? motif.Scaled({-1, 1, 1}) : motif;
        f.trimmings += Stood(blade, f.tailTip + Vec3(0, 0, i % 2 ? -0.015f : 0), {out, -0.5f}).Bound(f.TailBone());
    }
}

// Uses the -x hand, hence the mirrored mark and the second arm bone. Without arm bones the thing
// goes with the body.
void Holds(Figure& f, const Look& look) {
    const Mesh held =
        Stood(BodyMotif(f, look, 0.26f, 0.34f), OnSide(f.hand, -1) + Vec3(-0.02f, 0, 0.03f), {-0.42f, 1, 0.15f});
    f.trimmings += held.Bound(f.rig.arms ? (*f.rig.arms)[1] : f.rig.body);
}

void Orbit(Figure& f, const Look& look) {
    // On the vertical axis at the height of the head, so a turn of the bone carries all three
    // around the creature. They stand at 0.28 beyond the wider of head and trunk.
    const Vec3 center(0, f.head.center.y, 0);
    const float radius = std::max(f.head.radii.x, f.trunk.radii.x) + 0.28f;
    f.rig.orbit = f.model.AddBone("Orbit", center, f.rig.motion);
    for (int i = 0; i < 3; ++i) {
        const Vec3 place =
            center + Heading(-70 + 150.0f * i + (i == 2 ? 25 : 0)) * radius + Vec3(0, 0.24f * float(i) - 0.2f, 0);
        f.features += Motif(look).Scaled(0.15f).Turned(Vec3(0, 25, 12 * Spread(i, 3))).Moved(place).Bound(*f.rig.orbit);
    }
}

} // namespace

// These traits read marks and bones that a body plan leaves, so the figure must have been shaped
// first. Claws also replaces the arm bones that Holds looks up, and Wings and Flippers write the
// same pair.
std::vector<Slot> BodySlots() {
    return {
        {"collar", Collar, "accent", "trim"},
        {"scarf", Scarf, "accent", "trim"},
        {"pendant", Pendant, "gold", "red"},
        {"float", SwimRing, "red", "white"},
        {"badge", [](Figure& f, const Look& look) { f.Pin(BodyMotif(f, look, 0.13f, 0.19f), f.On(f.chest)); }, "accent",
         "trim"},
        {"ridge", Ridge, "accent", "trim"},
        {"cluster", Cluster, "accent", "trim"},
        {"load", Load, "accent", "trim"},
        {"wings", Wings, "coat", "accent"},
        {"flippers", Flippers, "coat", "accent"},
        {"claws", Claws, "coat", "belly"},
        {"shoulders", Shoulders, "accent", "trim"},
        {"tip", Tip, "accent", "trim"},
        {"fan", Fan, "accent", "trim"},
        {"holds", Holds, "accent", "trim"},
        {"orbit", Orbit, "accent", "trim"},
    };
}

} // namespace art
