/*
 * Draws a dungeon's area flat on the ground and tracks whether the avatar stands on it.
 * BuildDungeons makes three templates; CreateDungeon instantiates the one that fits the server's
 * update, then turns, places and scales it. While the area exists, OnFrame casts a ray down
 * through the avatar and passes the result to the leave button and the creature controller.
 * Leaving destroys the area first and then tells the server; CreateDungeon ignores updates for
 * three seconds after a confirmed leave.
 */
#include "game/magic/DungeonController.h"

#include "engine/core/Time.h"
#include "engine/math/Geometry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/magic/MagicRules.h"
#include "game/world/BuildingController.h"
#include "game/world/ChestController.h"
#include "game/world/CreatureController.h"
#include "game/world/WorldContext.h"
#include "game/world/avatar/AvaSmallPanel.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FDungeonUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/kit/Theme.h"
#include "state/LocalizationManager.h"

#include <numbers>

namespace KorvelithGo {
namespace {

constexpr float circleRadius = 45; // metres, before the size factor
constexpr Vec2 squareHalf{25, 25}, rectHalf{35, 18};
constexpr float areaHeight = 0.5f;

/// A flat shape in the xy plane, seen from +z: a fan around the centre through the outline's points.
MeshData FlatShape(const std::vector<Vec2>& outline) {
    MeshData data;
    data.positions.push_back({0, 0, 0});
    data.normals.push_back({0, 0, 1});
    data.uvs.push_back({0.5f, 0.5f});
    for (const Vec2& point : outline) {
        data.positions.push_back({point, 0});
        data.normals.push_back({0, 0, 1});
        // Spreads 100 metres over the whole texture, with the centre at 0.5: a point at x = 45
        // gets u = 0.95. Outlines that stay within 50 metres of the centre keep between 0 and 1.
        data.uvs.push_back({0.5f + point.x / 100, 0.5f + point.y / 100});
    }
    const auto count = uint32_t(outline.size());
    for (uint32_t i = 0; i < count; ++i) {
        // Vertex 0 is the centre, so outline point i is vertex i + 1. The modulo closes the fan:
        // with 4 points, i = 3 gives a = 4 and b = 1.
        const uint32_t a = 1 + i, b = 1 + (i + 1) % count;
        // Both faces, so that the shape shows and the ray hits it whichever way its forward axis points.
        data.indices.insert(data.indices.end(), {0, a, b, 0, b, a});
    }
    return data;
}

std::vector<Vec2> CircleOutline(float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 64; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / 64;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

std::vector<Vec2> BoxOutline(Vec2 half) {
    return {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
}

/// A band just inside the outline, to mark the edge; both faces.
MeshData Rim(const std::vector<Vec2>& outline, float inner) {
    MeshData data;
    for (const Vec2& point : outline)
        for (const float factor : {inner, 1.0f}) {
            // Each outline point gives an inner vertex at 2i and an outer one at 2i + 1. The shift
            // of 0.05 keeps the band out of the floor's plane, where both would compete for the
            // same depth.
            data.positions.push_back({point * factor, -0.05f});
            data.normals.push_back({0, 0, 1});
            data.uvs.push_back({factor, 0});
        }
    const auto count = uint32_t(outline.size());
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t a = 2 * i, b = 2 * ((i + 1) % count);
        // Two triangles fill the piece between neighbouring points, and the same two reversed make
        // its back. At the last of 4 points a = 6 and b = 0, which closes the band.
        data.indices.insert(data.indices.end(), {a, a + 1, b + 1, a, b + 1, b, a, b + 1, a + 1, a, b, b + 1});
    }
    return data;
}

Template AreaTemplate(std::string name, std::vector<Vec2> outline) {
    // The outline is captured by value because the template can run this after AreaTemplate has
    // returned.
    return Template(std::move(name), [outline](GameObject& root) {
        // Lying flat: the forward axis points up.
        root.Pose().SetLocalEuler({-90, 0, 0});
        const MeshData shape = FlatShape(outline);
        auto fill = Material::Create("Unlit", Blend::Alpha);
        fill->SetColor("_Color", kit::dungeon.WithAlpha(0.24f));
        root.AddChild("Floor").Add<MeshRenderer>(Mesh::Create(MeshData(shape)), fill);
        auto edge = Material::Create("Unlit", Blend::Alpha);
        edge->SetColor("_Color", kit::dungeon.WithAlpha(0.75f));
        // The band takes the outer 6%: on the circle, from 42.3 to 45 metres before scaling.
        root.AddChild("Rim").Add<MeshRenderer>(Mesh::Create(Rim(outline, 0.94f)), edge);
        GameObject& collision = root.AddChild("Collision");
        collision.SetLayer(Layer(DungeonController::CollisionLayer));
        collision.Add<MeshCollider>().SetMesh(shape);
    });
}

} // namespace

// The leave button

void LeaveDungeonButton::Toogle(bool visible) {
    Object().SetActive(visible);
    SetInsideState(true);
}

void LeaveDungeonButton::SetInsideState(bool isInside) {
    if (backImg) backImg->SetColor(isInside ? GreenColor : RedColor);
    if (label) label->SetColor(colors::white);
}

// The area

LeaveDungeonButton* DungeonController::Button() {
    // Null when the world, the panel or the button is not there, so callers test the result.
    WorldContext* world = WorldContext::i.Get();
    AvaSmallPanel* panel = world ? AvaSmallPanel::Of(*world) : nullptr;
    return panel && panel->leaveDungeonPanel ? panel->leaveDungeonPanel->TryGet<LeaveDungeonButton>() : nullptr;
}

void DungeonController::OnStart() {
    if (GameContext::i && GameContext::i->locationManager)
        GameContext::i->locationManager->onOriginSet.AddListener(Bind(this, &DungeonController::OnOriginSet));
}

void DungeonController::CreateDungeon(Ptr<FDungeonUpdate> update) {
    // After a confirmed leave at second 100, an update at 102 is dropped and one at 104 is drawn.
    // While an area stands, a further update changes nothing.
    if (Time::Real() - _lastForceLeaveTime < IgnoreCreateDungeonDelay || _dungeon) return;
    _update = update;
    const Template& shape = update->type == DungeonShapeType::CIRCLE   ? circle
                            : update->type == DungeonShapeType::SQUARE ? square
                                                                       : rect;
    GameObject& area = shape.Instantiate();
    area.Pose().Rotate({0, 0, update->rotation * 180 / std::numbers::pi_v<float>});
    // Set before UpdateLocation, which returns at once without an area.
    _dungeon = area;
    UpdateLocation();
    area.SetParent(&Object(), Keep::WorldPose);
    area.Pose().SetLocalScale(area.Pose().LocalScale() * MagicRules::DungeonScale(update->type, update->size));
}

void DungeonController::UpdateLocation() {
    if (!_dungeon || !_update) return;
    // The vector depends on the map's origin, so OnOriginSet has to work it out again. The height
    // does not come from the coordinates but is fixed.
    const Vec3 place = _update->coords->toGroundLevel().convertCoordinateToVector();
    _dungeon->Pose().SetLocalPosition({place.x, areaHeight, place.z});
}

void DungeonController::OnOriginSet(const maps::Coordinates&) {
    UpdateLocation();
}

void DungeonController::OnFrame() {
    if (!_dungeon) return;
    WorldContext* world = WorldContext::i.Get();
    if (!world || !world->avatar) return;
    const Vec3 figure = world->avatar->Pose().Position();
    // The ray runs from 1000 down to -1000 at the figure's x and z, so the figure's own height
    // does not matter. The mask keeps colliders of other layers out of the test.
    const auto hit =
        Physics::Get().Raycast({{figure.x, 1000, figure.z}, {0, -1, 0}}, 2000, LayerMask::Of({CollisionLayer}));
    _inside = hit.has_value();
    if (LeaveDungeonButton* button = Button()) button->SetInsideState(_inside);
    if (world->creatureController) world->creatureController->SetVerticalOffset(_inside);
}

void DungeonController::LeaveDungeon() {
    if (LeaveDungeonButton* button = Button()) button->Toogle(false);
    ModalDialog::Show(LocalizationManager::GetLocalizedValue("key.modal.doYouWantToLeaveDungeon"),
                      Bind(this,
                           [this] {
                               ForceLeaveDungeon();
                               // Set here and not in ForceLeaveDungeon, so a leave that skips the
                               // question does not start the three seconds.
                               _lastForceLeaveTime = Time::Real();
                           }),
                      Bind(this, [] {
                          if (LeaveDungeonButton* button = Button()) button->Toogle(true);
                      }));
}

void DungeonController::ForceLeaveDungeon() {
    if (_dungeon) _dungeon->Destroy();
    // Cleared at once, so that OnFrame stops testing and CreateDungeon can draw a new area.
    _dungeon = nullptr;
    _inside = false;
    if (WorldContext* world = WorldContext::i.Get()) {
        if (world->buildingController) world->buildingController->ClearState();
        if (world->chestController) world->chestController->ClearState();
    }
    // The area is already gone here; a failed request shows an error but does not bring it back.
    Services::map.LeaveDungeon(FClientRequest::CurrentLocation())
        .OnSuccess([](Ptr<FUpdate> update) { update->OnServerUpdate(); })
        .OnFail(FadeNotification::ShowError);
}

void DungeonController::OnMannualEnter() {
    // Lets CreateDungeon draw at once: one second into the run the difference is 1 + 3 = 4, not
    // below 3.
    _lastForceLeaveTime = -IgnoreCreateDungeonDelay;
}

void BuildDungeons(GameObject& parent, WorldContext& world) {
    auto& dungeons = parent.AddChild("Dungeons").Add<DungeonController>();
    dungeons.circle = AreaTemplate("DungeonCircle", CircleOutline(circleRadius));
    dungeons.square = AreaTemplate("DungeonSquare", BoxOutline(squareHalf));
    dungeons.rect = AreaTemplate("DungeonRectangle", BoxOutline(rectHalf));
    world.dungeonController = dungeons;
}

} // namespace KorvelithGo
