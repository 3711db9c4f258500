/*
 * Builds the objects that make up the figure and hands their references to the controller, which
 * drives them afterwards. The walk component sits on the avatar itself, so the model's container,
 * the radius ring and the burst move along as its children. The marker of the raw fix hangs on the
 * avatar's parent instead.
 */
#include "game/world/player/FigureView.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/AvatarController.h"
#include "game/world/player/LvlUpFxActivator.h"
#include "game/world/player/MoveAvatar.h"
#include "game/world/player/MoveDebugLocation.h"
#include "shell/kit/Theme.h"

namespace KorvelithGo {
namespace {

/// A flat band on the ground between two radii, in the ring model's units.
MeshPtr Band(float inner, float outer, int segments = 96) {
    // Each step adds an inner and an outer vertex, so step i owns vertices 2i and 2i + 1. The last
    // step repeats the place of the first with u = 1, which lets the texture run once round
    // without a seam.
    MeshData data;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * pi * float(i) / float(segments);
        const Vec3 along{std::sin(angle), 0, std::cos(angle)};
        for (const float radius : {inner, outer}) {
            data.positions.push_back(along * radius + Vec3(0, 0.05f, 0));
            data.normals.push_back(axis::up);
            data.uvs.push_back({float(i) / float(segments), radius == inner ? 0.0f : 1.0f});
        }
        // The closing pair has no successor; a further quad would index vertices that don't exist.
        if (i == segments) break;
        const uint32_t a = uint32_t(2 * i);
        data.indices.insert(data.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2}); // clockwise from above
    }
    return Mesh::Create(std::move(data));
}

MeshRenderer& RingPart(GameObject& ring, std::string name, MeshPtr mesh) {
    GameObject& part = ring.AddChild(std::move(name));
    return part.Add<MeshRenderer>(std::move(mesh), Material::Create("Unlit", Blend::Alpha));
}

} // namespace

void BuildFigure(GameObject& avatar, AvatarController& controller) {
    controller.moveAvatar = avatar.Add<MoveAvatar>();
    GameObject& container = avatar.AddChild("Character");
    controller.CharacterContainer = container;
    container.Add<BlobShadow>(6.0f);

    GameObject& ring = avatar.AddChild("ActivationRadius");
    controller.radarRadius = ring;
    // The disc ends where the outer band begins, so the two transparent parts meet without
    // overlapping.
    constexpr float edge = AvatarController::ringRadius;
    controller.radiusInnerRenderer = RingPart(ring, "Inner", Band(0, edge - 1.5f));
    controller.radiusOuterRenderer = RingPart(ring, "Outer", Band(edge - 1.5f, edge));
    // A starting radius, replaced once a player state arrives.
    controller.UpdateRadius(40, false);

    GameObject& burst = avatar.AddChild("LevelUp");
    auto& effect = burst.Add<LvlUpFxActivator>();
    effect.figure = container;
    auto& glow = burst.Add<MeshRenderer>(Band(4, 14), Material::Create("Unlit", Blend::Additive));
    glow.OwnMaterial().SetColor("_Color", kit::gold.WithAlpha(0.8f));
    controller.lvlUp = effect;
    // Stays hidden until LvlUpFxActivator::Play switches it on.
    burst.SetActive(false);

    // Beside the figure, not under it, so that it stands at the raw fix.
    GameObject& debug = avatar.Parent()->AddChild("MoveDebugLocation");
    auto& marker = debug.AddChild("Marker").Add<MeshRenderer>(Band(0, 1.5f), Material::Create("Unlit", Blend::Alpha));
    marker.OwnMaterial().SetColor("_Color", kit::danger.WithAlpha(0.9f));
    debug.Add<MoveDebugLocation>().marker = marker.Object();
}

} // namespace KorvelithGo
