/*
 * Keeps one Bullet rigid body in line with a body and its colliders, or with a lone collider.
 * Update carries pose, forms and mass into Bullet; Launch then hands over the velocities, and Land
 * brings the moved pose and velocities back. The pieces own the forms while the compound holds
 * bare pointers to them, so the object leaves the world and the compound is emptied before a form
 * goes.
 */
#include "engine/physics/Solid.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletShapes.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// How far a swept body may enter what it strikes, so that the contact is sure to be found.
constexpr float sweepDepth = 0.01f;

/// Breathing and squashing change a collider in every frame, mostly by too little to matter.
bool IsAlike(const ColliderShape& a, const ColliderShape& b) {
    // Each side may differ by a hundredth of the form in use. That form stays the reference until
    // it is replaced, so slow growth adds up: from 1.0, 1.008 is kept and 1.012 is not.
    return a.corners == b.corners && glm::all(glm::lessThanEqual(glm::abs(a.size - b.size), glm::abs(a.size) / 100.f));
}

class Sweep final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    explicit Sweep(const Solid& mover) : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}), _mover(mover) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Solid* other = &Solid::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Without the test of `touching`, the ground beneath a rolling body would end each sweep
        // at once.
        return other != &_mover && std::ranges::count(_mover.touching, other) == 0;
    }

private:
    const Solid& _mover;
};

} // namespace

// A mass of 0 makes the object static for Bullet. The address becomes its user pointer, so a Solid
// must stay where it was built.
Solid::Solid(btDynamicsWorld& world, RigidBody* body)
    : _world(world), _compound(std::make_unique<btCompoundShape>(false)),
      _object(std::make_unique<btRigidBody>(body ? 1.f : 0.f, nullptr, _compound.get())) {
    if (body) _motion.emplace(*body);
    _object->setUserPointer(this);
    // Gravity is handed to the motion in Launch, not applied by Bullet.
    _object->setFlags(BT_DISABLE_WORLD_GRAVITY);
    _object->setContactProcessingThreshold(0); // nothing bounces before it has touched
    if (body) _object->setActivationState(DISABLE_DEACTIVATION);
}

Solid::~Solid() {
    Leave();
}

Solid& Solid::Of(const btCollisionObject& object) {
    return *static_cast<Solid*>(object.getUserPointer());
}

// With pieces 0, 2 and 3 in the compound, index 2 gives piece 3. Among several children, an index
// of -1 becomes a huge size_t and gives null.
Collider* Solid::Part(int index) const {
    // With triangles, the index is that of the triangle.
    const size_t child = _children.size() == 1 ? 0 : size_t(index);
    return child < _children.size() ? _pieces[_children[child]].collider.Get() : nullptr;
}

void Solid::Enter() {
    if (!_object->isInWorld()) _world.addRigidBody(_object.get());
}

void Solid::Leave() {
    if (_object->isInWorld()) _world.removeRigidBody(_object.get());
}

void Solid::Empty() {
    Leave();
    while (_compound->getNumChildShapes() > 0)
        _compound->removeChildShapeByIndex(0);
    _children.clear();
}

void Solid::SetColliders(std::span<Collider* const> colliders) {
    // The same colliders in the same order keep their forms; one that has gone compares as null
    // and forces a rebuild.
    if (std::ranges::equal(_pieces, colliders, {}, [](const Piece& piece) { return piece.collider.Get(); })) return;
    Empty();
    _pieces.clear();
    for (Collider* collider : colliders)
        _pieces.push_back({collider});
}

void Solid::Update() {
    if (_motion) _motion->Adopt();
    const Vec3 origin = _motion ? _motion->Position() : _pieces.at(0).collider->WorldCenter();
    const Quat rotation = _motion ? _motion->Rotation() : Quat();
    if (!IsSound(origin) || !IsSound(rotation)) return Leave();

    UpdatePieces(origin, rotation);
    _object->setCenterOfMassTransform(ToBullet(origin, rotation));
    if (_motion) {
        const RigidBody& body = *_motion->Body();
        btVector3 inertia(1, 1, 1);
        // Bullet takes it from the box around the children, which UpdatePieces has just brought up
        // to date; with no children it stays 1.
        if (!_children.empty()) _compound->calculateLocalInertia(1, inertia);
        _object->setLinearFactor(ToBullet(Vec3(glm::not_(body.frozenAxes))));
        _object->setAngularFactor(body.frozenRotation ? 0 : 1);
        _object->setMassProps(1, inertia);
        // Needs the new rotation and the new inertia, so it follows both.
        _object->updateInertiaTensor();
    }
    Enter();
}

void Solid::UpdatePieces(Vec3 origin, Quat rotation) {
    // Bullet keeps pointers to the forms of a pair, so a changed one stays until the object has left the world.
    std::vector<std::shared_ptr<btCollisionShape>> replaced;
    for (Piece& piece : _pieces) {
        const ColliderShape shape = piece.collider->WorldShape();
        const bool sound =
            IsSound(shape) && IsSound(piece.collider->WorldCenter()) && IsSound(piece.collider->Pose().Rotation());
        // A sound collider is skipped while its form still fits, an unsound one once its form is
        // gone.
        if (sound ? piece.form && IsAlike(piece.shape, shape) : !piece.form) continue;
        piece.shape = shape;
        replaced.push_back(std::exchange(piece.form, sound ? ToBullet(shape) : nullptr));
    }
    if (!replaced.empty()) {
        Empty();
        for (size_t i = 0; i < _pieces.size(); ++i) {
            if (!_pieces[i].form) continue;
            _compound->addChildShape(btTransform::getIdentity(), _pieces[i].form.get());
            _children.push_back(i);
        }
    }

    const Quat inverse = glm::conjugate(rotation);
    for (int child = 0; const size_t index : _children) {
        const Collider& collider = *_pieces[index].collider;
        const Vec3 offset = inverse * (collider.WorldCenter() - origin);
        // The box around the children is worked out once after the loop, not for each child.
        _compound->updateChildTransform(child++, ToBullet(offset, inverse * collider.Pose().Rotation()), false);
    }
    _compound->recalculateLocalAabb();
}

float Solid::FreeShare(Vec3 way) const {
    if (!_object->isInWorld() || glm::length(way) < sweepDepth) return 1;
    Sweep sweep(*this);
    for (int child = 0; child < _compound->getNumChildShapes(); ++child) {
        const btTransform from = _object->getWorldTransform() * _compound->getChildTransform(child);
        const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(way));
        // BodyOf gives no mesh collider to a body, and only solids with a motion are swept, so no
        // triangles come here. The one callback keeps the nearest hit of all the children.
        const auto* form = static_cast<const btConvexShape*>(_compound->getChildShape(child));
        _world.convexSweepTest(form, from, to, sweep, sweepDepth);
    }
    return sweep.m_closestHitFraction;
}

void Solid::Launch(float seconds, Vec3 gravity) {
    if (!GetMotion() || !_object->isInWorld()) return;
    _motion->Launch(seconds, gravity, !touching.empty());
    _object->setLinearVelocity(ToBullet(_motion->Body()->velocity));
    _object->setAngularVelocity(ToBullet(_motion->Body()->angularVelocity));
}

void Solid::Land() {
    if (!GetMotion() || !_object->isInWorld()) return;
    _motion->Body()->velocity = FromBullet(_object->getLinearVelocity());
    _motion->Body()->angularVelocity = FromBullet(_object->getAngularVelocity());
    _motion->Land(FromBullet(_object->getWorldTransform().getOrigin()), RotationOf(_object->getWorldTransform()));
}

} // namespace engine
