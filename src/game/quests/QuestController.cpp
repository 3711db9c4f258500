/*
 * Turns the last quest update into objects on the world map. New updates and moves of the origin
 * both end in Draw, which destroys what was drawn before and builds it again, so no beam is ever
 * shifted in place. Clear finds the old objects through _path and _highlight, which the two
 * drawing methods fill.
 */
#include "game/quests/QuestController.h"

#include "game/quests/QuestViews.h"
#include "game/world/LocationManager.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FQuestUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/IdAndCoords.h"
#include "shell/GameContext.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

// Needs entry.coords to be set; both callers check it first. The height is zeroed, so beams lie
// level and each drawing method picks its own height.
Vec3 GroundPosition(const IdAndCoords& entry) {
    Vec3 position = entry.coords->toGroundLevel().convertCoordinateToVector();
    position.y = 0;
    return position;
}

} // namespace

void QuestController::OnCreate() {
    if (!ConnectRay) ConnectRay = QuestBeamLook();
    if (!BuildingLighting) BuildingLighting = QuestHighlightLook();
}

void QuestController::OnStart() {
    if (GameContext::i && GameContext::i->locationManager)
        GameContext::i->locationManager->onOriginSet.AddListener(Bind(this, &QuestController::OnOriginSet));
}

void QuestController::OnQuestUpdate(const Ptr<FQuestUpdate>& update) {
    _update = update;
    Draw();
}

void QuestController::UpdateQuest() {
    if (_update) Draw();
}

void QuestController::OnOriginSet(const maps::Coordinates&) {
    UpdateQuest();
}

void QuestController::Draw() {
    // Comes before the dungeon check, so that entering a dungeon also removes what is already
    // drawn.
    Clear();
    if (UserProfile::avaUpdate->InDungeon()) return; // nothing is drawn in dungeons
    if (_update->path) ShowChainOfBuildings(*_update->path);
    if (_update->highlightBuilding) HighlightBuilding(*_update->highlightBuilding);
}

void QuestController::Clear() {
    if (_highlight) _highlight->Destroy();
    _highlight = nullptr;
    for (const Ref<GameObject>& beam : _path)
        if (beam) beam->Destroy();
    _path.clear();
}

void QuestController::ShowChainOfBuildings(const std::vector<Ptr<IdAndCoords>>& path) {
    // Writing i + 1 < size keeps an empty path from wrapping around below zero. Stops A, B, C give
    // the beams AB and BC; if B has no coordinates, neither is drawn and A is not joined to C.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (!path[i] || !path[i + 1] || !path[i]->coords || !path[i + 1]->coords) continue;
        DrawLine(GroundPosition(*path[i]), GroundPosition(*path[i + 1]));
    }
}

void QuestController::DrawLine(Vec3 start, Vec3 end) {
    const Quat rotation = FromToRotation(axis::forward, end - start);
    GameObject& beam = ConnectRay.Instantiate();
    beam.SetName("connect-line");
    beam.SetParent(&Object());
    // Stretching the unit-long beam by the distance makes it end at the next stop: from (0, 0, 0)
    // to (30, 0, 40) its length scale is 50.
    beam.Pose().SetLocalScale({5, 5, glm::distance(start, end)});
    beam.Pose().SetLocalRotation(beam.Pose().LocalRotation() * rotation);
    beam.Pose().SetLocalPosition({start.x, 3, start.z});
    _path.emplace_back(beam);
}

void QuestController::HighlightBuilding(const IdAndCoords& entry) {
    if (!entry.coords) return;
    Vec3 position = GroundPosition(entry);
    position.y = 5;
    DrawHighlight(position);
}

void QuestController::DrawHighlight(Vec3 position) {
    GameObject& highlight = BuildingLighting.Instantiate();
    highlight.SetName(fmt::format("highlight-({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z));
    highlight.Pose().SetLocalPosition(position);
    highlight.SetParent(&Object());
    _highlight = highlight;
}

} // namespace KorvelithGo
