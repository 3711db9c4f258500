// The stop: a pillar with a bud of petals, which opens to free its crystal as the player comes near.
#include "tools/art/buildings/Building.h"
#include "tools/art/buildings/Catalogue.h"
#include "tools/art/buildings/Masonry.h"
#include "tools/art/buildings/Palette.h"

namespace art {
namespace {

using namespace palette;

// FarStop and NearStop are both built from these numbers, which keeps their crystals and petals in
// the same places.
constexpr float cupHeight = 16.2f, crystalHeight = 24;
/// Where the camera looks while the stop is picked.
constexpr float zoomedCrystalHeight = 39;
/// How a stop that is out of reach differs from the rest pose.
constexpr float farScale = 0.88f, farSink = 1.8f, farFold = 17;
constexpr int petalCount = 6;

const Material stoneMaterial{.name = "Stone"};

// The material is unlit, so the shading of the facets has to come from the texture, by way of the
// coordinates that Cut assigns.
Material CrystalMaterial() {
    return {.name = "Crystal", .shader = Shader::Unlit, .texture = std::make_shared<Picture>(CrystalColors(false))};
}

/// Points each facet at its own column of CrystalColors.
Mesh Cut(const Mesh& gem) {
    // Faceting comes first, so that the three corners of a triangle share a normal and with it a
    // column.
    Mesh mesh = gem.Faceted().Painted(colors::white);
    const Bounds bounds = mesh.Extent();
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 normal = vertex.normal;
        const float brightness =
            0.5f + 0.3f * std::sin(std::atan2(normal.x, normal.z) * 2 + normal.y * 5) + 0.25f * normal.y;
        // The second coordinate is 0 at the top and 1 at the foot, as CrystalColors draws it. It
        // is measured on this mesh alone, so a gem of any height spans the whole gradient.
        const Vec2 at(brightness, InverseLerp(bounds.max.y, bounds.min.y, vertex.position.y));
        // The brightness can reach from -0.05 to 1.05. The clamp also keeps samples over a pixel
        // away from the border of the 32-pixel picture, where filtering could mix in the opposite
        // edge.
        vertex.uv = glm::clamp(at, 0.04f, 0.96f);
    }
    return mesh;
}

/// Each ring is turned half a side from the last, which makes the facets triangles.
Mesh Crystal(const Outline& profile) {
    constexpr int sides = 6;
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& point : profile) {
        // Has to be read before the new ring is added, since it counts the rings so far. With 6
        // sides each ring is 30 degrees on from the last.
        const float twist = -0.5f * float(rings.size());
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(Heading(360 * (float(side) - twist) / sides) * point.x + axis::up * point.y);
    }
    return Cut(Loft(rings));
}

Mesh Pillar(bool detailed) {
    if (!detailed)
        return Tiers({{4.8f, 0},
                      {4.4f, 1.5f, stone},
                      {2.7f, 1.7f, stone},
                      {2.1f, 4, teal},
                      {1.25f, 13.2f, ivory},
                      {2.5f, cupHeight, gold},
                      {0, cupHeight, brass}},
                     6);
    // The stripes multiply the ivory, and 12 of them on 12 sides give each side one shade. The
    // shaft starts inside the gold collar and ends inside the cup, which hides its open ends.
    const Mesh shaft = Tiers({{2.1f, 4.2f}, {1.55f, 8, ivory}, {1.25f, 13, ivory}}, 12);
    return Tiers({{4.8f, 0}, {4.7f, 1.1f, stone}, {4.2f, 1.5f, stone}, {0, 1.7f, stone}}, 6) +
           Striped(shaft, 12, colors::white, Hex(0xF0E6E4)) +
           Tiers({{2.9f, 1.5f}, {2.2f, 3.6f, teal}, {2.5f, 4, gold}, {2, 4.5f, gold}}, 12) +
           Tiers({{1.2f, 12.8f},
                  {1.8f, 13.4f, gold},
                  {1.3f, 14, gold},
                  {2, 14.7f, teal},
                  {2.3f, 15.6f, teal},
                  {2.75f, cupHeight, gold},
                  {2.1f, 16.6f, gold},
                  {0, 16.2f, brass}},
                 12);
}

/// From its hinge at the origin, leaning out towards +z.
Mesh Petal(bool detailed) {
    constexpr float length = 4.9f;
    const Mesh flat = detailed ? Cushion(Leaf(length, 2.7f, 0.5f, 4), 0.8f, {0, length * 0.5f}, 0)
                               : Cushion({{0, -0.6f}, {1.5f, length * 0.5f}, {0, length}, {-1.5f, length * 0.5f}}, 0.8f,
                                         {0, length * 0.5f}, 0);
    // Painted while flat, so the gradient follows the petal's length. The bend grows with the
    // square of the distance: almost nothing at the hinge, and 0.075 * 4.9 * 4.9 = 1.8 at the tip.
    return flat.Painted(Rising(0.5f, Hex(0x14958F), length, Hex(0x86F0CF)))
        .Warped([](Vec3 p) { return p - axis::forward * (0.075f * p.y * p.y + 0.18f * p.x * p.x); })
        .Turned({58, 0, 0});
}

constexpr float hingeRadius = 1.9f, hingeHeight = cupHeight - 0.2f;

// One whole turn and two whole bobs as the phase goes from 0 to 1, so a looping clip has no jump.
void Hover(Transform& crystal, float phase) {
    crystal.Turn({0, 360 * phase, 0}).Move({0, 0.45f * Wave(phase, 2), 0});
}

Model Finished(Building& stop, const Material& crystal) {
    Model model = stop.Finish(stoneMaterial, crystal);
    // Only stored on the root node as data; the materials here do not use it.
    model.nodes[Model::root].extras["usedTint"] = std::vector{0.74f, 0.7f, 0.8f};
    return model;
}

} // namespace

// Both versions share one layout and differ only in their four colours, so the coordinates from
// Cut fit either.
Picture CrystalColors(bool used) {
    const Color foot = Hex(used ? 0x55527A : 0xD81F7A), middle = Hex(used ? 0x7C7CA3 : 0xFF5C7A);
    const Color tip = Hex(used ? 0xA9AECB : 0xFFB347), glint = Hex(used ? 0xD5D9EA : 0xFFF6C8);
    return Picture::Drawn(32, 32, [=](Vec2 at) {
        // Rises from the foot to the top and from dark columns to bright ones. The middle colour
        // is reached at 0.4 and the tip colour at 0.85, so the centre of the picture, at 0.45, is
        // just past the middle colour.
        const float level = (1 - at.y) * 0.9f + (at.x - 0.5f) * 0.9f;
        const Color body = level < 0.4f ? Lerp(foot, middle, level / 0.4f) : Lerp(middle, tip, (level - 0.4f) / 0.45f);
        return Lerp(body, glint, Ramp(at.x, 0.55f, 1.15f) * 0.9f + Ramp(at.y, 0.25f, 0) * 0.3f);
    });
}

Model FarStop() {
    Building stop("stop");
    // Sinking before scaling gives (24 - 1.8) * 0.88 = 19.5, the height that the "Far" clip of
    // NearStop reaches as well.
    const int gem = stop.Joint("Float", {0, (crystalHeight - farSink) * farScale, 0});
    const Mesh petals = OnWall(Petal(false).Turned({-farFold, 0, 0}), hingeRadius, hingeHeight, petalCount);
    stop.solid = (Pillar(false) + petals).Scaled(farScale);
    stop.light = stop.At(gem, Crystal({{0, -5}, {3.1f, -0.9f}, {2.9f, 1.7f}, {0, 5}}).Scaled(farScale));

    Model model = Finished(stop, CrystalMaterial());
    model.Animate("Idle", 8, true, [=](Pose& pose, float t) { Hover(pose[gem], t); });
    return model;
}

Model NearStop() {
    const Material crystal = CrystalMaterial();
    Building stop("stopNear");
    // All other joints hang from this one at the origin, so scaling it resizes the whole stop from
    // the ground up.
    const int body = stop.Joint("Body", Vec3(0));
    stop.solid = Pillar(true).Bound(body);
    std::vector<int> petals;
    for (int i = 0; i < petalCount; ++i) {
        const float yaw = 360.0f * float(i) / petalCount;
        // The bone is turned to its yaw, so its own x axis lies along the hinge and one turn about
        // x folds any petal.
        petals.push_back(stop.model.AddBone("Petal" + std::to_string(i),
                                            Heading(yaw) * hingeRadius + axis::up * hingeHeight, body,
                                            FromEuler({0, yaw, 0})));
        stop.solid += stop.At(petals.back(), Petal(true));
    }

    const int halo = stop.Joint("Halo", {0, crystalHeight, 0}, body);
    stop.solid += stop.At(halo, Ring(4.5f, 0.15f, 24, 3).Painted(gold.Lighter(0.2f)));
    // Light meshes get the crystal's texture, so the sparks need the coordinates from Cut too.
    stop.light = stop.At(halo, OnWall(Cut(Spark(0.55f, 1.8f, colors::white)), 4.5f, 0, 3));

    const int lift = stop.Joint("Float", {0, crystalHeight, 0}, body);
    // The crystal is a mesh on a node of its own, not part of the skin, and moves with the joint
    // above it.
    const int gem = stop.model.AddNode("Crystal", Vec3(0), lift);
    stop.model.Add(Crystal({{0, -5}, {2, -2.6f}, {3.2f, -0.4f}, {3, 1.6f}, {1.7f, 3.4f}, {0, 5}}), crystal, gem);
    stop.model.AddNode("Glow", Vec3(0), gem);

    Model model = Finished(stop, crystal);
    // Under the body, the skin's bounds grow with it, and the close-up does not cull it.
    model.nodes.back().parent = body;

    // A positive fold closes the petals and a negative one opens them: from a rest lean of 58
    // degrees, "Far" gives 41 and "Near" 72. The phase i / petalCount sends the sway round the
    // flower.
    const auto bloom = [=](Pose& pose, float t, float fold) {
        for (int i = 0; i < petalCount; ++i)
            pose[petals[i]].Turn({2.5f * Wave(t, 2, float(i) / petalCount) - fold, 0, 0});
        pose[halo].Turn({16 * Wave(t), 0, 16 * Wave(t, 1, 0.25f)}).Turn({0, -360 * t, 0});
    };
    model.Animate("Far", 8, true, [=](Pose& pose, float t) {
        bloom(pose, t, farFold);
        pose[body].Scale(farScale);
        Hover(pose[lift].Move({0, -farSink, 0}), t);
        // At 0.2 the ring's radius is 0.9, which hides it inside the crystal, and it sinks by the
        // same amount to stay there.
        pose[halo].Move({0, -farSink, 0}).Scale(0.2f);
    });
    model.Animate("Near", 6, true, [=](Pose& pose, float t) {
        bloom(pose, t, -14);
        Hover(pose[lift], t);
        pose[halo].Scale(1.25f);
    });
    model.Animate("Zoomed", 8, true, [=](Pose& pose, float t) {
        bloom(pose, t, 0);
        // 39 / 24 = 1.625, which brings the crystal exactly to the height the camera looks at.
        pose[body].Scale(zoomedCrystalHeight / crystalHeight);
        pose[lift].Move({0, 0.2f * Wave(t, 2), 0});
    });
    return model;
}

} // namespace art
