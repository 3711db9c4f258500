/*
 * Cuts a step into slices and lets Bullet move the solids through one slice at a time. Before each
 * slice the solids take over the present state of their objects, and handlers hear of new contacts
 * until a search brings none. `_contacts` carries the touching pairs from one search to the next,
 * which tells a new contact from a lasting one. The solids' `touching` lists feed both the sweep
 * and the launch, so a search must come before either.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

namespace engine {
namespace {

/// A step is cut short at each impact of a continuous body, up to this many times.
constexpr int maxImpacts = 4;
// Step stops once less than this is left, and no slice is shorter, so time moves on even when an
// impact is immediate.
constexpr float shortestSlice = 1e-5f;
/// A contact lasts until the two are this far apart, so that lying on the ground is one contact.
constexpr float partingDistance = 0.005f;

// A base that is named before the world is built before it and destroyed after it, and the world
// keeps pointers to these parts.
struct WorldParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

// The nearest live body wins, beginning with the collider's own object. A mesh collider gets none,
// so a solid with a body holds no triangles.
RigidBody* BodyOf(const Collider& collider) {
    if (dynamic_cast<const MeshCollider*>(&collider)) return nullptr;
    for (const GameObject* object = &collider.Object(); object; object = object->Parent())
        if (auto* body = object->TryGet<RigidBody>(); body && body->IsLive()) return body;
    return nullptr;
}

bool Lists(std::span<const Collision> contacts, const Collider* a, const Collider* b) {
    return std::ranges::any_of(contacts, [&](const Collision& contact) {
        return (contact.own == a && contact.other == b) || (contact.own == b && contact.other == a);
    });
}

void TellHandlers(GameObject& object, const Collision& collision) {
    for (Component* component : object.GetAll<Component>())
        if (auto* handler = dynamic_cast<CollisionHandler*>(component); handler && component->IsLive())
            Guarded([&] { handler->OnCollision(collision); });
}

void TellOwnSide(const Collision& collision) {
    const RigidBody* body = BodyOf(*collision.own);
    TellHandlers(collision.own->Object(), collision);
    if (body && &body->Object() != &collision.own->Object()) TellHandlers(body->Object(), collision);
}

} // namespace

/// Finds contacts when it is told to, not as part of its step, so that handlers hear of them before the bounce.
class Simulation::World final : private WorldParts, public btDiscreteDynamicsWorld {
public:
    World() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0; // overlap is undone by moving, never by speeding up
        getSolverInfo().m_restitutionVelocityThreshold = Motion::leastBounceSpeed;
    }

    void Detect() { btDiscreteDynamicsWorld::performDiscreteCollisionDetection(); }
    // Bullet's step calls this by itself; left empty, the step solves the contacts that Detect
    // found, with the values FindContacts wrote into them.
    void performDiscreteCollisionDetection() override {}
};

Simulation::Simulation() : _world(std::make_unique<World>()) {}

Simulation::~Simulation() = default;

bool Simulation::IsAtRest(Vec3 gravity) const {
    return std::ranges::all_of(_members, [&](const Member& member) {
        const Motion* motion = member.solid->GetMotion();
        return !motion || motion->IsAtRest(gravity);
    });
}

void Simulation::Regroup(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders) {
    std::vector<Component*> keys(bodies.begin(), bodies.end());
    std::unordered_map<Component*, std::vector<Collider*>> groups;
    for (RigidBody* body : bodies)
        groups.try_emplace(body);
    for (Collider* collider : colliders) {
        Component* body = BodyOf(*collider);
        groups[body ? body : keys.emplace_back(collider)].push_back(collider);
    }

    std::erase_if(_members, [&](const Member& member) { return !groups.contains(member.key.Get()); });
    // Extracting takes the group out of the map, so what is left afterwards belongs to keys
    // without a solid.
    for (const Member& member : _members)
        member.solid->SetColliders(groups.extract(member.key.Get()).mapped());
    // Goes by `keys`, since the map has no fixed order. With bodies A and B, a lone collider c and
    // a solid for A already there, B and then c are added.
    for (Component* key : keys) {
        if (!groups.contains(key)) continue;
        _members.push_back({key, std::make_unique<Solid>(*_world, dynamic_cast<RigidBody*>(key))});
        _members.back().solid->SetColliders(groups.at(key));
    }
}

void Simulation::ForEachMotion(const std::function<void(Motion&)>& action) {
    for (const Member& member : _members)
        if (Motion* motion = member.solid->GetMotion()) action(*motion);
}

void Simulation::Step(float seconds, const Vec3& gravity, const std::function<void()>& regroup) {
    ForEachMotion(&Motion::BeginStep);
    // Four slices at most end at an impact, and the fifth takes all that is left. With 0.02 s and
    // an impact after a quarter of it, the slices are 0.005 and 0.015.
    for (int impacts = 0; seconds >= shortestSlice; ++impacts) {
        // Again after any handler has run; the limit is for handlers that keep causing contacts.
        for (int round = 0;; ++round) {
            regroup();
            const std::vector<Collision> begun = FindContacts();
            // Rounds 0 to 3 tell the handlers; the search of round 4 only brings the contacts up
            // to date for the slice.
            if (begun.empty() || round == maxImpacts) break;
            for (const Collision& contact : begun) {
                TellOwnSide(contact);
                // Swapped and with the normal turned round, so that for both sides it points from
                // the other towards their own.
                TellOwnSide({contact.other, contact.own, contact.point, -contact.normal});
            }
        }
        const float slice = impacts < maxImpacts ? TimeToImpact(seconds, gravity) : seconds;
        Advance(slice, gravity);
        seconds -= slice;
    }
    ForEachMotion(&Motion::EndStep);
}

std::vector<Collision> Simulation::FindContacts() {
    for (const Member& member : _members) {
        member.solid->Update();
        member.solid->touching.clear();
    }
    _world->Detect();

    const std::vector<Collision> before = std::exchange(_contacts, {});
    std::vector<Collision> begun;
    btDispatcher& dispatcher = *_world->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Solid &first = Solid::Of(*manifold.getBody0()), &second = Solid::Of(*manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            btManifoldPoint& point = manifold.getContactPoint(j);
            Collider *a = first.Part(point.m_index0), *b = second.Part(point.m_index1);
            if (!a || !b) continue;
            // Written before the point may be skipped below, because the solver reads them there.
            // Frictions of 0.4 and 0.8 give 0.6; of two bouncinesses the greater counts.
            point.m_combinedRestitution = Clamp01(std::max(a->bounciness, b->bounciness));
            point.m_combinedFriction = Clamp((a->friction + b->friction) / 2, 0, 10);

            const bool known = Lists(before, a, b);
            // At a gap of 0.003 a known pair stays in contact, but a new one does not begin. The
            // second test keeps one contact for a pair that meets in several points.
            if (point.getDistance() > (known ? partingDistance : 0) || Lists(_contacts, a, b)) continue;
            _contacts.push_back({a, b, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            if (!known) begun.push_back(_contacts.back());
            first.touching.push_back(&second);
            second.touching.push_back(&first);
        }
    }
    return begun;
}

float Simulation::TimeToImpact(float seconds, Vec3 gravity) {
    float share = 1;
    for (const Member& member : _members)
        if (const Motion* motion = member.solid->GetMotion(); motion && motion->Body()->continuous)
            share = std::min(share, member.solid->FreeShare(motion->MeanVelocity(seconds, gravity) * seconds));
    return std::max(seconds * share, shortestSlice);
}

void Simulation::Advance(float seconds, Vec3 gravity) {
    for (const Member& member : _members)
        member.solid->Launch(seconds, gravity);
    // With 0 substeps Bullet makes one step of just this length instead of dividing it into fixed
    // ones.
    _world->stepSimulation(seconds, 0);
    for (const Member& member : _members)
        member.solid->Land();
}

void Simulation::Glide(float share) {
    ForEachMotion([share](Motion& motion) { motion.Glide(share); });
}

} // namespace engine
