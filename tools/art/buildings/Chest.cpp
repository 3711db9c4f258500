// The treasure chest.
#include "tools/art/buildings/Building.h"
#include "tools/art/buildings/Catalogue.h"
#include "tools/art/buildings/Masonry.h"
#include "tools/art/buildings/Palette.h"

namespace art {
namespace {

using namespace palette;

// Width runs along x and depth along z; rim is the height at which the lid meets the trunk, and
// the hinge, the lid and the treasure are all placed by it.
constexpr float width = 11, depth = 7.6f, rim = 5.2f;
constexpr float openDegrees = 108;

/// Half a barrel along x, standing on the origin.
Mesh Vault(float radius, float length) {
    // Seven points from 0 to 180 degrees; the outline closes along the flat underside at y = 0.
    // With a radius of 3.8 the vault is 3.5 high.
    Outline arc;
    for (int i = 0; i <= 6; ++i)
        arc.push_back(OnCircle(30.0f * float(i)) * Vec2(radius, radius * 0.92f));
    return Extrusion(arc, length).Turned({0, 90, 0});
}

Mesh Trunk() {
    Mesh trunk;
    // Planks are 1.5 high but step by 1.4, so they overlap by 0.1 and leave no gap. They widen
    // upwards, and the gold band at the rim hides the top edge.
    for (int plank = 0; plank < 3; ++plank)
        trunk += Block({width - 0.9f + 0.25f * float(plank), 1.5f, depth - 0.9f + 0.25f * float(plank)}, 0.16f)
                     .Painted(plank % 2 ? wood.Darker(0.08f) : wood)
                     .Moved({0, 0.4f + 1.4f * float(plank), 0});
    trunk += TwoFaced(Block({1.5f, rim - 0.4f, 1.5f}, 0.3f)
                          .Painted(Rising(0, brass, rim, gold))
                          .Moved({width / 2 - 0.65f, 0, depth / 2 - 0.65f})
                          .Paired());
    trunk += TwoFaced(Box({width + 0.5f, 0.8f, 0.9f}, gold).Moved({0, rim - 0.8f, depth / 2 - 0.2f}));
    trunk += Box({0.9f, 0.8f, depth - 1.3f}, gold).Moved({width / 2 - 0.2f, rim - 0.8f, 0}).Paired();
    return trunk + Ring(1, 0.22f, 8, 3).Painted(gold).Turned({0, 0, 98}).Moved({width / 2, 2.7f, 0}).Paired();
}

Mesh Lid() {
    // Colours go by place: the flat underside is pink, and above it the angle round the barrel
    // picks the board. A point with y = z is at 45 degrees, 45 / 30 gives 1, an odd board, so it
    // is the darker teal within a third of the width from the middle.
    const Mesh boards = Tiled(Vault(depth / 2, width - 0.3f), [](Vec3 at) {
        if (at.y < 0.01f) return Hex(0xB8325A);
        return int(glm::degrees(std::atan2(at.y, at.z)) / 30) % 2 && std::abs(at.x) < width / 3 ? teal
                                                                                                : teal.Lighter(0.14f);
    });
    // The bands are a little larger than the boards, and shifted by 0.03 down or up so that no two
    // undersides lie in one plane and flicker.
    const Mesh bands = Vault(depth / 2 + 0.35f, 1.3f).Painted(gold).Moved({width / 2 - 0.45f, -0.03f, 0}).Paired() +
                       Vault(depth / 2 + 0.25f, 1.5f).Painted(gold).Moved({0, 0.03f, 0});
    const Mesh clasp = Extrusion(Symmetric({{0, -2.4f}, {1.5f, -1}, {1.5f, 0.9f}, {0, 1.4f}}), 0.7f, 0.2f)
                           .Painted(gold.Lighter(0.15f));
    return boards + bands + clasp.Moved({0, 0, depth / 2 + 0.45f});
}

Mesh Treasure() {
    Mesh heap = Rock({width - 1, 1.5f, depth - 0.8f}, 3).Painted(Rising(0, Hex(0xFFB12E), 1.5f, lamp)).Faceted(0.25f);
    // From left to right the gems stand at x -3.2, -1.1, 1 and 3.1 and tilt by 25, 5, -15 and -35
    // degrees, so they fan outwards.
    for (int i = 0; i < 4; ++i)
        heap += Spark(0.8f, 1.9f, std::array{coral, sky, orchid, mint}[i])
                    .Turned({20, 0, 25 - 20.0f * float(i)})
                    .Moved({2.1f * float(i) - 3.2f, 1.5f, i % 2 ? 1.3f : -0.2f});
    return heap.Moved({0, rim - 0.7f, 0});
}

} // namespace

Model Chest() {
    Building chest("chest");
    const int body = chest.Joint("Body", Vec3(0));
    // The hinge is the upper back edge, so a turn of this bone swings the lid open.
    const int lid = chest.Joint("Lid", {0, rim, -depth / 2}, body);
    const int sparks = chest.Joint("Sparks", {0, rim + 0.4f, 0}, body);
    // The lid is made about the chest's middle and not about its hinge, so it is moved and bound
    // by hand; At would push it back by half the depth.
    chest.solid = Trunk().Bound(body) + Lid().Moved({0, rim, 0}).Bound(lid);
    chest.light =
        Treasure().Bound(body) + Spark(0.85f, 2, Hex(0xFF4F86)).Moved({0, rim - 0.3f, depth / 2 + 0.75f}).Bound(lid);
    chest.light += chest.At(sparks, OnWall(Spark(0.2f, 0.7f, lamp), 1.8f, 0, 5).Turned({20, 0, 0}));

    Model model = chest.Finish(materials::matcap);
    // A share of 0 is shut and 1 is open; values above 1 swing past the end, which the clips use
    // for the rebound.
    const auto open = [=](Pose& pose, float share) {
        pose[lid].Turn({-openDegrees * share, 0, 0});
        pose[sparks].Move({0, 4.5f * share, 1.2f * share}).Scale(1 + 1.2f * share);
    };
    model.Animate("Idle", 3.5f, true, [=](Pose& pose, float t) {
        const float fidget = Pulse(t, 0.55f, 0.7f, 0.95f);
        pose[body].Turn({0, 0, 4 * fidget * Wave(t, 9)}).Move({0, 0.5f * fidget, 0}).Stretch(1 + 0.015f * Wave(t, 2));
        // The absolute value keeps the lid rattling upwards from shut, so it doesn't dip into the
        // trunk.
        pose[lid].Turn({-9 * fidget * std::abs(Wave(t, 4.5f)), 0, 0});
    });
    model.Animate("Appear", 0.8f, false, [=](Pose& pose, float t) {
        pose[body]
            .Scale(Lerp(0.02f, 1.0f, Ramp(t, 0, 0.35f)))
            .Move({0, 5 * Pulse(t, 0, 0.3f, 0.62f), 0})
            .Stretch(1 + 0.2f * Pulse(t, 0, 0.25f, 0.55f) - 0.22f * Pulse(t, 0.55f, 0.68f, 1));
    });
    model.Animate("Open", 1.1f, false, [=](Pose& pose, float t) {
        const float strain = Pulse(t, 0, 0.3f, 0.42f), leap = Pulse(t, 0.34f, 0.52f, 0.75f);
        pose[body]
            .Turn({0, 0, 5 * strain * Wave(t, 8)})
            .Move({0, 2 * leap, 0})
            .Stretch(1 - 0.18f * strain + 0.14f * leap);
        // The lid overshoots to about 1.16, or 125 degrees, and settles at 1, the share round
        // which Opened sways, so that clip can follow without a jump.
        open(pose, Ramp(t, 0.36f, 0.56f) + 0.16f * Pulse(t, 0.48f, 0.62f, 0.95f));
    });
    model.Animate("Opened", 4, true, [=](Pose& pose, float t) {
        open(pose, 1 + 0.025f * Wave(t, 2));
        pose[sparks].Turn({0, 360 * t, 0});
    });
    return model;
}

} // namespace art
