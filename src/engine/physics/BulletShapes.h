// Our vectors and shapes in Bullet's terms. Nothing reaches Bullet that is not sound.
#pragma once

#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics.h"

class btCollisionShape;
class btTransform;
class btVector3;

namespace engine {

/// Finite, and small enough for Bullet's arithmetic.
bool IsSound(Vec3 vector);
bool IsSound(Quat rotation);
bool IsSound(const ColliderShape& shape);

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(Vec3 position, Quat rotation);
Vec3 FromBullet(const btVector3& vector);
Quat RotationOf(const btTransform& transform);
std::shared_ptr<btCollisionShape> ToBullet(const ColliderShape& shape);

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, Collider& collider);

} // namespace engine
