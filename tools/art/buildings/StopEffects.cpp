// What is added to a stop: the glow of its crystal, a lure's lanterns and the tokens of a personalization.
#include "tools/art/buildings/Building.h"
#include "tools/art/buildings/Catalogue.h"
#include "tools/art/buildings/Masonry.h"
#include "tools/art/buildings/Palette.h"

namespace art {
namespace {

using namespace palette;

/// Copies of a token that circle the pillar, bobbing in turn.
Model Carousel(std::string name, const Mesh& token, int count, Vec2 radiusAndHeight, const Material& material) {
    Building carousel(std::move(name));
    // The hub sits on the axis, so turning it carries all the tokens round, while each seat only
    // bobs and rolls.
    const int hub = carousel.Joint("Hub", Vec3(0));
    std::vector<int> seats;
    for (int i = 0; i < count; ++i) {
        const float yaw = 360.0f * float(i) / float(count);
        const Vec3 place = Heading(yaw) * radiusAndHeight.x + axis::up * radiusAndHeight.y;
        // Each seat is turned to its yaw, so the side of a token that is modelled towards +z faces
        // outwards.
        seats.push_back(carousel.model.AddBone("Token" + std::to_string(i), place, hub, FromEuler({0, yaw, 0})));
        carousel.light += carousel.At(seats.back(), token);
    }
    Model model = carousel.Finish(materials::lit, material);
    model.Animate("Idle", 9, true, [=](Pose& pose, float t) {
        pose[hub].Turn({0, 360 * t, 0});
        for (int i = 0; i < count; ++i) {
            // Spreads two whole cycles over the circle. Three tokens get 0, 0.67 and 1.33, which
            // puts them a third of a cycle apart.
            const float lag = 2.0f * float(i) / float(count);
            // The roll runs a quarter cycle ahead of the bob, so a token tilts most as it passes
            // mid-height.
            pose[seats[i]].Move({0, 1.3f * Wave(t, 3, lag), 0}).Turn({0, 0, 10 * Wave(t, 3, lag + 0.25f)});
        }
    });
    return model;
}

// Every charge token shares this ring, so tokens are modelled around their own middle, about 2
// units in radius.
Model Charge(std::string name, const Mesh& token) {
    return Carousel(std::move(name), token, 3, {5.8f, 8.5f}, materials::matcap);
}

/// A flat fan from a bright middle to corners that have faded out.
Mesh Flare(const Outline& edge, Color color) {
    // Vertex 0 is the bright middle at the origin, so the edge has to run around the origin.
    Mesh mesh{{{.color = color}}};
    const auto count = uint32_t(edge.size());
    for (uint32_t i = 0; i < count; ++i) {
        mesh.vertices.push_back({.position = {edge[i], 0}, .color = color.WithAlpha(0)});
        // Edge point i is vertex i + 1, and the modulo joins the last to the first: with 5 points
        // the last triangle is 0, 5, 1.
        mesh.triangles.push_back({0, i + 1, (i + 1) % count + 1});
    }
    return mesh;
}

} // namespace

Model GemGlow() {
    Mesh rays;
    for (int i = 0; i < 10; ++i) {
        const float length = i % 2 ? 8.5f : 12;
        // The ray starts at -0.5, just behind the origin, so that its bright middle lies inside
        // the outline.
        rays += Flare({{-0.4f, -0.5f}, {0.4f, -0.5f}, {1.1f, length * 0.7f}, {0, length}, {-1.1f, length * 0.7f}}, lamp)
                    .Turned({0, 0, 36.0f * float(i)});
    }
    // Rays and halo get a node each, so that they can be moved apart from one another.
    Model model("gemGlow");
    model.Add(rays, materials::glow, model.AddNode("fx_rays"));
    model.Add(Flare(Oval({7.5f, 9}, 20), Hex(0xFFB08A)), materials::glow, model.AddNode("fx_halo"));
    return model;
}

Model Lure() {
    // The paper of the lantern ends at -1.1 * 1.6 = -1.76, and the tassel's top at -1.7 just
    // reaches into it.
    const Mesh tassel = Spark(0.35f, 1.6f, coral).Moved({0, -2.5f, 0});
    return Carousel("lure", Lantern(1.6f, Hex(0xFF6FA5)) + tassel, 5, {9.5f, 14}, materials::unlit);
}

Model BallCharge() {
    // Set at 1.75 on a ball of radius 2, the star's middle is sunk in while its points stand
    // clear.
    const Mesh star = Cushion(Star(4, 1.3f, 0.55f), 0.9f, {0, 0}, 0).Painted(gold).Moved({0, 0, 1.75f});
    return Charge("chargeBalls", Ball(2, 10).Painted(Rising(-2, Hex(0x3D5FD9), 2, Hex(0x8FE3FF))) + star);
}

Model HealCharge() {
    // The change of colour at 0.5 draws the level of the liquid, with clear glass above it.
    const Color draught = Hex(0xFF4F6E), glass = Hex(0xDDF5FF);
    return Charge("chargeHeals", Tiers({{0, -2},
                                        {1.5f, -1.7f, draught},
                                        {2, -0.6f, draught},
                                        {1.5f, 0.5f, draught},
                                        {0.6f, 1.2f, glass},
                                        {0.8f, 2, glass},
                                        {0.7f, 2.8f, wood},
                                        {0, 2.8f, wood}},
                                       8));
}

Model ResurrectionCharge() {
    // Turned about its root before it is moved out, then mirrored for the other side.
    const Mesh wing = Cushion(Leaf(3, 1.5f, 0.6f, 3), 0.5f, {0, 1.5f}, 0).Turned({0, 0, -62}).Moved({0.9f, 0, 0});
    return Charge("chargeResurrections", Cushion(Heart(1.7f, 12), 1.6f, {0, 0}, 0).Painted(gold) + wing.Paired());
}

Model EggCharge() {
    const Mesh egg =
        Tiled(Egg(4.8f, 8), [](Vec3 at) { return at.y > 1.3f && at.y < 2.5f ? violet.Lighter(0.2f) : ivory; });
    return Charge("chargeEggs", egg.Moved({0, -2.2f, 0}));
}

Model FoodCharge() {
    // Painted while it stands on the origin, then lowered by half its height to centre it on the
    // seat.
    const Mesh fruit = Drop(2, 4.4f, 8).Painted(Rising(0, Hex(0xFF6A2B), 4, gold)).Moved({0, -2.2f, 0});
    const Mesh leaf = Cushion(Leaf(2.3f, 1.3f, 0.5f, 2), 0.4f, {0, 1}, 0).Painted(moss).Turned({0, 0, -55});
    return Charge("chargeFoods", fruit + leaf.Paired().Moved({0, 1.7f, 0}));
}

} // namespace art
