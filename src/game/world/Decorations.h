// Small behaviours for the looks of the map's models. No code calls them; the engine runs them on a model that carries
// them, and the models drawn here carry none of them yet.
#pragma once

#include "engine/Forward.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/render/Material.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// Keeps a texture at one density along a stretched object.
class object_uv_reapeter_by_scale final : public Component {
public:
    float scale = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    void Apply();

    Vec3 prevScale{1};
};

/// Turns once about the vertical when something bumps it; or, with `continousRotation`, a step at each bump.
class AnimatePrefab final : public Component, public CollisionHandler {
public:
    float speed = 500; ///< degrees a second
    bool continousRotation = false;
    bool isAnimating = false;

    void OnCollision(const Collision& collision) override;

private:
    Routine Turn();
};

/// Holds the map's materials, for whoever draws them in order.
class MaterialsRenderQueue final : public Component {
public:
    MaterialPtr ground, grass, water, house, roof, charGalo, road, roadOutline, railPath;
};

} // namespace KorvelithGo
