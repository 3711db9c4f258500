/*
 * Turns a species into a finished model. The body and its traits first gather in a Figure as clay,
 * trimmings, features and a rig. MakeSkin melts these into one mesh within a triangle budget, and
 * MakeCreature brings mesh and nodes to their final size, then adds the sight point, colliders,
 * data for the game and clips. The order matters: the budget depends on what the traits have used,
 * and the measurements in the data are taken from the scaled skin.
 */
#include "tools/art/creatures/Creature.h"

#include "tools/art/Occlusion.h"
#include "tools/art/creatures/Bodies.h"
#include "tools/art/creatures/Clips.h"
#include "tools/art/creatures/Traits.h"

#include <algorithm>

namespace art {
namespace {

constexpr int maxTriangles = 2990;
/// The clay gets what the trimmings leave, within these.
constexpr int leastClayTriangles = 900, mostClayTriangles = 2100;

Mesh MakeSkin(const Figure& figure) {
    // With 1200 triangles in trimmings and features the clay may have 1790; with 300 it would get
    // 2690 and is held to 2100. Beyond 2090 fewer than 900 are left, and the creature is refused
    // instead of getting a crude body.
    const int left = maxTriangles - int(figure.trimmings.triangles.size() + figure.features.triangles.size());
    if (left < leastClayTriangles) throw std::length_error(fmt::format("the traits leave the body {} triangles", left));
    const Mesh body = figure.clay.ToMesh(std::min(left, mostClayTriangles));
    // The features join after the occlusion, so eyes, mouth and other decals keep their plain
    // colours.
    return Occluded(body + figure.trimmings, {.strength = 0.8f, .onGround = false, .shade = Hex(0xA8749A)}) +
           figure.features;
}

void AddCollider(Figure& figure, std::string name, const Figure::Mass& mass, float scale) {
    const int node = figure.model.AddNode(std::move(name), mass.center * scale, figure.rig.motion);
    // The sphere takes the mean of the three radii plus a fifth: 0.3, 0.4 and 0.5 give 0.48 at a
    // scale of 1.
    const float radius = (mass.radii.x + mass.radii.y + mass.radii.z) / 3 * scale * 1.2f;
    figure.model.nodes[node].extras = {{"collider", "sphere"}, {"radius", radius}};
}

void AddPlacements(Extras& extras, const Bounds& bounds, float share) {
    const float reach = std::max({-bounds.min.x, bounds.max.x, -bounds.min.z, bounds.max.z});
    // The reach is doubled because the creature stands on the origin and may stick out on one side
    // only. With a height of 1, a reach of 0.6 and a share of 0.9, the scale is 0.9 / 1.2 = 0.75.
    const float fitted = share / std::max(bounds.max.y, 2 * reach);
    const auto place = [&](const std::string& screen, float z, float scale) {
        extras["placement." + screen] = std::vector<float>{0, 0, z, scale};
    };
    // In battle creatures keep their true sizes relative to each other; the other screens fit each
    // one to its frame.
    for (const char* screen : {"BattleAttacker", "BattleDefender"})
        place(screen, 0, 1);
    for (const char* screen :
         {"BuddySmall", "BuddyPanel", "CreadexDetails", "AttackEncounter", "Arena", "BuddyWithAvatarScreen", "Evolve"})
        place(screen, 0, fitted);
    place("CreatureDetails", 1.85f, fitted);
}

Extras RootExtras(const Figure& figure, const Bounds& bounds) {
    // The height counts from the ground at 0, not from the lowest point. It is a divisor below, so
    // it must not be 0.
    const Vec3 size(bounds.Size().x, bounds.max.y, bounds.Size().z);
    const Color shimmer = ElementColor(figure.species.element).Lighter(0.35f);
    Extras extras{{"tag", "Creature"},
                  {"size", std::vector{size.x, size.y, size.z}},
                  {"shadowScale", (size.x + size.z) / 2},
                  {"hitAtPercent", attackHitPhase},
                  {"attackAnimationSpeed", figure.Grown(1.15f, 0.95f)},
                  {"uniqueAble", 1.0f},
                  {"textureScaleX", 1.0f},
                  {"textureScaleY", 1 / size.y},
                  {"gradientColor", std::vector{shimmer.r, shimmer.g, shimmer.b, 1.0f}},
                  {"gradientIntensity", 0.8f},
                  {"scrollSpeed", 0.4f}};
    AddPlacements(extras, bounds, figure.Grown(0.85f, 1));
    return extras;
}

} // namespace

Color ElementColor(std::string_view element) {
    static const Catalogue<Color> colors{{"WATER", Hex(0x3B9BEF)},
                                         {"WIND", Hex(0x6FD3C0)},
                                         {"FIRE", Hex(0xF2693B)},
                                         {"EARTH", Hex(0x8CB843)},
                                         {"DUNGEON", Hex(0x8B5CD6)}};
    return Pick(colors, element);
}

Model MakeCreature(const Species& species) {
    Figure figure(species);
    ShapeBody(figure);
    AddTraits(figure);
    Mesh skin = MakeSkin(figure);

    const Bounds rough = skin.Extent();
    // Width and depth count for 0.8 of their length: at a height of 1 and a width of 1.5, the
    // width decides with 1.2. A broad creature thus ends up lower than a slim one of the same
    // growth.
    const float scale =
        figure.Grown(0.8f, 1.3f) / std::max({rough.max.y, rough.Size().x * 0.8f, rough.Size().z * 0.8f});
    skin = skin.Scaled(scale);
    Model& model = figure.model;
    // The bones must shrink or grow with the skin. This has to come before the nodes below are
    // added, as those apply the scale to their own positions.
    for (Model::Node& node : model.nodes)
        node.rest.position *= scale;

    model.AddSkin(skin);
    model.AddNode("SightPlaceholder", {0, (figure.head.center.y + figure.trunk.center.y) / 2 * scale, 0},
                  figure.rig.motion);
    AddCollider(figure, "BodyCollider", figure.trunk, scale);
    AddCollider(figure, "HeadCollider", figure.head, scale);
    model.nodes[Model::root].extras = RootExtras(figure, skin.Extent());
    // Comes after the traits, since the clips move only the bones that the rig has by now.
    AddClips(model, figure.rig);
    // The model is a member of the figure, reached through a reference, so without the move it
    // would be copied.
    return std::move(model);
}

} // namespace art
