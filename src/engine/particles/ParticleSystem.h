// Emits, moves and draws particles, scaled with its object. They move in Phase::Effects.
#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

#include <span>

namespace engine {

class ParticleSystem final : public Drawable {
public:
    struct Particle {
        Vec3 position, velocity; ///< within the object, or in the world
        float age, lifetime;
        float size, rotation, spin;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

    /// Both also reach the systems below its object. Playing starts a cycle from its beginning; stopping lets the
    /// particles that are there live out their lives.
    void Play();
    void Stop();
    void Clear() { _particles.clear(); }
    /// Until it is stopped, or its only cycle has ended.
    bool IsPlaying() const { return _playing; }
    /// While it is off, time runs on but nothing is born.
    void SetEmitting(bool emitting) { _emitting = emitting; }
    bool IsEmitting() const { return _emitting; }
    /// At once, whether or not it plays.
    void Emit(int count);

    /// Within the cycle; without a loop it ends at the duration, and stays there.
    float Time() const { return _time; }
    float Duration() const { return _settings.duration; }
    Color StartColor() const { return _settings.color; }
    /// Of all that are born from now on.
    void SetStartColor(Color color);
    const ParticleSettings& Settings() const { return _settings; }
    std::span<const Particle> Particles() const { return _particles; }
    /// What its particles span, sizes included; empty while there are none.
    Bounds WorldBounds() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(const View& view, DrawList& list) override;

private:
    class Simulation;

    Mat4 ToWorld() const;
    /// Of the particles, with their sizes.
    Bounds ReachIn(const Mat4& toWorld) const;
    void Restart();
    void Advance(float seconds);
    void Move(float seconds);
    void RunCycle(float seconds);
    Particle Bear();
    const Material& GetMaterial();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Bounds _bounds; // of their middles
    MaterialPtr _material;
    Random _random{0};
    float _largestSize = 0;
    float _time = 0;
    float _owed = 0; // the part of a particle that the rate has yet to bring forth
    bool _playing = false;
    bool _emitting = true;
    bool _cold = false; // still to be prewarmed
};

} // namespace engine
