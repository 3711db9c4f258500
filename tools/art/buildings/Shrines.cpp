// The old places: the obelisk, the altar, the portal and the roost.
#include "tools/art/buildings/Building.h"
#include "tools/art/buildings/Catalogue.h"
#include "tools/art/buildings/Masonry.h"
#include "tools/art/buildings/Palette.h"

namespace art {
namespace {

using namespace palette;

// Two steps, each 1.2 high, so whatever stands on top starts at 2.4. The radius must exceed 2.1,
// or the upper step turns inside out. The lighter tread also keeps the two risers in separate runs
// of colour.
Mesh Dais(float radius, Color step, Color top, int sides) {
    return Tiers({{radius, 0},
                  {radius - 0.3f, 1.2f, step},
                  {radius - 1.9f, 1.2f, step.Lighter(0.25f)},
                  {radius - 2.1f, 2.4f, step},
                  {0, 2.4f, top}},
                 sides);
}

/// One of three flat signs, about 2 units across.
Mesh Rune(int kind) {
    // The kind indexes this array directly, so it must be 0, 1 or 2.
    const Outline signs[] = {
        Star(4, 1.4f, 0.5f),
        {{-1.1f, -1}, {0, -0.1f}, {1.1f, -1}, {1.1f, 0}, {0, 1}, {-1.1f, 0}},
        {{0.7f, 1.4f}, {-0.9f, -0.2f}, {-0.1f, -0.3f}, {-0.6f, -1.4f}, {0.9f, 0.3f}, {0.2f, 0.4f}}};
    return Sheet(signs[kind]).Painted(frost);
}

/// A disc in the x-y plane with arms that wind in to a bright middle.
Mesh Whirl(float radius) {
    const Mesh disc = Lathe({{1, 0}, {0.75f, 0.05f}, {0.5f, 0.1f}, {0.25f, 0.14f}, {0, 0.16f}}, 12);
    // The stripes are chosen while the sectors are still straight, since the twist below would
    // shift the angles they are picked by. Six stripes on 12 sides make each arm two faces wide.
    Mesh arms = Striped(disc, 6, Hex(0x5B2FC4), Hex(0xC86BFF));
    for (Vertex& vertex : arms.vertices) {
        // Runs from 0 at the rim to 1 at the centre. Halfway in, the colour is 0.3 of the way to
        // the bright one and the point has turned 60 degrees, while the rim stays put.
        const float inward = 1 - glm::length(Vec2(vertex.position.x, vertex.position.z));
        vertex.color = Lerp(vertex.color, Hex(0xE6FBFF), inward * inward * 1.2f);
        vertex.position = FromEuler({0, 120 * inward, 0}) * vertex.position;
    }
    // Tips the y axis over to +z, so the raised middle faces forward before the mirrored back is
    // added.
    return TwoFaced(arms.Scaled(radius).Turned({90, 0, 0}));
}

Mesh Nest() {
    // The profile passes over the rim and ends at the centre, 2.2 below it, which hollows the
    // bowl.
    const Mesh bowl = Lathe({{2, -3}, {6.4f, -1.8f}, {8.4f, 0.4f}, {8, 2.2f}, {6.4f, 2.2f}, {0, 0}}, 10, 70);
    Mesh nest = bowl.Painted(Rising(-3, wood, 2.2f, Hex(0xF2C978)));
    Dice dice(5);
    for (int i = 0; i < 10; ++i) {
        const Mesh straw = Lathe({{0, -5}, {0.6f, 0}, {0, 5}}, 3).Painted(i % 2 ? Hex(0xFFDF94) : wood);
        // The straw is laid nearly flat while it is still at the origin, so that after the move it
        // runs along the wall and not out of it. Ten steps of 36 degrees close the circle,
        // alternating between a high and a low row.
        nest += straw.Turned({0, 0, dice.Between(66, 84)})
                    .Moved({0, i % 2 ? 1.9f : 0.2f, 8.2f})
                    .Turned({0, 36.0f * float(i), 0});
    }
    return nest;
}

Mesh GreatEgg() {
    Mesh egg = Egg(14, 12).Painted(Rising(1, Hex(0xFFD9A3), 11, Hex(0xFFFBF0)));
    for (int i = 0; i < 8; ++i) {
        const bool high = i % 2;
        // The spot's edge lies 0.3 below its own origin, which sinks it into the shell. In the low
        // row the egg's radius is 0.38 * 14 = 5.32, and a spot centred at 5.5 has its edge at 5.2.
        const Mesh spot = Tiers({{high ? 1.15f : 1.6f, -0.3f}, {0, 0.25f, high ? coral : teal}}, 8);
        const float yaw = 45.0f * float(i);
        egg += spot.Planted(Heading(yaw) * (high ? 4.7f : 5.5f) + axis::up * (high ? 9.6f : 5.6f),
                            Heading(yaw, high ? 20 : 0));
    }
    return egg;
}

} // namespace

Model Obelisk() {
    constexpr Color low = Hex(0x4A6BC9), high = Hex(0x86B4F5);
    // One taper for the blocks and their runes, so the sides line up across the gaps between
    // blocks.
    const auto radiusAt = [](float height) { return 4.7f - 0.065f * height; };
    Building obelisk("obelisk");
    obelisk.solid = Dais(9.5f, stone, sand, 4) + Tiers({{5.4f, 2.4f}, {5.2f, 3.6f, gold}, {0, 3.8f, gold}}, 4);
    // The dais has 4 sides and so its corners at 45 degrees, which is where the stones stand. The
    // index also serves as the seed, and makes them 5 and 6.6 high by turns.
    for (uint32_t i = 0; i < 4; ++i)
        obelisk.solid +=
            StandingStone({2.8f, 5 + float(i % 2) * 1.6f, 2.4f}, stone, i).Moved(Heading(45 + 90.0f * float(i)) * 9.2f);

    // Three blocks, of which the upper two float.
    const Vec2 spans[] = {{3.6f, 14}, {15.4f, 22}, {23.4f, 29.5f}};
    std::vector<int> blocks;
    for (int i = 0; i < 3; ++i) {
        const float from = spans[i].x, to = spans[i].y, middle = (from + to) / 2;
        // The joint sits at the block's own middle, so a turn or bob leaves it centred. Meshes
        // given to Bound are already at their height in the model, while those given to At are
        // built around the joint.
        const int block = blocks.emplace_back(obelisk.Joint("Block" + std::to_string(i), {0, middle, 0}));
        // Starting and ending on the axis closes both ends, which show when a block floats. A bare
        // Lathe has a corner at +z, hence the 45 degrees. The paint spans heights 3 to 30, so one
        // gradient runs through all three blocks.
        obelisk.solid += Lathe({{0, from}, {radiusAt(from), from}, {radiusAt(to), to}, {0, to}}, 4)
                             .Turned({0, 45, 0})
                             .Painted(Rising(3, low, 30, high))
                             .Bound(block);
        // A square's face lies at 0.707 of its corner radius, and 0.12 more keeps the rune clear
        // of it. The lean of 2.6 degrees follows the taper, 0.065 * 0.707 per unit of height.
        obelisk.light += OnWall(Rune(i).Scaled(1.6f - 0.2f * float(i)).Turned({-2.6f, 0, 0}),
                                radiusAt(middle) * 0.71f + 0.12f, middle, 4)
                             .Bound(block);
        // Halfway into the 1.4 gap below the block. It is not bound to the block, so it stays
        // still while the block turns.
        if (i > 0) obelisk.light += Spark(2.2f, 4, frost).Moved({0, from - 0.7f, 0});
    }
    obelisk.solid +=
        Tiers({{0, 29.5f}, {3.4f, 29.5f, brass}, {3.3f, 30.3f, gold}, {0, 35.5f, gold}}, 4).Bound(blocks[2]);
    const int motes = obelisk.Joint("Motes", {0, 18, 0});
    obelisk.light += obelisk.At(motes, OnWall(Spark(0.8f, 2.6f, frost), 7, 0, 3));

    Model model = obelisk.Finish();
    // Two half turns add up to 360 degrees, so the loop closes, and a square block looks the same
    // after each of them. The bobs of 0.3 and 0.6 together stay below the gap of 1.4. The joint
    // indices are captured by value because the clip outlives this call.
    model.Animate("Idle", 8, true, [=](Pose& pose, float t) {
        pose[blocks[1]]
            .Turn({0, 180 * (Ramp(t, 0.05f, 0.3f) + Ramp(t, 0.55f, 0.8f)), 0})
            .Move({0, 0.3f * Wave(t, 2), 0});
        pose[blocks[2]]
            .Turn({0, -180 * (Ramp(t, 0.2f, 0.45f) + Ramp(t, 0.7f, 0.95f)), 0})
            .Move({0, 0.6f * Wave(t, 2, 0.1f), 0});
        pose[motes].Turn({0, 360 * t, 0}).Move({0, 3 * Wave(t), 0});
    });
    return model;
}

Model Altar() {
    Building altar("altar");
    altar.solid = Dais(11.5f, stone, violet.Lighter(0.3f), 12);
    altar.solid += Tiers(
        {{3, 2.4f}, {1.6f, 4.2f, ivory}, {1.8f, 5.6f, ivory}, {4, 7.4f, ivory}, {4.3f, 8.2f, gold}, {3.4f, 8.2f, gold}},
        8);
    // The glowing surface lies 0.2 below the gold rim and is 0.1 wider than its opening, so no
    // slit shows at the edge.
    altar.light = Tiers({{3.5f, 8}, {0, 8, orchid}}, 8);

    // Three gates of standing stones.
    const Mesh lintel = Block({9.6f, 2.4f, 3.2f}, 0.5f).Painted(Rising(0, stone, 2.4f, ivory)).Moved({0, 11.4f, 0});
    const Mesh turf = StandingStone({5, 0.9f, 3.2f}, moss, 3).Moved({1.4f, 13.7f, 0});
    // Only the upright is paired. The lintel and the turf are added afterwards, so the turf stays
    // off centre. The uprights' tips at 13 end inside the lintel, which starts at 11.4.
    const Mesh gate = StandingStone({3.2f, 13, 3}, stone, 7).Moved({2.9f, 0, 0}).Paired() + lintel + turf;
    altar.solid += OnWall(gate, 8.4f, 1, 3, 60);
    // Shares its radius, count and yaw with the gates, so that one lantern hangs in each of them.
    altar.light += OnWall(Lantern(1, ember), 8.4f, 10.7f, 3, 60);

    const int moon = altar.Joint("Moon", {0, 19.5f, 0});
    Outline outer, inner;
    // Draws a crescent as one closed loop: the outer arc runs from 125 to 415 degrees, and the
    // inner one runs back. The inner arc skips both ends (i % 8 is 0), so the horns come to a
    // point, and its shift of 1.1 makes the crescent thickest opposite the opening.
    for (int i = 0; i <= 8; ++i) {
        outer.push_back(OnCircle(125 + 290.0f * float(i) / 8) * 4.6f);
        if (i % 8) inner.push_back(OnCircle(55 - 290.0f * float(i) / 8) * 3.1f + Vec2(0, 1.1f));
    }
    outer.insert(outer.end(), inner.begin(), inner.end());
    altar.solid += altar.At(moon, Extrusion(outer, 1.3f).Painted(Rising(-4, gold, 4, lamp)));
    altar.light +=
        altar.At(moon, Ball(1.9f, 8).Painted(Rising(-2, violet, 1.5f, orchid.Lighter(0.5f))).Moved({0, 1.2f, 0}));
    const int motes = altar.Joint("Motes", {0, 11, 0});
    altar.light += altar.At(motes, OnWall(Spark(0.6f, 2, orchid), 2, 0, 3));

    Model model = altar.Finish();
    model.Animate("Idle", 8, true, [=](Pose& pose, float t) {
        pose[moon].Turn({0, 360 * t, 0}).Move({0, 0.7f * Wave(t, 2), 0});
        pose[motes].Turn({0, -720 * t, 0}).Move({0, Wave(t, 2, 0.2f), 0});
    });
    return model;
}

Model Portal() {
    constexpr int stones = 10;
    constexpr float radius = 8.6f;
    Building portal("portal");
    portal.solid = Dais(9, slate, basalt, 8);
    // Lifted 0.15 above the dais top at 2.4, so that the two surfaces do not coincide.
    portal.light = Tiers({{4.8f, 2.55f}, {3.8f, 2.55f, orchid}}, 8);
    for (int i = 0; i < 3; ++i)
        portal.light +=
            Gem(1, 4.5f, 1.6f, 0, 4)
                .Painted(Rising(0, violet, 4, orchid))
                .Faceted(0.2f)
                .Planted(Heading(120.0f * float(i) + 60) * 7.6f + axis::up, Heading(120.0f * float(i) + 60, 70));

    const int ring = portal.Joint("Ring", {0, 15.5f, 0});
    // As a child of the ring it follows the ring's turn and bob, and adds its own spin. Its place
    // is still given in the model's space, not the ring's.
    const int whirl = portal.Joint("Whirl", {0, 15.5f, 0}, ring);
    for (int i = 0; i < stones; ++i) {
        // Thick and thin stones alternate, which needs an even number of them to work out where
        // the circle closes.
        const float depth = i % 2 ? 2.6f : 3.6f, height = i % 2 ? 1.3f : 2.1f;
        const Mesh wedge =
            Extrusion({{-2.1f, -1.5f}, {2.1f, -1.5f}, {2.9f, height}, {0, height + 0.7f}, {-2.9f, height}}, depth);
        // Moves a mesh up to the rim and then swings it about z, so stone 0 is at the top. The
        // stone and its rune both go through here and stay together.
        const auto placed = [&](const Mesh& mesh) {
            return portal.At(ring, mesh.Moved({0, radius, 0}).Turned({0, 0, 360.0f * float(i) / stones}));
        };
        portal.solid += placed(wedge.Painted(i % 2 ? slate : stone));
        if (i % 2 == 0)
            portal.light += placed(TwoFaced(Rune(0).Painted(Hex(0xB04DFF)).Moved({0, 0.4f, depth / 2 + 0.12f})));
    }
    // The radius of 7.8 reaches past the stones' inner faces at 8.6 - 1.5 = 7.1, so no gap is left
    // around it.
    portal.light += portal.At(whirl, Whirl(radius - 0.8f));

    Model model = portal.Finish();
    model.Animate("Idle", 16, true, [=](Pose& pose, float t) {
        pose[ring].Turn({0, 360 * t, 0}).Move({0, 0.5f * Wave(t, 4), 0});
        pose[whirl].Turn({0, 0, 360 * 4 * t});
    });
    return model;
}

Model Roost() {
    constexpr float nestHeight = 24;
    Building roost("roost");
    const Paint timber = Rising(0, bark, 22, wood);
    roost.solid =
        Tube(Spline<Vec4>({{0, 0, 0, 4.6f}, {1.3f, 7, 0.5f, 2.9f}, {-1.2f, 15, -0.4f, 2.4f}, {0, 22, 0, 3.2f}}, 2), 7)
            .Painted(timber);
    roost.solid += Tube({{0, 4, 1.5f, 2}, {0.5f, 1.2f, 5, 1.5f}, {-0.4f, 0, 8.5f, 0.6f}}, 4).Painted(timber).Around(4);
    for (int i = 0; i < 3; ++i) {
        const float height = 11 + 2.5f * float(i);
        const Mesh bough = Tube({{0, -3, 0, 1.3f}, {0, -1.5f, 4.5f, 0.9f}, {0, 1.5f, 8, 0.7f}}, 4).Painted(wood) +
                           Rock({8, 4.8f, 7.4f}, 3 + i)
                               .Painted(Rising(0, Hex(0x3FA05A), 4.5f, Hex(0xB4E060)))
                               .Faceted(0.06f)
                               .Moved({0, 0.5f, 8.4f});
        roost.solid += bough.Moved({0, height, 0}).Turned({0, 70 + 120.0f * float(i), 0});
        // Uses the bough's yaw and hangs 1.4 below its height, so the two must change together.
        roost.light += OnWall(Lantern(1, ember), 9.5f, height - 1.4f, 1, 70 + 120.0f * float(i));
    }
    const int nest = roost.Joint("Nest", {0, nestHeight, 0});
    // The egg hangs from the nest's joint, so whatever moves the nest carries the egg along.
    const int egg = roost.Joint("Egg", {0, nestHeight + 0.3f, 0}, nest);
    roost.solid += roost.At(nest, Nest()) + roost.At(egg, GreatEgg());

    Model model = roost.Finish();
    model.Animate("Idle", 3, true,
                  [=](Pose& pose, float t) { pose[egg].Turn({0, 0, 3 * Wave(t)}).Stretch(1 + 0.02f * Wave(t, 2)); });
    model.Animate("Exp", 1.4f, false, [=](Pose& pose, float t) {
        // The egg is in the air from 0.25 to 0.7 of the clip. One squash comes before the jump and
        // one around the landing.
        const float flight = InverseLerp(0.25f, 0.7f, t), squash = Pulse(t, 0, 0.2f, 0.3f) + Pulse(t, 0.66f, 0.76f, 1);
        // The arc f * (1 - f) peaks at a quarter, so the egg rises 6 at mid-flight and is back at
        // 0 when its full turn ends.
        pose[egg].Move({0, 24 * flight * (1 - flight), 0}).Turn({0, 360 * flight, 0}).Stretch(1 - 0.2f * squash);
        pose[nest].Move({0, -0.7f * squash, 0});
    });
    model.Animate("Exp2", 1.6f, false, [=](Pose& pose, float t) {
        // The strength is 0 at both ends, so the clip starts and ends in the rest pose. The two
        // swings of the egg are a quarter cycle apart, which sends its tip round instead of to and
        // fro.
        const float strength = Pulse(t, 0, 0.3f, 1);
        pose[egg].Turn({12 * strength * Wave(t, 4, 0.25f), 0, 20 * strength * Wave(t, 4)});
        pose[nest].Turn({0, 0, 3 * strength * Wave(t, 4, 0.15f)});
    });
    return model;
}

} // namespace art
