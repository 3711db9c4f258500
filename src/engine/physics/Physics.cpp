/*
 * Keeps the live colliders and bodies, casts rays among them, and decides when the simulation has
 * to step. Colliders and bodies add and remove themselves as they are enabled and disabled, which
 * keeps the plain pointers here valid. Such changes only raise a flag; the simulation's groups are
 * rebuilt in CatchUp, which Step hands to it as a callback. Rays read the colliders directly, so
 * they need no step to see a change.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// While no body moves, only every so many steps look whether a collider has grown or wandered into one.
constexpr int restingStride = 10;

GameObject* ObjectAtScreenPoint(Vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const auto hit = Physics::Get().Raycast(camera->ScreenRay(point), camera->farPlane, camera->layers);
    return hit ? &hit->collider->Object() : nullptr;
}

} // namespace

Physics& Physics::Get() {
    return Scene::Current().Service<Physics>();
}

Physics::Physics() : _simulation(std::make_unique<Simulation>()) {
    Scene::Current().Join(Phase::Physics, Bind(this, &Physics::Step));
    Scene::Current().Join(Phase::Animation, Bind(this, [this] {
                              // The time since the last step as a share of a step, which places
                              // continuous bodies between their last two poses.
                              _simulation->Glide(float(Scene::Current().PhysicsLag() / Time::physicsStep));
                          }));
    PointerRouter::Get().SetWorld(ObjectAtScreenPoint);
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) const {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Also stops a ray without a direction, whether normalizing it gives zero or NaN.
    if (!IsFinite(unit.origin) || !IsFinite(unit.direction) || unit.direction == Vec3(0)) return std::nullopt;

    std::optional<RayHit> nearest;
    for (Collider* collider : _colliders) {
        if (!layers.Contains(collider->Object().GetLayer())) continue;
        // Each hit shortens the ray for the rest: after one at 5, the next collider is tested only
        // up to 5. So a later hit can replace the nearest without a comparison.
        if (auto hit = CastRay(unit, nearest ? nearest->distance : maxDistance, *collider)) nearest = std::move(hit);
    }
    return nearest;
}

void Physics::Add(Collider& collider) {
    _colliders.push_back(&collider);
    Regroup();
}

void Physics::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    Regroup();
}

void Physics::Add(RigidBody& body) {
    _bodies.push_back(&body);
    Regroup();
}

void Physics::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    Regroup();
}

void Physics::Step() {
    // After the last body has left, steps go on until the simulation is empty too.
    if (_bodies.empty() && _simulation->IsEmpty()) return;
    // At rest, nine steps are skipped and the tenth runs. A raised flag ends the wait at once.
    if (!_regroup && _simulation->IsAtRest(gravity) && ++_stepsSkipped < restingStride) return;
    _stepsSkipped = 0;
    _simulation->Step(Time::physicsStep, gravity, [this] { CatchUp(); });
}

void Physics::CatchUp() {
    _solid.clear();
    if (!_bodies.empty())
        std::ranges::copy_if(_colliders, std::back_inserter(_solid), [](Collider* each) { return !each->rayOnly; });
    // The lists are compared because a change of rayOnly raises no flag. The exchange stands first
    // so that the flag is lowered in any case.
    if (!std::exchange(_regroup, false) && _solid == _grouped) return;
    _grouped = _solid;
    _simulation->Regroup(_bodies, _grouped);
}

} // namespace engine
