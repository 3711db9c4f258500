// What creatures wear on their heads.
#include "tools/art/creatures/Motifs.h"
#include "tools/art/creatures/Pieces.h"

namespace art {
namespace {

// Hats are modelled in head radii around an origin that WearHat puts on the skin near the top of
// the head. A negative height therefore reaches down around the skull.
Mesh Band(float radius, float thickness, float height, Color color) {
    return Ring(radius, thickness, 12, 5).Painted(color).Moved({0, height, 0});
}

// The profile starts and ends on the axis, which closes the underside. Between them it follows a
// quarter ellipse: Dome(0.82, -0.3, 0.42) passes at 62 degrees through a radius of about 0.38 and
// a height of about 0.34.
Mesh Dome(float radius, float base, float top) {
    const auto at = [=](float degrees) { return Vec2(0, base) + OnCircle(degrees) * Vec2(radius, top - base); };
    return Round({{0, base}, {radius * 0.9f, base - 0.05f}, at(8), at(35), at(62), {0, top}}, 14);
}

// The edge hangs 0.12 below `height` while the middle rises 0.08 above it, so the brim droops all
// round.
Mesh Brim(float radius, float height) {
    return Round({{0, height - 0.05f}, {radius, height - 0.12f}, {radius * 0.7f, height + 0.02f}, {0, height + 0.08f}},
                 14);
}

Mesh Toadstool(Color main, Color second) {
    Mesh cap = Dome(1.45f, -0.36f, 0.72f).Painted(Upward(Deep(main), main, -0.4f, 0.3f));
    for (int i = 0; i < 9; ++i) {
        // Even dots sit low and odd ones high. The radii are a little less than the cap's 1.45 and
        // 1.08, so that the dots are rooted in it.
        const Vec3 direction = Heading(40.0f * i + 15, i % 2 ? 50 : 22), radii(1.43f, 1.06f, 1.43f);
        const Mesh dot = Round({{0.25f, -0.02f}, {0, 0.07f}}, 9).Painted(second);
        // Dividing the direction by the radii gives the normal of an ellipsoid, so the dots lie
        // flat on the squashed cap. The shift of 0.36 matches the base of the dome.
        cap += dot.Planted(direction * radii - Vec3(0, 0.36f, 0), direction / radii);
    }
    // Tilted last, so that the dots lean with the cap.
    return cap.Turned(Vec3(-10, 0, 0));
}

// Built once, on the first call. Each maker takes the main colour and then the second.
const Catalogue<Maker>& Hats() {
    static const Catalogue<Maker> hats{
        {"toadstool", Toadstool},
        {"nightcap",
         [](Color a, Color b) {
             // The fourth number of a curve point is its radius. The band has the same 0.64 as the
             // open end, to cover the edge.
             return Curve({{0, -0.2f, 0, 0.64f},
                           {0.08f, 0.35f, 0, 0.44f},
                           {0.48f, 0.72f, 0, 0.22f},
                           {0.92f, 0.45f, 0, 0.07f}},
                          2, 8)
                        .Painted(a) +
                    Band(0.64f, 0.17f, -0.17f, b) + Bead({0.98f, 0.34f, 0}, 0.2f, b, 8);
         }},
        {"witch",
         [](Color a, Color b) {
             // Near the band's height of 0.04 the cone has narrowed from 0.6 to about 0.54, so a
             // ring of radius 0.53 sits half sunk in it. A change to the cone needs a new radius
             // here.
             return (Brim(1.35f, -0.15f) +
                     Curve(
                         {{0, -0.1f, 0, 0.6f}, {0, 0.55f, 0, 0.34f}, {0.15f, 1.05f, 0, 0.16f}, {0.6f, 1.15f, 0, 0.02f}},
                         2, 8))
                        .Painted(a) +
                    Band(0.53f, 0.11f, 0.04f, b);
         }},
        {"beanie",
         [](Color a, Color b) {
             return Dome(0.82f, -0.3f, 0.42f).Painted(a) + Band(0.79f, 0.14f, -0.27f, b) +
                    Bead({0, 0.58f, 0}, 0.24f, b, 8);
         }},
        {"straw",
         [](Color a, Color b) {
             return (Brim(1.4f, -0.16f) + Dome(0.66f, -0.12f, 0.48f)).Painted(a) + Band(0.63f, 0.09f, -0.02f, b);
         }},
        {"topper",
         [](Color a, Color b) {
             return (Brim(0.85f, -0.02f) + Lathe({{0.46f, -0.05f}, {0.54f, 0.8f}, {0, 0.82f}})).Painted(a) +
                    Band(0.45f, 0.1f, 0.14f, b);
         }},
        {"party",
         [](Color a, Color b) {
             return Striped(Spline<Vec4>({{0, -0.12f, 0, 0.46f}, {0, 1, 0, 0.03f}}, 5), a, b) +
                    Bead({0, 1.05f, 0}, 0.15f, gold);
         }},
        {"jester",
         [](Color a, Color b) {
             // Starts at x 0.2 with a radius of 0.5, so it reaches past the middle and overlaps
             // its mirror image without a gap.
             const Mesh point = Curve(
                 {{0.2f, -0.25f, 0, 0.5f}, {0.5f, 0.4f, 0, 0.33f}, {1.05f, 0.55f, 0, 0.17f}, {1.35f, 0.15f, 0, 0.04f}},
                 2, 7);
             return point.Painted(a) + point.Scaled({-1, 1, 1}).Painted(b) +
                    Bead({1.38f, 0.03f, 0}, 0.16f, gold).Paired();
         }},
        {"acorn",
         [](Color a, Color b) {
             return Dome(1.08f, -0.42f, 0.3f).Painted(Upward(a, b, -0.4f, 0.3f)) +
                    Curve({{0, 0.2f, 0, 0.12f}, {0.03f, 0.5f, 0, 0.08f}, {0.2f, 0.68f, 0, 0.09f}}).Painted(a);
         }},
        {"eggshell",
         [](Color a, Color b) {
             // The dome is in the second colour at its rim, the same as the teeth, so they run
             // into each other without a seam.
             return Dome(0.85f, -0.22f, 0.45f).Painted(Upward(b, a, -0.3f, 0.1f)) +
                    Flat({{-0.28f, 0}, {0, -0.32f}, {0.28f, 0}, {0, 0.1f}}, {}, 0.1f)
                        .Painted(b)
                        .Turned(Vec3(-18, 0, 0))
                        .Moved({0, -0.18f, 0.81f})
                        .Around(9);
         }},
        {"lilypad",
         [](Color a, Color b) {
             return Brim(1.2f, 0.02f).Painted(Radial({}, b, 1.2f, a)) +
                    Curve({{0, 0, 0, 0.07f}, {0.03f, 0.3f, 0, 0.05f}, {0.2f, 0.48f, 0, 0.06f}}).Painted(a);
         }},
        {"crown",
         [](Color a, Color b) {
             // Only the spikes go through Around; the bead is added after it and stays single, at
             // the front.
             return Band(0.42f, 0.08f, -0.04f, a) +
                    Flat({{-0.24f, 0}, {0.24f, 0}, {0, 0.58f}}, {0, 0.2f}, 0.16f)
                        .Painted(Upward(a, a.Lighter(0.5f), 0, 0.6f))
                        .Turned(Vec3(14, 0, 0))
                        .Moved({0, -0.04f, 0.4f})
                        .Around(6) +
                    Bead({0, 0.12f, 0.52f}, 0.1f, b);
         }},
        {"halo",
         [](Color a, Color) { return Band(0.6f, 0.07f, 0, a).Turned(Vec3(-18, 0, 0)).Moved({0, 0.42f, -0.1f}); }},
        {"bow",
         [](Color a, Color b) {
             return (Rolled(Petal(a, Deep(a)).Scaled({0.9f, 0.7f, 1.6f}), 78).Paired() + Bead({}, 0.17f, b))
                 .Moved({0, 0.08f, 0.25f});
         }},
        {"wreath",
         [](Color a, Color b) {
             // The band is always foliage; the look's colours go to the seven flowers alone.
             return Band(0.7f, 0.09f, -0.22f, foliage) +
                    (Flat(Rounded(Star(5, 0.36f, 0.13f)), {}, 0.14f).Painted(Radial({}, b, 0.16f, a)))
                        .Turned(Vec3(-30, 0, 0))
                        .Moved({0, -0.14f, 0.78f})
                        .Around(7);
         }},
    };
    return hats;
}

} // namespace

// Scaling about the origin keeps a hat of any size seated on the same point of the head.
Mesh Hat(const Look& look) {
    return Pick(Hats(), look.kind)(look.main, look.second).Scaled(look.size);
}

} // namespace art
