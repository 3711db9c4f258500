// One object of Bullet's world: a body with its colliders, or a collider that belongs to none.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Motion.h"

#include <optional>
#include <span>

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDynamicsWorld;
class btRigidBody;

namespace engine {

class Solid {
public:
    /// With no body it stands where its one collider is, and nothing moves it.
    Solid(btDynamicsWorld& world, RigidBody* body);
    Solid(const Solid&) = delete;
    ~Solid();

    static Solid& Of(const btCollisionObject& object);
    /// Null for one that has no live body.
    Motion* GetMotion() { return _motion && _motion->Body() ? &*_motion : nullptr; }
    /// By the index that a contact gives; null when it has gone.
    Collider* Part(int index) const;

    void SetColliders(std::span<Collider* const> colliders);
    /// Tells Bullet how the colliders stand now.
    void Update();

    /// The share of `way` after which it has just entered something that it does not touch yet; 1 for none.
    float FreeShare(Vec3 way) const;
    /// Before and after Bullet's step.
    void Launch(float seconds, Vec3 gravity);
    void Land();

    std::vector<const Solid*> touching;

private:
    struct Piece {
        Ref<Collider> collider;
        ColliderShape shape;
        std::shared_ptr<btCollisionShape> form; ///< null while the collider is not sound
    };

    void Enter();
    void Leave();
    /// Leaves the world, and takes the pieces out of the compound.
    void Empty();
    void UpdatePieces(Vec3 origin, Quat rotation);

    btDynamicsWorld& _world;
    std::optional<Motion> _motion;
    std::vector<Piece> _pieces;
    std::vector<size_t> _children; // the pieces that are in the compound
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _object;
};

} // namespace engine
