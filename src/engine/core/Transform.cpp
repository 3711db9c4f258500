/*
 * Keeps an object's local pose and works out its world matrix lazily. A setter that changes
 * something marks the transform and its descendants stale, and LocalToWorld recomputes on the next
 * read, parents first. The world-space setters convert through the parent and end in the local
 * ones.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) Invalidate();
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

const Mat4& Transform::LocalToWorld() const {
    if (_stale) {
        const Mat4 local = Compose(_position, _rotation, _scale);
        _localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
        _stale = false;
        ++_version;
    }
    return _localToWorld;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Vec3 local(glm::affineInverse(LocalToWorld()) * Vec4(world, 1));
    // A scale of zero leaves the matrix without an inverse and gives infinities or not-a-number,
    // hence the check.
    return IsFinite(local) ? local : Vec3(0);
}

uint32_t Transform::Version() const {
    // Brings the matrix up to date first, or a change not yet read would go uncounted. Several
    // changes between two reads count as one.
    LocalToWorld();
    return _version;
}

const Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->Pose() : nullptr;
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, since refreshing a child refreshes its parents
    // first, so the walk can end here.
    if (std::exchange(_stale, true)) return;
    for (GameObject& child : _object.Children())
        child.Pose().Invalidate();
}

} // namespace engine
