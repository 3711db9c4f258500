// Draws the objects of its layers as seen from its own object, looking along +z.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// Linear, by the distance from the camera.
struct Fog {
    bool enabled = false;
    Color color;
    float start = 0, end = 300;
};

struct Lighting {
    Vec3 towardsSun{-0.4f, 0.8f, -0.45f};
    Color sun{0.42f, 0.38f, 0.27f};
    Color sky{0.70f, 0.73f, 0.82f};    ///< the ambient light from above
    Color ground{0.64f, 0.63f, 0.68f}; ///< and from below
};

class Camera : public Component {
public:
    /// The live camera tagged "MainCamera" that was enabled last; null when there is none.
    static Camera* Main();

    /// In all four, z is the depth along the view. A viewport point runs from (0, 0) to (1, 1).
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    /// From the camera itself.
    Ray ScreenRay(Vec2 screen) const;

    /// What its screen points span: its target, or else the screen.
    Vec2 ViewSize() const;
    /// Without the object's scale.
    Mat4 WorldToView() const;
    Mat4 Projection() const;

    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60; ///< vertical
    float nearPlane = 0.3f, farPlane = 1000;
    LayerMask layers;
    /// When set, it draws only what lies at or below this object: a stage of its own, without the world's sky.
    Ref<GameObject> stage;
    /// Cameras and canvases draw in ascending order, after the cameras that have a target.
    int order = 0;
    /// With none, it draws over what is there.
    std::optional<Color> background = colors::black;
    /// A picture that fills the view behind the objects, in its own proportions.
    TexturePtr backdrop;
    /// A render target; null for the screen.
    TexturePtr target;
    Fog fog;
    Lighting lighting;

private:
    /// Half the view's width and height, one unit away.
    Vec2 Spread() const;
};

} // namespace engine
