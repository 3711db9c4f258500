// The five towers of the elements.
#include "tools/art/buildings/Building.h"
#include "tools/art/buildings/Catalogue.h"
#include "tools/art/buildings/Masonry.h"
#include "tools/art/buildings/Palette.h"

namespace art {
namespace {

using namespace palette;

// The heat colour and the lean both depend on the height fraction y / height, so flames of
// differing size keep the same look, and height must not be zero.
Mesh Flame(float radius, float height) {
    const Paint heat = [=](Vec3 at) {
        const float up = at.y / height;
        // The two ramps meet in the same orange at 0.45, so no seam shows. The second spans 0.4
        // and so reaches full red at 0.85 of the height: for the height of 15 used by the fire
        // tower, orange lies at 6.75 and red at 12.75.
        return up < 0.45f ? Lerp(Hex(0xFFF3A0), Hex(0xFFA928), up / 0.45f)
                          : Lerp(Hex(0xFFA928), Hex(0xF2452B), (up - 0.45f) / 0.4f);
    };
    const auto lick = [=](Vec3 p) {
        // The shift is multiplied by the height fraction, so the foot stays on its axis and the
        // sway grows towards the tip.
        return p + axis::right * (radius * 0.3f * p.y / height * Wave(p.y / height, 0.9f));
    };
    return Drop(radius, height, 6).Painted(heat).Warped(lick).Faceted(0.12f);
}

Mesh Cloud(float size) {
    // Moved and Paired bind tighter than the plus, so they touch the smaller ball alone: the big
    // one stays in the middle with a small one on either side.
    const Mesh puffs = Ball({1, 0.8f, 0.9f}, 7) + Ball({0.7f, 0.55f, 0.65f}, 6).Moved({1, -0.2f, 0}).Paired();
    // Scaling comes last, so the limits of the ramp are in unscaled units: with size 2.1 they end
    // up at -1.68 and 0.84.
    return puffs.Painted(Rising(-0.8f, Hex(0xC9E6FA), 0.4f, colors::white)).Scaled(size);
}

/// A lump of earth with turf on it, whose top is at the origin.
Mesh Island(float radius, int sides) {
    const Color soil = Hex(0xB07B4F);
    // Each entry is a radius and a height in units of the island's radius, as Scaled follows.
    // Island(8, 7) therefore hangs 8.4 below its origin, and the middle of its turf bulges 0.64
    // above it.
    return Tiers({{0, -1.05f},
                  {0.55f, -0.7f, bark},
                  {0.92f, -0.22f, soil},
                  {1.04f, -0.2f, moss},
                  {0.95f, 0, moss},
                  {0, 0.08f, moss.Lighter(0.15f)}},
                 sides)
        .Scaled(radius)
        .Faceted(0.08f);
}

} // namespace

Model FireTower() {
    constexpr Color brick = Hex(0xD9573B);
    Building tower("elementalFire");
    // The profile runs from the ground up. Its last step goes back down from 21 to 20, which makes
    // a shallow ember bowl for the flames, whose joints lie just above its bottom.
    tower.solid = Tiers({{8.4f, 0},
                         {7.8f, 1.8f, basalt},
                         {6.2f, 2, slate},
                         {4.7f, 9, brick},
                         {5.2f, 9.2f, basalt},
                         {5, 10.3f, basalt},
                         {4.4f, 10.5f, basalt},
                         {3.7f, 17, brick.Lighter(0.12f)},
                         {6.4f, 19.6f, basalt},
                         {6.8f, 21, gold},
                         {5.6f, 21, gold},
                         {0, 20, ember}},
                        6);
    const Mesh horn =
        Tube({{0, 0, 0, 1.1f}, {0, 2.2f, 1.5f, 0.85f}, {0, 5.4f, 1.1f, 0.05f}}, 4).Painted(Rising(0, basalt, 5, slate));
    tower.solid += OnWall(horn, 6, 19.6f, 6, 30);
    // The lean follows the wall. That narrows by 1.5 over 7 units, and the middle of a hexagon's
    // side moves 0.866 times as far as its corners, so the slope is 1.3 in 7, about 10.5 degrees.
    // Change the profile and this angle and distance must follow.
    tower.solid += OnWall(Arch(4.2f, 6, night).Turned({-10.5f, 0, 0}), 5.5f, 2, 3);
    // The lower panes share the arches' lean and height but stand 0.15 further out, so the light
    // shows in front of the dark arch.
    tower.light = OnWall(Pane(2.8f, 5).Turned({-10.5f, 0, 0}), 5.65f, 2, 3) +
                  OnWall(Pane(1.6f, 3.4f).Turned({-5, 0, 0}), 3.85f, 12, 3, 60);

    // A joint has to exist before At can tie a part to it. Flame, tongues and embers get one each
    // because the clip turns them at different speeds and in different directions.
    const int fire = tower.Joint("Fire", {0, 20.2f, 0});
    const int tongues = tower.Joint("Tongues", {0, 20.4f, 0});
    const int embers = tower.Joint("Embers", {0, 31, 0});
    tower.light +=
        tower.At(fire, Flame(4.2f, 15)) + tower.At(tongues, OnWall(Flame(2.1f, 8.5f).Turned({14, 0, 0}), 2.6f, 0, 3));
    tower.light += tower.At(embers, OnWall(Spark(0.5f, 1.5f, ember), 4.6f, 0, 3).Turned({18, 0, 0}));

    // All joints and parts go in before Finish; the clips are then added to the model it returns
    // and address the joints by the indices kept above, which the lambda copies.
    Model model = tower.Finish();
    model.Animate("Idle", 4, true, [=](Pose& pose, float t) {
        // Here t is the fraction of the clip, from 0 to 1. Turns are whole multiples of 360 and
        // the waves have whole counts, so the loop closes without a jump: 720 is two turns in 4
        // seconds.
        pose[fire].Turn({0, 720 * t, 0}).Stretch(1 + 0.08f * Wave(t, 5) + 0.04f * Wave(t, 11));
        pose[tongues].Turn({0, -360 * t, 0}).Stretch(1 + 0.15f * Wave(t, 7));
        pose[embers].Turn({0, 360 * t, 0}).Move({0, 1.5f * Wave(t, 2), 0});
    });
    return model;
}

Model WaterTower() {
    constexpr Color water = Hex(0x4FC8F5);
    Building tower("elementalWater");
    const auto basin = [&](float radius, float top) {
        // The profile climbs the outside to the lip and then steps 0.9 inwards on the level. For
        // basin(6.6f, 13) the foot is at 9.8, the lip at 13, and the opening has a radius of 5.7.
        return Tiers({{radius * 0.3f, top - 3.2f},
                      {radius * 0.9f, top - 1.2f, ivory},
                      {radius, top, sky},
                      {radius - 0.9f, top, ivory}},
                     10);
    };
    const auto pool = [&](float radius, float height) {
        return Lathe({{radius, height}, {0, height}}, 10).Painted(Radial({0, height, 0}, frost, radius, water));
    };
    tower.solid = Tiers({{10, 0}, {9.6f, 2, stone}, {10, 3.2f, sky}, {8.6f, 3.2f, ivory}}, 10) + basin(6.6f, 13) +
                  basin(4.2f, 21);
    // The stem ends at 18.2, above the foot of the upper basin at 17.8, so the two overlap and no
    // gap opens between them.
    tower.solid += Tiers({{3.2f, 2.5f}, {1.7f, 6, ivory}, {2, 10, ivory}, {1.1f, 18.2f, ivory}}, 8);
    // Each pool is 0.1 wider than the opening it fills and 0.1 lower, so its edge is tucked under
    // the rim: 5.8 at 12.9 against an opening of 5.7 at 13.
    tower.light = pool(8.7f, 3.1f) + pool(5.8f, 12.9f) + pool(3.4f, 20.9f);

    const auto spout = [&](float reach, float fall) {
        // The fourth number of each point is the thickness. The jet starts 0.8 behind its origin,
        // inside the basin, and then bends out and down to (reach, -fall).
        return Tube({{0, 0, -0.8f, 0.5f},
                     {0, 0, reach * 0.45f, 0.65f},
                     {0, -fall * 0.35f, reach * 0.9f, 0.6f},
                     {0, -fall, reach, 0.75f}},
                    4)
            .Painted(Rising(-fall, frost.Lighter(0.5f), 0, water));
    };
    const int spouts = tower.Joint("Spouts", Vec3(0));
    // Reach and fall are fitted to the pool below: the lower jets end at 6.1 + 1.7 = 7.8 from the
    // axis and at height 3, the upper ones at 5 and 13, each within 0.1 of the water's height.
    // Their joint is at the origin, so Bound suffices and nothing has to be carried there by At.
    tower.light += (OnWall(spout(1.7f, 10), 6.1f, 13, 3) + OnWall(spout(1.2f, 8), 3.8f, 21, 3, 60)).Bound(spouts);

    const int drop = tower.Joint("Drop", {0, 23, 0});
    const int spray = tower.Joint("Spray", {0, 26, 0});
    tower.light += tower.At(drop, Drop(4.2f, 12, 8).Painted(Rising(0, Hex(0x1F74E0), 10, frost)).Faceted(0.16f));
    tower.light += tower.At(spray, OnWall(Spark(0.8f, 2, water), 6, 0, 3).Turned({14, 0, 0}));

    Model model = tower.Finish();
    model.Animate("Idle", 12, true, [=](Pose& pose, float t) {
        pose[drop].Move({0, 0.7f * Wave(t, 4), 0}).Turn({0, 360 * t, 0}).Stretch(1 + 0.06f * Wave(t, 4, -0.2f));
        pose[spray].Turn({0, -720 * t, 0});
        pose[spouts].Turn({0, 360 * t, 0});
    });
    return model;
}

Model WindTower() {
    constexpr float hubHeight = 23.5f;
    Building tower("elementalWind");
    // An eighth of a turn separates the corners; half of that, 22.5 degrees, brings flat sides
    // instead of corners behind the arches and panes.
    tower.solid = Tiers({{7.6f, 0},
                         {7.2f, 1.6f, stone},
                         {5.8f, 1.8f, stone},
                         {4.9f, 9.4f, ivory},
                         {6.2f, 10, wood},
                         {6.2f, 10.9f, wood},
                         {4.6f, 10.9f, sand},
                         {3.5f, 21, ivory}},
                        8)
                      .Turned({0, 22.5f, 0});
    tower.solid += OnWall(Arch(3.8f, 5.8f, teal).Turned({-6, 0, 0}), 5.5f, 1.8f, 2);
    tower.light = OnWall(Pane(2.4f, 4.8f).Turned({-6, 0, 0}), 5.65f, 1.8f, 2) +
                  OnWall(Pane(1.6f, 3).Turned({-6, 0, 0}), 4.05f, 14, 4);

    // The cap turns with the wind, so that the sails are seen from every side in time.
    const int cap = tower.Joint("Cap", {0, 21, 0});
    // Joint positions are given in the tower's space even under a parent. As a child of the cap,
    // the sails are carried round with it while they spin about their own hub.
    const int sails = tower.Joint("Sails", {0, hubHeight, 6.6f}, cap);
    // Parts given to At are measured from their joint, here at height 21. The extra 0.6 is half
    // the beam's thickness, which centres it on the hub's height, and its far end lies at 4.6 + 2
    // = 6.6, where the sails' joint is.
    tower.solid += tower.At(
        cap,
        Tiers({{3.3f, 0}, {4.9f, -0.3f, teal}, {4.3f, 3, teal}, {2, 6, teal}, {0.4f, 8.6f, teal}, {0, 11, gold}}, 8) +
            Box({1.2f, 1.2f, 4}, bark).Moved({0, hubHeight - 21.6f, 4.6f}));
    for (int i = 0; i < 5; ++i) {
        const Mesh sail =
            Cushion({{0, 0.5f}, {0.2f, 11.5f}, {-2.6f, 10.8f}, {-4.3f, 8}, {-3.2f, 4.2f}}, 0.9f, {-1.6f, 7}, 0)
                .Painted(Rising(2, colors::white, 11, mint)) +
            Tiers({{0.45f, 0}, {0.3f, 12, wood}}, 4);
        // The order matters: each sail is first pitched by 16 degrees about its own length and
        // then swung to its place in the wheel. The other way round, the five would not share one
        // pitch.
        tower.solid += tower.At(sails, sail.Turned({0, 16, 0}).Turned({0, 0, 72.0f * float(i)}));
    }
    tower.solid += tower.At(sails, Ball(1.4f, 6).Painted(gold));
    const int clouds = tower.Joint("Clouds", {0, 7, 0});
    tower.solid += tower.At(clouds, OnWall(Cloud(2.1f), 9.2f, 0, 2, 60));

    Model model = tower.Finish();
    model.Animate("Idle", 24, true, [=](Pose& pose, float t) {
        pose[cap].Turn({0, 360 * t, 0});
        pose[sails].Turn({0, 0, -360 * 5 * t});
        pose[clouds].Turn({0, -720 * t, 0}).Move({0, 0.7f * Wave(t, 6), 0});
    });
    return model;
}

Model EarthTower() {
    constexpr Color rock = Hex(0xC2A37F);
    Building tower("elementalEarth");
    const auto boulder = [&](Vec3 size, uint32_t seed) {
        return Rock(size, seed).Painted(Rising(0, rock.Darker(0.15f), size.y, sand)).Faceted(0.07f);
    };
    // The stones are sunk into each other to hide the seams: the slab is 2 high, the first boulder
    // starts at 1 and ends at 7.5, and the second starts at 6.8 and ends at 11.8.
    tower.solid = Rock({18, 2, 17}, 2).Painted(moss).Faceted(0.05f) +
                  boulder({11.5f, 6.5f, 10.5f}, 4).Moved({0, 1, 0}) +
                  boulder({7.6f, 5, 7.4f}, 9).Moved({0.5f, 6.8f, 0});
    const Mesh shard = Gem(1.1f, 5.5f, 1.8f, 0, 4).Painted(Rising(0, Hex(0x2FB35C), 5, Hex(0xE2FF8F))).Faceted(0.2f);
    tower.light = OnWall(shard.Turned({24, 0, 0}) + shard.Scaled(0.6f).Turned({30, 0, -35}), 6, 1, 3, 20);

    // The island hangs 8.4 below this joint, down to 13.1, which leaves 1.3 above the upper
    // boulder. The bob of 0.7 in the clip has to stay within that gap.
    const int island = tower.Joint("Island", {0, 21.5f, 0});
    const auto crown = [](Vec3 size, uint32_t seed) {
        return Rock(size, seed).Painted(Rising(0, Hex(0x2F9A55), size.y, Hex(0xB4E060))).Faceted(0.06f);
    };
    const Mesh tree = Tube({{0, 0, 0, 1.7f}, {0.6f, 3, 0, 1}, {-0.2f, 7, 0, 0.9f}}, 5).Painted(bark) +
                      crown({9, 7, 9}, 1).Moved({0, 7, 0}) + OnWall(crown({6, 4.6f, 6}, 6), 3.4f, 5, 3);
    tower.solid += tower.At(island, Island(8, 7) + tree);
    tower.light += tower.At(island, OnWall(Spark(0.7f, 1.7f, gold), 5.6f, 4, 3));
    const int moons = tower.Joint("Moons", {0, 14.5f, 0});
    tower.solid += tower.At(moons, OnWall(Island(2.2f, 5), 9.2f, 0, 3).Turned({8, 0, 0}));

    Model model = tower.Finish();
    model.Animate("Idle", 14, true, [=](Pose& pose, float t) {
        pose[island].Move({0, 0.7f * Wave(t, 3), 0}).Turn({0, 20 * Wave(t), 0});
        pose[moons].Turn({0, 360 * t, 0});
    });
    return model;
}

Model DungeonTower() {
    constexpr Color wall = Hex(0x7468A3), roof = Hex(0x7A3FD1);
    // The bend shifts x by an amount that depends on height alone, so level rings stay level.
    // Walls, windows and the lantern's joint all go through it; whatever sits on the main tower
    // must do so too, or it parts from the wall.
    const auto crooked = [](Vec3 p) { return p + axis::right * (1.2f * Wave(p.y / 30) + 5 * Ramp(p.y, 27, 42)); };
    const auto pane = [](float width, float height) {
        return Arch(width, height, Rising(0, Hex(0xC257FF), height, Hex(0xFBD9FF)));
    };
    Building tower("elementalDungeon");
    tower.solid = Rock({17, 3.4f, 16}, 8).Painted(Rising(0, night, 3, slate)).Faceted(0.08f);
    tower.solid += Tiers({{5.2f, 1},
                          {4, 8, wall},
                          {3.4f, 15, wall},
                          {5.2f, 17, basalt},
                          {5.2f, 22, slate},
                          {7.4f, 21.6f, night},
                          {3.8f, 25, roof},
                          {2.2f, 29, roof},
                          {1.1f, 33, roof.Lighter(0.12f)},
                          {0, 37, roof.Lighter(0.25f)}},
                         6)
                       .Warped(crooked);
    // The side turret is added after the warp and stays straight. It is lowered by 1.5, so its
    // shaft stands between 8.5 and 12.5; its panes, placed below, already use the lowered height
    // of 9.2.
    tower.solid +=
        Tiers({{0, 7}, {2.1f, 10, basalt}, {2.1f, 14, slate}, {3.1f, 13.8f, night}, {1.1f, 16.5f, roof}, {0, 20, roof}},
              6)
            .Moved({6.2f, -1.5f, 0});
    tower.light = (OnWall(pane(2.2f, 3.4f), 4.75f, 17.6f, 6) + OnWall(pane(2.8f, 5).Turned({-8, 0, 0}), 4.5f, 2.8f, 2))
                      .Warped(crooked);
    tower.light += OnWall(pane(1.1f, 2.2f), 1.95f, 9.2f, 2).Moved({6.2f, 0, 0});
    const Mesh shard = Gem(1.3f, 7, 2.2f, 0, 4).Painted(Rising(0, Hex(0x6A2FD0), 7, orchid)).Faceted(0.2f);
    tower.light += OnWall(shard.Turned({22, 0, 0}) + shard.Scaled(0.6f).Turned({28, 0, 38}), 6, 1.4f, 3, 50);

    const int lantern = tower.Joint("Lantern", crooked({0, 36.4f, 0}));
    tower.light += tower.At(lantern, Lantern(1.2f, Hex(0xC257FF)).Moved({1, -2, 0}));
    const int flock = tower.Joint("Flock", {0, 27, 0});
    const Mesh wing =
        TwoFaced(Sheet({{0, 0.5f}, {1.6f, 1.7f}, {3.4f, 0.4f}, {2.3f, 0.3f}, {1.7f, -0.5f}, {1, 0}, {0, -0.7f}}));
    std::vector<int> bats;
    for (int i = 0; i < 3; ++i) {
        const float yaw = 120.0f * float(i);
        // The bats are spaced 120 degrees apart at heights 26, 28 and 30, each turned by its own
        // yaw. As children of the flock they circle when that one bone turns.
        bats.push_back(tower.model.AddBone("Bat" + std::to_string(i),
                                           Heading(yaw) * 8.5f + axis::up * (26 + 2.0f * float(i)), flock,
                                           FromEuler({0, yaw, 0})));
        tower.solid += tower.At(bats.back(), (wing.Paired() + Spark(0.8f, 2.2f, night)).Painted(basalt).Scaled(0.85f));
    }

    Model model = tower.Finish();
    model.Animate("Idle", 8, true, [=](Pose& pose, float t) {
        pose[lantern].Turn({12 * Wave(t, 3), 0, 0});
        pose[flock].Turn({0, 360 * t, 0});
        // The bone's index serves as the phase, so the three flap and bob out of step. Narrowing x
        // between 0.6 and 1 folds the wings, which spread along x.
        for (const int bat : bats)
            pose[bat]
                .Scale({0.8f + 0.2f * Wave(t, 16, 0.3f * float(bat)), 1, 1})
                .Move({0, 0.6f * Wave(t, 4, 0.3f * float(bat)), 0});
    });
    return model;
}

} // namespace art
