/*
 * Converts vectors, poses and collider shapes for Bullet, and casts a ray against a single
 * collider. The conversions check nothing themselves, so a caller has to pass its values through
 * IsSound first, as CastRay does with shape, centre and rotation. Each converted shape is newly
 * built and belongs to the pointer returned.
 */
#include "engine/physics/BulletShapes.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>
#include <glm/gtx/component_wise.hpp>

namespace engine {
namespace {

constexpr float largest = 1e7f;
constexpr float smallest = 1e-4f;

std::shared_ptr<btCollisionShape> MakeBox(Vec3 half) {
    half = glm::max(half, smallest);
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    // A tenth of the thinnest half, at most 0.005: a half of 0.02 gets 0.002, a half of 1 gets
    // 0.005.
    box->setMargin(std::min(glm::compMin(half) / 10, 0.005f)); // the margin rounds its edges
    return box;
}

// The shape only points at its triangles, so both live in one owner, and the returned pointer
// shares ownership of that while pointing at the shape. The shape is built last, because its tree
// is made from the triangles present at that moment.
std::shared_ptr<btCollisionShape> MakeTriangles(const std::vector<Vec3>& corners, Vec3 scale) {
    struct Owner {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto owner = std::make_shared<Owner>();
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        owner->triangles.addTriangle(ToBullet(corners[i] * scale), ToBullet(corners[i + 1] * scale),
                                     ToBullet(corners[i + 2] * scale));
    return {owner, &owner->shape.emplace(&owner->triangles, false)};
}

} // namespace

// NaN fails every comparison, so it is turned away along with infinity.
bool IsSound(Vec3 vector) {
    return glm::all(glm::lessThan(glm::abs(vector), Vec3(largest)));
}

bool IsSound(Quat rotation) {
    return std::abs(glm::dot(rotation, rotation) - 1) < 0.5f;
}

// The lower bound on the reach also stops a mesh without triangles, whose corners may be null.
bool IsSound(const ColliderShape& shape) {
    return shape.reach > smallest && shape.reach < largest && IsSound(shape.size);
}

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quat RotationOf(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return glm::normalize(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
}

std::shared_ptr<btCollisionShape> ToBullet(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Sphere: return std::make_shared<btSphereShape>(shape.size.x);
    case ColliderShape::Kind::Capsule:
        // Bullet wants the distance between the centres of the caps: radius 0.5 and half height 1
        // give 1.
        return std::make_shared<btCapsuleShape>(shape.size.x, 2 * (shape.size.y - shape.size.x));
    case ColliderShape::Kind::Box: return MakeBox(shape.size);
    case ColliderShape::Kind::Triangles: return MakeTriangles(*shape.corners, shape.size);
    }
    return nullptr;
}

// The ray's direction must have length 1, or the distances along it would not be lengths.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, Collider& collider) {
    const ColliderShape shape = collider.WorldShape();
    const Vec3 center = collider.WorldCenter();
    if (!IsSound(shape) || !IsSound(center)) return std::nullopt;

    // Only the stretch beside the collider is tested, and from its centre: Bullet's error grows with the lengths.
    const float closest = glm::dot(center - ray.origin, ray.direction);
    // With the centre 100 ahead and a reach of 1, only 98.99 to 101.01 is tested.
    const float room = shape.reach * 1.01f;
    const float from = std::max(closest - room, 0.f), to = std::min(maxDistance, closest + room);
    // Written as a negation so that NaN is refused too.
    if (!(from < to) || glm::distance(ray.At(closest), center) > room) return std::nullopt;
    const Quat rotation = collider.Pose().Rotation();
    if (!IsSound(rotation)) return std::nullopt;

    const btTransform start = ToBullet(ray.At(from) - center, Quat()), end = ToBullet(ray.At(to) - center, Quat());
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(start, end, &object, ToBullet(shape).get(), ToBullet(Vec3(0), rotation), result);
    if (!result.hasHit()) return std::nullopt;

    // The fraction counts along the tested stretch, so it is mapped back to the whole ray: 0.25 of
    // 98.99 to 101.01 is 99.495.
    const float distance = Lerp(from, to, result.m_closestHitFraction);
    return RayHit{collider, ray.At(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

} // namespace engine
