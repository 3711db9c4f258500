// Steps the solids through Bullet's world, and reports the contacts that begin.
#pragma once

#include "engine/physics/CollisionHandler.h"
#include "engine/physics/Solid.h"

#include <functional>

namespace engine {

class Simulation {
public:
    Simulation();
    ~Simulation();

    bool IsEmpty() const { return _members.empty(); }
    bool IsAtRest(Vec3 gravity) const;
    /// Gives each collider to the nearest body above it, or else a solid of its own.
    void Regroup(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders);
    /// Handlers may change anything in the middle of a step, `gravity` too; `regroup` is called to catch up with them.
    void Step(float seconds, const Vec3& gravity, const std::function<void()>& regroup);
    void Glide(float share);

private:
    class World;
    struct Member {
        Ref<Component> key; ///< the body, or the lone collider
        std::unique_ptr<Solid> solid;
    };

    void ForEachMotion(const std::function<void(Motion&)>& action);
    /// Gives those that were not there the last time.
    std::vector<Collision> FindContacts();
    float TimeToImpact(float seconds, Vec3 gravity);
    void Advance(float seconds, Vec3 gravity);

    std::unique_ptr<World> _world;
    std::vector<Member> _members; // in the order of their coming, which makes a run repeatable
    std::vector<Collision> _contacts;
};

} // namespace engine
