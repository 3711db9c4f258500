// Where an object is: its position, rotation and scale, within its parent and in the world.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& object) : _object(object) {}
    Transform(const Transform&) = delete;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here; exact only while no scaled ancestor is skewed by a rotation.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }

    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * FromEuler(degrees))); }
    /// Moves and turns about the line through a world point.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Keeps its rotation when it stands on the point.
    void LookAt(Vec3 point, Vec3 up = axis::up);

    const Mat4& LocalToWorld() const;
    Vec3 PointToWorld(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// Zero when the object has been scaled to nothing.
    Vec3 PointToLocal(Vec3 world) const;
    /// Differs from an earlier answer when the world pose may have changed in between.
    uint32_t Version() const;

private:
    friend class GameObject;

    const Transform* Parent() const;
    void Invalidate();

    GameObject& _object;
    Vec3 _position{0};
    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld;
    mutable uint32_t _version = 0;
    mutable bool _stale = true; // then so is every descendant
};

} // namespace engine
