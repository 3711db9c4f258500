/*
 * Motif looks up a look's kind in one table, calls the maker found there with the look's two
 * colours, and scales the mesh that comes back. The makers keep no state: short ones stand in the
 * table as lambdas, longer or shared ones are functions above it, and some build on others, as the
 * palm does on LeafBlade. Parts that differ in colour are painted before they are joined with +,
 * while a ramp that runs through several parts is painted after. Shapes are often turned or rolled
 * about the origin first and moved into place afterwards, so the order of these calls matters.
 */
#include "tools/art/creatures/Motifs.h"

#include "tools/art/creatures/Pieces.h"

namespace art {
namespace {

/// Copies around +z, like the petals of a flower that faces us.
Mesh Rosette(const Mesh& petal, int count) {
    // The first copy is not turned, and the rest follow at equal angles: five petals stand at 0,
    // 72, 144, 216 and 288 degrees. The product starts with a float, so a count that does not
    // divide 360 loses nothing. A count of 0 gives an empty mesh.
    Mesh mesh;
    for (int i = 0; i < count; ++i)
        mesh += Rolled(petal, 360.0f * i / count);
    return mesh;
}

/// A cushion with a smaller one of another colour set into its front.
Mesh Lined(const Outline& outline, Color outer, Color inner) {
    // Both the shrinking of the lining and the two cushions use this centre, which keeps the rim
    // even. A tip at (0, 1) becomes (0, 0.79) in the lining, and the outline should therefore
    // enclose this point.
    const Vec2 center(0, 0.42f);
    Outline lining;
    for (const Vec2& point : outline)
        lining.push_back(Lerp(center, point, 0.64f));
    // The shift of 0.105 is a little more than the 0.1 at which the outer cushion is cut flat
    // below, so the lining shows in front of it instead of being buried.
    Mesh front = Flat(lining, center, 0.05f).Moved({0, 0, 0.105f}).Painted(Upward(Deep(inner, 0.3f), inner));
    // The normals are drawn strongly forward, so the lining is shaded almost like one flat face.
    // The sum is no longer of unit length and has to be normalized again.
    for (Vertex& vertex : front.vertices)
        vertex.normal = Normalized(vertex.normal * 0.3f + axis::forward);
    // Limits only the front. What lies behind z = 0.1 keeps its bulge.
    const auto hollow = [](Vec3 p) { return Vec3(p.x, p.y, std::min(p.z, 0.1f)); };
    return Cushion(outline, 0.3f, center).Warped(hollow).Painted(outer) + front;
}

// The sway grows with height and is 0 at the root, so the flame stays where it is set: x moves by
// about +0.02 at y = 0.21, -0.07 at y = 0.63 and +0.12 at the tip. The second colour is at the
// bottom here and the main one at the top. Glowing comes last, as it reworks the finished normals.
Mesh Tongue(Color main, Color second) {
    return Glowing(Round({{0, -0.05f}, {0.22f, 0.08f}, {0.29f, 0.3f}, {0.21f, 0.55f}, {0.1f, 0.78f}, {0, 1.05f}}, 6)
                       .Warped([](Vec3 p) { return p + Vec3(0.11f * p.y * std::sin(p.y * 7.5f), 0, 0); })
                       .Painted(Upward(second, main, 0.2f, 0.8f)));
}

// The ramp ends at 1.2, above the tip, so the blade never quite reaches the second colour. The tip
// leans outwards by about 0.12.
Mesh LeafBlade(Color main, Color second) {
    return Leaning(Flat(Leaf(1, 0.56f, 0.42f), {0, 0.45f}, 0.14f), 0.12f).Painted(Upward(main, second, 0.3f, 1.2f));
}

// Each petal is tipped by 14 degrees before the rosette is made, so that each tips along its own
// direction; afterwards it would tilt the flower as a whole, which the turn by -25 does. The
// lowest petals, 0.52 long and 144 degrees from the top, reach down to about -0.42, hence the
// final lift by 0.42.
Mesh Blossom(Color main, Color second) {
    const Mesh petals = Rosette(Petal(main, main.Lighter(0.6f)).Scaled(0.52f).Turned(Vec3(14, 0, 0)), 5);
    return (petals + Ball({0.16f, 0.16f, 0.12f}, 7).Painted(second).Moved({0, 0, 0.05f}))
        .Turned(Vec3(-25, 0, 0))
        .Moved({0, 0.42f, 0});
}

// The stem ends at 0.6, inside the cap, whose underside lies between 0.52 and 0.56, so no gap
// shows between them.
Mesh Mushroom(Color main, Color second) {
    Mesh mesh = Round({{0.17f, 0}, {0.13f, 0.6f}}, 5).Painted(cream);
    mesh += Round({{0, 0.56f}, {0.48f, 0.52f}, {0.44f, 0.76f}, {0.24f, 0.95f}, {0, 1}}).Painted(main);
    const Mesh dot = Round({{0.1f, 0}, {0, 0.04f}}, 6).Painted(second);
    // The spot sits in the middle of the cap's slope from (0.44, 0.76) to (0.24, 0.95), which is
    // at radius 0.34 and height 0.855. Its direction is the normal of that slope, 0.2 up to 0.19
    // outwards. Change the cap's profile and both have to follow.
    return mesh + dot.Planted({0, 0.855f, 0.335f}, {0, 1, 0.95f}).Around(4);
}

// A path of x, y, z and tube radius winds inwards about (0.34, 0.22), from a distance of 0.46 to
// 0.16, while z moves on to `drift`. The paint is centred on the inner end, so the second colour
// is there and the main one outside.
Mesh Coil(Color main, Color second, float turns, float firstRadius, float lastRadius, float drift) {
    std::vector<Vec4> path;
    // About twelve steps a turn, rounded down: 1.15 turns give 13. As t still runs to exactly 1,
    // the full angle is covered, in steps of about 32 degrees. Fewer turns than a twelfth would
    // give 0 steps and a division of 0 by 0.
    const int steps = int(turns * 12);
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const Vec2 point = Vec2(0.34f, 0.22f) + OnCircle(205 - 360 * turns * t) * Lerp(0.46f, 0.16f, t);
        path.emplace_back(point, drift * t, Lerp(firstRadius, lastRadius, t));
    }
    return Tube(path, 6).Painted(Radial({0.34f, 0.22f, drift}, second, 0.6f, main));
}

// The two side branches start within the thickness of the main one, which hides their ends. The
// tip may be thicker than the root: coral passes 0.11 and 0.115, antlers 0.09 and 0.04.
Mesh Branches(Color main, Color second, float thickness, float tip) {
    const float middle = (thickness + tip) / 2;
    return (Curve({{0, -0.05f, 0, thickness}, {0.22f, 0.5f, 0, middle}, {0.18f, 1.05f, 0, tip}}) +
            Curve({{0.1f, 0.25f, 0, middle}, {-0.1f, 0.42f, 0.05f, middle}, {-0.17f, 0.64f, 0.08f, tip}}, 1) +
            Curve({{0.21f, 0.5f, 0, middle}, {0.46f, 0.63f, 0, middle}, {0.58f, 0.88f, 0, tip}}, 1))
        .Painted(Upward(main, second));
}

// The side balls are mirrored before the middle one is added, or that would be doubled. Painting
// the joined mesh gives the three one common ramp, with the second colour below.
Mesh Cloud(Color main, Color second) {
    const Mesh side = Ball(0.27f, 8).Moved({0.36f, 0.27f, 0});
    return (Ball(0.39f, 9).Moved({0, 0.42f, 0}) + side.Paired()).Painted(Upward(second, main, 0, 0.5f));
}

// The lava is slightly wider than the slope where it starts, 0.34 against about 0.325 at height
// 0.44, and so covers the rim. Faceting is applied to the slope alone, which leaves lava and flame
// smooth.
Mesh Volcano(Color main, Color second) {
    const Mesh slope =
        Lathe({{0.66f, -0.2f}, {0.42f, 0.2f}, {0.27f, 0.58f}}, 8, 1).Painted(Upward(Deep(main), main, 0, 0.6f));
    const Mesh lava = Round({{0.34f, 0.44f}, {0.31f, 0.6f}, {0, 0.66f}}).Painted(second);
    return slope.Faceted(0.1f) + lava + Tongue(second, Hex(0xFFE96B)).Scaled({0.75f, 0.6f, 0.75f}).Moved({0, 0.58f, 0});
}

// A lobe is 0.28 deep but moved out by only 0.24, so it reaches past the axis, and the six leave
// no hole in the middle.
Mesh Pumpkin(Color main, Color second) {
    const Mesh lobe =
        Ball({0.26f, 0.38f, 0.28f}, 7).Moved({0, 0.36f, 0.24f}).Painted(Upward(Deep(main), main, 0, 0.5f));
    return lobe.Around(6) +
           Curve({{0, 0.6f, 0, 0.09f}, {0.02f, 0.85f, 0, 0.06f}, {0.14f, 0.98f, 0, 0.06f}}, 1).Painted(second);
}

Mesh Gift(Color main, Color second) {
    // The bands are 0.04 longer than the box is wide, to stand out from its sides. Their heights
    // differ by 0.005 because equal tops would lie in the same plane where they cross.
    const Mesh ribbon = Block({0.16f, 0.69f, 0.77f}) + Block({0.77f, 0.685f, 0.16f});
    const Mesh bow = Rolled(Petal(second, Deep(second)).Scaled({0.45f, 0.4f, 1}), 55).Moved({0, 0.68f, 0}).Paired();
    return (Block({0.73f, 0.67f, 0.73f}, 0.04f).Painted(main) + ribbon.Painted(second) + bow).Turned(Vec3(0, -12, 0));
}

const Catalogue<Maker>& Motifs() {
    // Built on the first call and then kept, so the references that Pick returns stay valid. A key
    // written twice is not reported: the map keeps the first entry. The lambdas must capture
    // nothing, or they would not convert to the function pointer Maker.
    static const Catalogue<Maker> motifs{
        // Ears
        {"point",
         [](Color a, Color b) {
             return Lined(
                 Symmetric({{0, -0.15f}, {0.4f, -0.02f}, {0.44f, 0.26f}, {0.36f, 0.56f}, {0.21f, 0.83f}, {0.06f, 1}}),
                 a, b);
         }},
        {"round", [](Color a, Color b) { return Lined(Oval({0.5f, 0.5f}, 14), a, b).Moved({0, 0.3f, 0}); }},
        {"long",
         [](Color a, Color b) {
             // Stretched before it leans, so the bend works on the full height: at y = 1.6 it is
             // 0.08 * 1.6 * 1.6, about 0.2. The outline itself stays 1 high to suit the centre
             // that Lined uses.
             return Leaning(Lined(Symmetric({{0, -0.1f},
                                             {0.15f, 0},
                                             {0.26f, 0.4f},
                                             {0.28f, 0.62f},
                                             {0.23f, 0.81f},
                                             {0.13f, 0.94f},
                                             {0, 1}}),
                                  a, b)
                                .Scaled({1, 1.6f, 1}),
                            0.08f);
         }},
        {"flop",
         [](Color a, Color b) {
             // This ear hangs outwards rather than standing up, so its colour runs along x. The
             // fourth number of a point is the radius, largest near the end.
             return Curve({{0, -0.05f, 0, 0.16f},
                           {0.25f, 0.42f, 0, 0.22f},
                           {0.72f, 0.62f, 0, 0.33f},
                           {1.15f, 0.58f, 0, 0.22f}},
                          3, 8)
                 .Scaled({1, 1, 0.7f})
                 .Painted(Gradient({0.5f, 0, 0}, a, {1.1f, 0, 0}, b));
         }},
        // Horns
        {"spike",
         [](Color a, Color b) {
             // Like many roots here, it starts below 0, so that it sinks into the surface it is
             // set on.
             return Round({{0.28f, -0.1f}, {0.2f, 0.42f}, {0.06f, 0.92f}, {0, 1}}, 6).Painted(Upward(a, b));
         }},
        {"nub",
         [](Color a, Color b) {
             // Only 0.55 high, hence a ramp that ends at 0.6. With the default end of 0.95 the tip
             // would stay far from the second colour.
             return Round({{0.25f, -0.1f}, {0.23f, 0.25f}, {0.13f, 0.48f}, {0, 0.55f}}, 7)
                 .Painted(Upward(a, b, 0, 0.6f));
         }},
        {"lance",
         [](Color a, Color b) { return Striped(Spline<Vec4>({{0, -0.05f, 0, 0.17f}, {0, 1.3f, 0, 0.02f}}, 6), a, b); }},
        {"horn",
         [](Color a, Color b) {
             return Curve({{0, -0.1f, 0, 0.2f}, {0.2f, 0.45f, 0, 0.16f}, {-0.08f, 1.05f, 0, 0.02f}}, 3, 6)
                 .Painted(Upward(a, b));
         }},
        {"ram", [](Color a, Color b) { return Coil(a, b, 1.15f, 0.22f, 0.07f, 0.35f); }},
        {"curl",
         [](Color a, Color b) {
             // The stem ends at (-0.08, 0.24) with radius 0.11. The raised coil starts at about
             // (-0.08, 0.23) with the same radius, so the two join without a step.
             return Coil(a, b, 1.15f, 0.11f, 0.07f, 0).Moved({0, 0.2f, 0}) +
                    Tube({{0, -0.1f, 0, 0.1f}, {-0.08f, 0.24f, 0, 0.11f}}).Painted(a);
         }},
        {"antler", [](Color a, Color b) { return Branches(a, b, 0.09f, 0.04f); }},
        {"coral", [](Color a, Color b) { return Branches(a, b, 0.11f, 0.115f); }},
        {"cane",
         [](Color a, Color b) {
             // Striped changes colour at the points of the path, so the spline's step count sets
             // how wide the stripes are.
             return Striped(Spline<Vec4>({{0, -0.05f, 0, 0.1f},
                                          {0, 0.35f, 0, 0.1f},
                                          {0, 0.72f, 0, 0.1f},
                                          {0.22f, 0.98f, 0, 0.1f},
                                          {0.46f, 0.7f, 0, 0.1f}},
                                         2),
                            a, b);
         }},
        // Feathers and fins
        {"feather",
         [](Color a, Color b) {
             return Leaning(Flat(Leaf(1, 0.38f, 0.62f), {0, 0.55f}, 0.13f), 0.1f).Painted(Upward(a, b, 0.5f, 0.9f));
         }},
        {"eyespot",
         [](Color a, Color b) {
             // The spot is about three times as thick as the feather, and so stands out from it
             // instead of lying within.
             return Flat(Leaf(1, 0.4f, 0.7f, 4), {0, 0.7f}, 0.05f).Painted(Upward(Deep(a), a)) +
                    Flat(Oval({0.1f, 0.12f}, 8), {}, 0.16f).Moved({0, 0.72f, 0}).Painted(b);
         }},
        {"fin",
         [](Color a, Color b) {
             return Flat({{-0.3f, -0.1f},
                          {-0.36f, 0.35f},
                          {-0.16f, 0.76f},
                          {0.15f, 0.98f},
                          {0.42f, 1},
                          {0.33f, 0.62f},
                          {0.42f, 0.3f},
                          {0.36f, -0.1f}},
                         {0, 0.35f})
                 .Painted(Upward(a, b, 0.3f, 1));
         }},
        {"web",
         [](Color a, Color b) {
             // Coloured by distance from the root instead of by height, so the low outer corners
             // take on the edge colour too.
             return Flat(Symmetric({{0, -0.1f},
                                    {0.2f, 0},
                                    {0.6f, 0.6f},
                                    {0.55f, 0.75f},
                                    {0.3f, 0.68f},
                                    {0.18f, 0.78f},
                                    {0.06f, 1.02f}}),
                         {0, 0.35f}, 0.16f)
                 .Painted(Radial({}, a, 1, b));
         }},
        {"fluke",
         [](Color a, Color b) {
             // The outline ends on the axis at 0.52, below the lobes at 0.98, which makes the
             // notch. The centre at 0.3 has to stay below it.
             return Flat(Symmetric({{0, -0.1f},
                                    {0.16f, 0},
                                    {0.48f, 0.25f},
                                    {0.68f, 0.62f},
                                    {0.68f, 0.98f},
                                    {0.3f, 0.84f},
                                    {0, 0.52f}}),
                         {0, 0.3f})
                 .Painted(Upward(a, b));
         }},
        {"plate",
         [](Color a, Color b) {
             return Flat(Symmetric({{0, -0.15f}, {0.3f, -0.05f}, {0.45f, 0.35f}, {0.3f, 0.66f}, {0, 0.9f}}), {0, 0.3f},
                         0.26f)
                 .Painted(Upward(a, b, 0.2f, 0.9f));
         }},
        {"scallop",
         [](Color a, Color b) {
             // The ribs stand at -46, -23, 0, 23 and 46 degrees with lengths of 0.88, 0.97, 1,
             // 0.97 and 0.88, which rounds the upper edge.
             Mesh shell;
             for (int rib = -2; rib <= 2; ++rib)
                 shell += Rolled(Petal(a, b).Scaled({0.6f, 1 - 0.03f * float(rib * rib), 1}), 23.0f * rib);
             return shell;
         }},
        // Plants
        {"leaf", LeafBlade},
        {"petal", Petal},
        {"flower", Blossom},
        {"mushroom", Mushroom},
        {"pumpkin", Pumpkin},
        {"sprout",
         [](Color a, Color b) {
             return Tube({{0, -0.05f, 0, 0.06f}, {0, 0.5f, 0, 0.05f}}, 5).Painted(Deep(a)) +
                    Rolled(LeafBlade(a, b).Scaled(0.68f), 48).Moved({0, 0.45f, 0}).Paired();
         }},
        {"lotus",
         [](Color a, Color b) {
             // The leaves are tipped before they are copied around, so that each opens away from
             // the middle: the outer seven by 52 degrees, the inner four by 22.
             return LeafBlade(a.Lighter(0.5f), a).Scaled(0.75f).Turned(Vec3(52, 0, 0)).Around(7) +
                    LeafBlade(a.Lighter(0.6f), a).Scaled(0.8f).Turned(Vec3(22, 30, 0)).Around(4) +
                    Bead({0, 0.4f, 0}, 0.16f, b);
         }},
        {"berry",
         [](Color a, Color b) {
             return Bead({0, 0.36f, 0}, 0.38f, a, 8) +
                    Rolled(LeafBlade(b, b.Lighter(0.3f)).Scaled(0.5f), 35).Moved({0, 0.68f, 0});
         }},
        {"holly",
         [](Color a, Color b) {
             return Rolled(Flat(Symmetric(
                               {{0, 0}, {0.3f, 0.25f}, {0.18f, 0.42f}, {0.32f, 0.62f}, {0.13f, 0.72f}, {0, 1}})),
                           50)
                        .Painted(a)
                        .Paired() +
                    Bead({0.14f, 0.15f, 0.12f}, 0.16f, b).Paired() + Bead({0, 0.37f, 0.1f}, 0.16f, b);
         }},
        {"cactus",
         [](Color a, Color b) {
             // The arms are paired before the trunk is added, and the paint comes after both, so
             // that arms and trunk match at equal heights.
             return (Round({{0.18f, -0.1f}, {0.22f, 0.6f}, {0.15f, 0.85f}, {0, 0.92f}}, 7) +
                     Curve({{0, 0.3f, 0, 0.1f}, {0.36f, 0.34f, 0, 0.11f}, {0.42f, 0.66f, 0, 0.11f}}).Paired())
                        .Painted(Upward(Deep(a), a)) +
                    Bead({0, 0.95f, 0}, 0.12f, b);
         }},
        {"pine",
         [](Color a, Color b) {
             // The tiers are scaled by 1, 0.8 and 0.6 and start at 0.05, 0.35 and 0.65. The lowest
             // ends at 0.65, well above the start of the next, and the top is at 1.01. Painting
             // before scaling gives each tier the whole ramp.
             Mesh tree;
             for (const float level : {0.0f, 1.0f, 2.0f})
                 tree += Lathe({{0, 0.03f}, {0.46f, 0}, {0.2f, 0.3f}, {0, 0.6f}}, 7, 70)
                             .Painted(Upward(a, b, 0.05f, 0.55f))
                             .Scaled(1 - level * 0.2f)
                             .Moved({0, 0.05f + level * 0.3f, 0});
             return tree;
         }},
        {"tree",
         [](Color a, Color b) {
             // The colours are swapped because Cloud puts its second one at the bottom.
             return Round({{0.18f, -0.1f}, {0.08f, 0.2f}, {0.08f, 0.6f}}, 6).Painted(wood) +
                    Cloud(b, a).Scaled({0.85f, 0.8f, 1}).Moved({0, 0.42f, 0});
         }},
        {"palm",
         [](Color a, Color b) {
             // The droop uses z as the distance from the trunk, which holds only for the first
             // leaf, so it has to come before Around. A tip at about y = 0.36, z = 0.51 drops by
             // 0.44 and hangs below the crown.
             return Curve({{0, -0.1f, 0, 0.1f}, {0.08f, 0.4f, 0, 0.07f}, {0, 0.85f, 0, 0.06f}}).Painted(wood) +
                    LeafBlade(a, b)
                        .Scaled(0.62f)
                        .Turned(Vec3(55, 0, 0))
                        .Warped([](Vec3 p) { return p - Vec3(0, 1.7f * p.z * p.z, 0); })
                        .Around(6)
                        .Moved({0, 0.85f, 0});
         }},
        // Fire, water, sky and stone
        {"flame", Tongue},
        {"blaze",
         [](Color a, Color b) {
             return Tongue(a, b).Scaled({1.25f, 1, 1.1f}) +
                    Rolled(Tongue(a, b).Scaled(0.66f), 34).Moved({0.08f, 0.03f, 0}).Paired();
         }},
        {"volcano", Volcano},
        {"cloud", Cloud},
        {"drop",
         [](Color a, Color b) {
             return Round({{0, 0}, {0.22f, 0.08f}, {0.32f, 0.32f}, {0.2f, 0.64f}, {0, 1}}, 7).Painted(Upward(a, b));
         }},
        {"spout",
         [](Color a, Color b) {
             // One jet is drawn falling towards +z. The turn by 60 degrees puts the three at 60,
             // 180 and 300, so that none comes straight at the viewer.
             return Curve({{0, -0.05f, 0, 0.05f},
                           {0, 0.55f, 0.08f, 0.08f},
                           {0, 0.85f, 0.3f, 0.12f},
                           {0, 0.68f, 0.56f, 0.14f}})
                 .Turned(Vec3(0, 60, 0))
                 .Around(3)
                 .Painted(Upward(a, b));
         }},
        {"ball",
         [](Color a, Color b) { return Ball(0.38f, 10).Moved({0, 0.34f, 0}).Painted(Upward(a, b, 0.2f, 0.9f)); }},
        {"crystal",
         [](Color a, Color b) {
             return Glowing(
                 Gem(0.24f, 1.1f, 0.34f, 0, 5).Moved({0, -0.1f, 0}).Painted(Upward(a, b, 0.3f, 1.2f)).Faceted(0.2f));
         }},
        {"gem",
         [](Color a, Color b) {
             return Glowing(Gem(0.34f, 1, 0.5f, 0.5f, 4).Painted(Upward(a, b, 0.3f, 1.2f)).Faceted(0.3f));
         }},
        {"rock",
         [](Color a, Color b) { return Rock({0.85f, 0.68f, 0.85f}, 3).Painted(Upward(a, b, 0, 0.9f)).Faceted(0.12f); }},
        {"star",
         [](Color a, Color b) {
             // Painted while still centred on the origin. Moved first, it would have its middle
             // colour at the lower edge.
             return Glowing(Flat(Star(5, 0.56f, 0.29f), {}, 0.34f))
                 .Painted(Radial({}, b, 0.45f, a))
                 .Moved({0, 0.4f, 0});
         }},
        {"snowflake",
         [](Color a, Color b) {
             return Rosette(Flat(Symmetric({{0, 0}, {0.05f, 0.2f}, {0.14f, 0.37f}, {0, 0.56f}}), {0, 0.33f}, 0.12f), 6)
                 .Painted(Radial({}, a, 0.6f, b))
                 .Moved({0, 0.45f, 0});
         }},
        {"moon",
         [](Color a, Color b) {
             return Curve({{-0.3f, 0.92f, 0, 0.01f},
                           {-0.42f, 0.45f, 0, 0.12f},
                           {0, 0.12f, 0, 0.18f},
                           {0.42f, 0.45f, 0, 0.12f},
                           {0.3f, 0.92f, 0, 0.01f}})
                 .Painted(Upward(a, b));
         }},
        {"bolt",
         [](Color a, Color b) {
             return Extrusion({{-0.08f, -0.1f},
                               {0.1f, -0.1f},
                               {0.34f, 0.5f},
                               {0.1f, 0.47f},
                               {0.26f, 1.05f},
                               {-0.28f, 0.24f},
                               {0, 0.28f}},
                              0.13f)
                 .Painted(Upward(a, b));
         }},
        // Made things
        {"heart",
         [](Color a, Color b) {
             return Flat(Heart(0.5f, 16), {}, 0.36f)
                 .Painted(Radial({}, Lerp(a, b, 0.5f), 0.5f, a))
                 .Moved({0, 0.42f, 0});
         }},
        {"arrow",
         [](Color a, Color b) {
             return Flat(Symmetric({{0, 0}, {0.1f, 0.14f}, {0.42f, 0.08f}, {0.3f, 0.52f}, {0, 1}}), {0, 0.35f})
                 .Painted(Upward(a, b));
         }},
        {"gift", Gift},
        {"egg",
         [](Color a, Color b) {
             // Three separate bands give sharp edges between the colours, where a ramp would blend
             // them. Neighbours share their end point and the number of sides, so that they close
             // without gaps.
             return Round({{0, 0}, {0.27f, 0.1f}, {0.37f, 0.36f}}, 9).Painted(a) +
                    Round({{0.37f, 0.36f}, {0.35f, 0.56f}}, 9).Painted(b) +
                    Round({{0.35f, 0.56f}, {0.22f, 0.86f}, {0, 0.98f}}, 9).Painted(a);
         }},
        {"bell",
         [](Color a, Color b) {
             return Round({{0, 0.2f}, {0.45f, 0.12f}, {0.3f, 0.36f}, {0.25f, 0.72f}, {0, 0.9f}})
                        .Painted(Upward(Deep(a), a, 0, 0.6f)) +
                    Bead({0, 0.08f, 0}, 0.12f, b);
         }},
        {"candle",
         [](Color a, Color b) {
             // The crease angle of 60 lies between the 51 degrees from one of the seven sides to
             // the next, which stay smooth, and the 84 at the upper edge, which stays sharp.
             return Lathe({{0.19f, -0.1f}, {0.19f, 0.48f}, {0, 0.5f}}, 7, 60).Painted(cream) +
                    Tongue(a, b).Scaled({0.7f, 0.58f, 0.7f}).Moved({0, 0.52f, 0});
         }},
        {"lantern",
         [](Color a, Color b) {
             // The centre of the paint lies in front of the ball, so the bright spot faces the
             // viewer.
             return Glowing(Ball({0.38f, 0.36f, 0.38f}, 10))
                        .Painted(Radial({0, 0, 0.4f}, Hex(0xFFF7B8), 0.6f, a))
                        .Moved({0, 0.44f, 0}) +
                    Cylinder(0.18f, 0.86f, 0, 6).Painted(b);
         }},
        {"pinwheel",
         [](Color a, Color b) {
             // The wheel is turned about its own hub before it moves to the stick's end. The 0.07
             // in z brings it in front of the stick, whose radius is 0.04.
             return Tube({{0, -0.05f, 0, 0.04f}, {0, 0.7f, 0, 0.04f}}, 4).Painted(wood) +
                    (Rosette(Flat({{0, 0}, {0.26f, 0.24f}, {0, 0.52f}}, {0.08f, 0.25f}, 0.1f), 4)
                         .Painted(Radial({}, b, 0.4f, a)) +
                     Bead({}, 0.08f, gold))
                        .Turned(Vec3(0, 0, 20))
                        .Moved({0, 0.72f, 0.07f});
         }},
        {"parasol",
         [](Color a, Color b) {
             return Tube({{0, -0.05f, 0, 0.04f}, {0, 1.05f, 0, 0.035f}}, 4).Painted(foliage) +
                    Lathe({{0, 0.85f}, {0.7f, 0.68f}, {0.45f, 0.9f}, {0, 1}}, 8, 40)
                        .Painted(Radial({0, 1, 0}, b, 0.7f, a));
         }},
        {"key",
         [](Color a, Color b) {
             return (Tube({{0, -0.1f, 0, 0.07f}, {0, 0.7f, 0, 0.07f}}, 5) +
                     Ring(0.2f, 0.075f, 9, 4).Turned(Vec3(90, 0, 0)).Moved({0.24f, 0.7f, 0}).Paired())
                 .Painted(Upward(a, b));
         }},
        {"swirl",
         [](Color a, Color b) {
             return Leaning(Round({{0.3f, -0.05f},
                                   {0.52f, 0.12f},
                                   {0.36f, 0.3f},
                                   {0.38f, 0.42f},
                                   {0.2f, 0.57f},
                                   {0.21f, 0.68f},
                                   {0, 0.98f}},
                                  9),
                            0.14f)
                 .Painted(Upward(a, b));
         }},
    };
    return motifs;
}

} // namespace

// An unknown kind throws in Pick before anything is built. Scaling is about the origin, so a
// larger motif still stands on the same spot.
Mesh Motif(const Look& look) {
    return Pick(Motifs(), look.kind)(look.main, look.second).Scaled(look.size);
}

} // namespace art
