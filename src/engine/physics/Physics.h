// The scene's live colliders and bodies: gravity, rays, and the steps that move them.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class RigidBody;
class Simulation;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class Physics final : public Tracked {
public:
    /// The scene's one.
    static Physics& Get();
    Physics();
    ~Physics() override;

    /// The nearest collider whose object is on one of the layers, as it stands at this moment. A ray that starts
    /// inside a collider does not hit it.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = infinity, LayerMask layers = {}) const;

    Vec3 gravity{0, -9.81f, 0};

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Regroup() { _regroup = true; }

    void Step();
    void CatchUp();

    std::vector<Collider*> _colliders; // each leaves when it is disabled
    std::vector<RigidBody*> _bodies;
    std::unique_ptr<Simulation> _simulation;
    std::vector<Collider*> _solid, _grouped; // those that are not ray-only: now, and as the simulation has them
    bool _regroup = false;
    int _stepsSkipped = 0;
};

} // namespace engine
