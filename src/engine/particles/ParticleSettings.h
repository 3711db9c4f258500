// All that defines a particle effect. Lengths are in the object's own units, times in seconds, angles in degrees.
#pragma once

#include "engine/math/Curve.h"
#include "engine/particles/ParticleSprites.h"
#include "engine/render/Material.h"

#include <optional>
#include <vector>

namespace engine {

/// Each particle draws its own value from it.
struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float lowest, float highest) : min(lowest), max(highest) {}

    float min, max;
};

/// Where particles are born, and which way their `speed` takes them.
enum class ParticleShape {
    Sphere,     ///< within `radius`, outward
    Hemisphere, ///< its upper half
    Cone,       ///< on a level disc of `radius`, up to `coneAngle` from straight up
    Ring,       ///< on a level circle of `radius`, outward
    Box,        ///< within `box`, upward
};

enum class ParticleFacing {
    Camera,
    Ground,   ///< level within the object, for ripples and marks
    Upright,  ///< towards the camera but standing, for beams and flames
    Velocity, ///< towards the camera, with its top leading the way
};

struct ParticleBurst {
    float time = 0; ///< within each cycle
    int count = 0;
};

struct ParticleSettings {
    float duration = 1; ///< of one cycle
    bool loop = true;
    bool playOnEnable = true;
    /// Begins as if it had long been playing.
    bool prewarm = false;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    float rate = 0; ///< particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{1};

    Between lifetime = 1;
    Between speed;
    Vec3 velocity{0};  ///< added to every particle's
    float gravity = 0; ///< an acceleration down the world; negative rises
    float drag = 0;    ///< how fast speed decays, a second
    float orbit = 0;   ///< a second, around the object's up axis; not in world space

    Between size = 1;
    float stretch = 1; ///< height over width
    /// Both curves run over a life from 0 to 1, and multiply.
    Curve sizeOverLife = Curve::Constant(1);
    Between rotation;
    Between spin; ///< a second

    Color color;
    /// Each particle starts somewhere between the two.
    std::optional<Color> otherColor;
    /// What it has turned into by its end.
    std::optional<Color> endColor;
    Curve alphaOverLife = Curve({{0, 0}, {0.1f, 1}, {0.6f, 1}, {1, 0}});

    ParticleSprite sprite = ParticleSprite::Glow;
    /// In place of the sprite, at the cost of a draw call.
    TexturePtr texture;
    /// Additive glows on a dark scene, and washes out on a bright one.
    Blend blend = Blend::Alpha;
    ParticleFacing facing = ParticleFacing::Camera;
};

} // namespace engine
