/*
 * Finds the screen points at which an object could be touched and asks PointerRouter what a press
 * there would hit. ReachOf takes the first point from PointsOf that has no obstacle, while PlaceOf
 * takes the first without asking. An interface element offers one point, the middle of its
 * rectangle; other objects offer several, projected through the main camera.
 */
#include "tools/drive/core/Reach.h"

#include "engine/core/Scene.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace drive {

using namespace engine;

namespace {

/// The middles of its colliders first, then points around them, for one that stands half behind another.
std::vector<Vec2> WorldPoints(GameObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const std::vector<Collider*> colliders = object.FindAllInChildren<Collider>();
    std::vector<Vec3> places;
    if (colliders.empty()) places.push_back(object.Pose().Position());
    const Vec3 up = camera->Pose().Up(), right = camera->Pose().Right();
    // The offsets run along the camera's own axes, so that they show as shifts on the screen, and
    // each is half the collider's reach. Two colliders give ten places, both centres first.
    for (const Vec3& aside : {Vec3(0), up, -up, right, -right})
        for (const Collider* collider : colliders)
            places.push_back(collider->WorldCenter() + aside * (collider->WorldShape().reach / 2));

    std::vector<Vec2> points;
    // A place behind the camera can also project onto the screen, hence the test of the depth.
    for (const Vec3& place : places)
        if (const Vec3 point = camera->WorldToScreen(place); point.z > 0 && ScreenBounds().Contains(Vec2(point)))
            points.emplace_back(point);
    return points;
}

std::vector<Vec2> PointsOf(GameObject& object, const Sight& sight) {
    if (!IsInterface(object)) return WorldPoints(object);
    const Element* element = sight.Find(object);
    if (!element || element->rect.IsEmpty()) return {};
    return {element->rect.Center()};
}

bool LiesOver(const GameObject& hit, const GameObject& object, const Sight& sight) {
    if (!IsInterface(hit)) return false;
    // The comparison relies on both pointers lying in one list whose later elements are drawn on
    // top. A hit that Sight does not list, or an object outside the interface, counts as covered.
    const Element *upper = sight.Find(hit), *lower = sight.Find(object);
    return !upper || !lower || upper > lower; // one that is faded out takes the pointer all the same
}

/// Empty when a press on that point is a press on the object.
std::string ObstacleAt(Vec2 point, GameObject& object, const Sight& sight) {
    GameObject* hit = PointerRouter::Get().Hit(point);
    if (hit && hit->IsWithin(object)) return {};
    const GameObject* receiver = PointerRouter::PressReceiver(&object);
    // A label and an icon on the same button both pass their press to the button, so hitting the
    // icon is as good as hitting the label.
    if (receiver && hit && hit->IsWithin(*receiver) && PointerRouter::PressReceiver(hit) == receiver) return {};

    if (hit && (LiesOver(*hit, object, sight) || (receiver && !IsInterface(object))))
        return "is covered by " + hit->Path();
    // Without a handler it may be something that watches the pointer by itself.
    return receiver ? "lets the pointer pass through it" : "";
}

} // namespace

Reach ReachOf(GameObject& object, const Sight& sight) {
    std::string first;
    for (const Vec2& point : PointsOf(object, sight)) {
        std::string obstacle = ObstacleAt(point, object, sight);
        if (obstacle.empty()) return {point};
        if (first.empty()) first = std::move(obstacle);
    }
    // No obstacle was noted only if there was no point to try.
    return {.obstacle = first.empty() ? "is out of view" : first};
}

std::optional<Vec2> PlaceOf(GameObject& object, const Sight& sight) {
    const std::vector<Vec2> points = PointsOf(object, sight);
    return points.empty() ? std::nullopt : std::optional(points.front());
}

bool IsPressable(GameObject& object) {
    return object.TryGet<PressHandler>() && PointerRouter::PressReceiver(&object) == &object;
}

std::vector<GameObject*> PressableWorldObjects() {
    std::vector<GameObject*> objects;
    for (GameObject* root : Scene::Current().Roots()) {
        for (Collider* collider : root->FindAllInChildren<Collider>()) {
            // Lists the receiver and not the collider's object, and only once however many
            // colliders lead to it.
            GameObject* receiver = collider->IsLive() ? PointerRouter::PressReceiver(&collider->Object()) : nullptr;
            if (receiver && !IsInterface(*receiver) && std::ranges::count(objects, receiver) == 0)
                objects.push_back(receiver);
        }
    }
    return objects;
}

} // namespace drive
