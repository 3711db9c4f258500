/*
 * Runs particle effects and draws them as quads. The simulation advances each enabled system in
 * the effects phase: `Advance` moves the living particles, then `RunCycle` emits new ones.
 * `Submit` later turns them into quads, using the bounds and largest size that `Move` rebuilds and
 * `Emit` widens. With `worldSpace`, particles are converted to the world at birth; otherwise they
 * stay in the object's units until they are drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The least cycle and lifetime. A looping cycle of length 0 would never use up its time in
// `RunCycle`, and a lifetime of 0 would be divided by in `Submit`.
constexpr float shortestTime = 0.01f;
constexpr float prewarmStep = 0.05f, longestPrewarm = 20;

struct Birth {
    Vec3 position, direction;
};

Birth BirthIn(const ParticleSettings& settings, Random& random) {
    switch (settings.shape) {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
        Vec3 outward = random.OnUnitSphere();
        if (settings.shape == ParticleShape::Hemisphere) outward.y = std::abs(outward.y);
        // Volume grows with the cube of the radius, so the cube root spreads births evenly: a
        // value of 1/8 lands at half the radius.
        return {outward * settings.radius * std::cbrt(random.Value()), outward};
    }
    case ParticleShape::Cone: {
        const Vec2 spot = random.InsideUnitCircle();
        const Vec3 level(spot.x, 0, spot.y);
        // The lean grows from the middle outwards: with an angle of 25, a particle halfway to the
        // rim leans 12.5 degrees.
        const float lean = glm::radians(settings.coneAngle) * glm::length(spot);
        return {level * settings.radius, Normalized(level) * std::sin(lean) + axis::up * std::cos(lean)};
    }
    case ParticleShape::Ring: {
        const float angle = random.Range(0, 2 * pi);
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        return {outward * settings.radius, outward};
    }
    case ParticleShape::Box: break;
    }
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box, axis::up};
}

float ScaleOf(const Mat4& matrix) {
    // One factor for sizes even when the axes differ: scales of 1, 2 and 3 give 2.
    return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1])) + glm::length(Vec3(matrix[2]))) / 3;
}

/// The directions of a particle's right and top, before its own rotation.
std::pair<Vec3, Vec3> AxesOf(ParticleFacing facing, const View& view, const Transform& pose) {
    if (facing == ParticleFacing::Ground) return {pose.Right(), pose.Forward()};
    // Velocity uses the camera's axes too; `Submit` turns them towards the heading.
    return {view.right, facing == ParticleFacing::Upright ? pose.Up() : view.up};
}

MaterialPtr MakeMaterial(TexturePtr texture, Blend blend) {
    MaterialPtr material = Material::Create("Unlit", blend);
    material->SetTexture("_MainTex", std::move(texture));
    return material;
}

} // namespace

class ParticleSystem::Simulation final : public Tracked {
public:
    static Simulation& Get() { return Scene::Current().Service<Simulation>(); }
    Simulation() { Scene::Current().Join(Phase::Effects, Bind(this, &Simulation::Step)); }

    // Plain pointers, added on enabling and erased on disabling. The list must not change while
    // `Step` goes through it.
    std::vector<ParticleSystem*> systems;
    /// Apart from the game's numbers, so that adding an effect changes no outcome.
    Random seeds{1};

private:
    void Step() {
        for (ParticleSystem* system : systems)
            system->Advance(engine::Time::Delta());
    }
};

void ParticleSystem::OnCreate() {
    // Each system has its own sequence, which depends on the order in which systems are created.
    _random = Random(Simulation::Get().seeds.Next());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Simulation::Get().systems.push_back(this);
    if (_settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    std::erase(Simulation::Get().systems, this);
    Clear();
    _playing = false;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop() {
    // Ends only the births; particles already out live on to their end.
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>())
        system->_playing = false;
}

void ParticleSystem::SetStartColor(Color color) {
    _settings.color = color;
    // Otherwise new particles would still be mixed with the old second colour.
    _settings.otherColor.reset();
}

void ParticleSystem::Restart() {
    _playing = true;
    _time = _owed = 0;
    // Living particles are kept on a restart, and while there are some the effect isn't prewarmed.
    _cold = _settings.prewarm && _settings.loop && _particles.empty();
}

// The flag is cleared before the steps of the prewarm, so the nested calls don't start another.
// They cover the longest lifetime, as anything born earlier would be gone: 2 seconds take 40
// steps.
void ParticleSystem::Advance(float seconds) {
    // Only now, since an effect is placed after it is made.
    if (std::exchange(_cold, false))
        for (int step = CeilToInt(std::min(_settings.lifetime.max, longestPrewarm) / prewarmStep); step > 0; --step)
            Advance(prewarmStep);
    // Moving comes first, so that newborn particles are drawn where they were born.
    Move(seconds);
    if (_playing) RunCycle(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Removing them before they age keeps age below lifetime, and so the life in `Submit` below 1.
    std::erase_if(_particles, [&](const Particle& particle) { return particle.age + seconds >= particle.lifetime; });
    _bounds = {};
    _largestSize = 0;
    if (_particles.empty()) return;

    const bool inWorld = _settings.worldSpace;
    // The world's up in the space where the particles live. In the world it is scaled, so that
    // gravity still counts in the object's units; otherwise it is turned into the object's frame.
    const Vec3 up = inWorld ? axis::up * ScaleOf(Pose().LocalToWorld()) : glm::conjugate(Pose().Rotation()) * axis::up;
    const Vec3 fall = up * (-_settings.gravity * seconds);
    // Exponential decay doesn't depend on the frame rate: two half steps keep as much as a whole
    // one. A drag of 1 leaves about 37% after a second.
    const float kept = std::exp(-_settings.drag * seconds);
    const glm::mat3 orbit = glm::mat3_cast(AngleAxis(inWorld ? 0 : _settings.orbit * seconds, axis::up));
    for (Particle& particle : _particles) {
        const Vec3 before = particle.velocity;
        particle.velocity = orbit * (before * kept + fall);
        // The mean of the old and new velocity is exact for steady gravity: from rest, a gravity
        // of 10 over 0.1 seconds gives a speed of 1 and a fall of 0.05.
        particle.position = orbit * particle.position + (before + particle.velocity) * (seconds / 2);
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
        _bounds.Include(particle.position);
        _largestSize = std::max(_largestSize, particle.size);
    }
}

void ParticleSystem::RunCycle(float seconds) {
    const float duration = std::max(_settings.duration, shortestTime);
    while (_playing && seconds > 0) {
        const float from = _time;
        _time = std::min(from + seconds, duration);
        // What remains after the end of the cycle, or a negative number within it. At 0.9 of a
        // cycle of 1, a step of 0.3 leaves 0.2 for the next round.
        seconds = from + seconds - duration;

        // Fractions carry over: at 30 a second and 60 frames a second, every other frame bears
        // one.
        _owed += _settings.rate * (_time - from);
        int due = TruncateToInt(_owed);
        _owed -= float(due);
        // The start counts and the end doesn't, so a burst on the border of two steps goes off
        // once. It has to lie before the end of the cycle.
        for (const ParticleBurst& burst : _settings.bursts)
            if (burst.time >= from && burst.time < _time) due += burst.count;
        // What falls due while emission is off is dropped, not saved up.
        if (_emitting) Emit(due);

        if (_time < duration) return;
        _playing = _settings.loop;
        if (_playing) _time = 0;
    }
}

void ParticleSystem::Emit(int count) {
    // Births beyond the limit are dropped too.
    for (; count > 0 && std::ssize(_particles) < _settings.maxParticles; --count) {
        const Particle& particle = _particles.emplace_back(Bear());
        _bounds.Include(particle.position);
        _largestSize = std::max(_largestSize, particle.size);
    }
}

ParticleSystem::Particle ParticleSystem::Bear() {
    const auto pick = [&](Between range) { return _random.Range(range.min, range.max); };
    const auto [position, direction] = BirthIn(_settings, _random);
    // The initialisers run in order, so moving a random pick changes what a seed produces. One
    // number mixes all the channels of the colour, which keeps it on the line between the two.
    Particle particle{.position = position,
                      .velocity = direction * pick(_settings.speed) + _settings.velocity,
                      .lifetime = std::max(pick(_settings.lifetime), shortestTime),
                      .size = pick(_settings.size),
                      .rotation = pick(_settings.rotation),
                      .spin = pick(_settings.spin),
                      .color = Lerp(_settings.color, _settings.otherColor.value_or(_settings.color), _random.Value())};
    if (_settings.worldSpace) {
        const Mat4& toWorld = Pose().LocalToWorld();
        particle.position = toWorld * Vec4(particle.position, 1);
        // The 0 leaves out the object's position, which must shift places but not velocities.
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        particle.size *= ScaleOf(toWorld);
    }
    return particle;
}

const Material& ParticleSystem::GetMaterial() {
    // Systems without a texture of their own share these two materials, and so can share draw
    // calls.
    static const MaterialPtr blended = MakeMaterial(ParticleAtlas(), Blend::Alpha);
    static const MaterialPtr added = MakeMaterial(ParticleAtlas(), Blend::Additive);
    if (!_settings.texture) return _settings.blend == Blend::Additive ? *added : *blended;
    if (!_material) _material = MakeMaterial(_settings.texture, _settings.blend);
    return *_material;
}

Bounds ParticleSystem::WorldBounds() const {
    return _particles.empty() ? Bounds() : ReachIn(ToWorld());
}

Mat4 ParticleSystem::ToWorld() const {
    return _settings.worldSpace ? Mat4(1) : Pose().LocalToWorld();
}

Bounds ParticleSystem::ReachIn(const Mat4& toWorld) const {
    // A whole height, or width if larger, though a quad reaches half of each from its middle. This
    // covers the corners at any rotation.
    const float margin =
        _largestSize * _settings.sizeOverLife.Highest() * std::max(_settings.stretch, 1.0f) * ScaleOf(toWorld);
    const Bounds middles = _bounds.Transformed(toWorld);
    return {middles.min - margin, middles.max + margin};
}

void ParticleSystem::Submit(const View& view, DrawList& list) {
    if (_particles.empty()) return;
    const Mat4 toWorld = ToWorld();
    const Bounds reach = ReachIn(toWorld);
    if (!view.MaySee(reach)) return;
    const float scale = ScaleOf(toWorld);

    // The whole effect has one depth, that of its middle.
    list.BeginQuads(GetMaterial(), view.DepthOf(reach.Center()));
    const Rect uv = _settings.texture ? Rect{{0, 0}, {1, 1}} : AtlasPlaceOf(_settings.sprite);
    const auto [right, up] = AxesOf(_settings.facing, view, Pose());
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        Color color = Lerp(particle.color, _settings.endColor.value_or(particle.color), life);
        color.a *= _settings.alphaOverLife.Evaluate(life);

        float angle = glm::radians(particle.rotation);
        if (_settings.facing == ParticleFacing::Velocity) {
            const Vec3 heading = toWorld * Vec4(particle.velocity, 0);
            // The angle from the top towards the right: 0 for a heading straight up, 90 degrees
            // for one to the right. It replaces the particle's own rotation.
            angle = std::atan2(glm::dot(heading, right), glm::dot(heading, up));
        }
        const float half = particle.size * _settings.sizeOverLife.Evaluate(life) * scale / 2;
        const float cosine = std::cos(angle) * half, sine = std::sin(angle) * half;
        // Both half sides turn together, and only the upward one is stretched, so the stretch
        // follows the rotation.
        list.AddQuad(toWorld * Vec4(particle.position, 1), right * cosine - up * sine,
                     (up * cosine + right * sine) * _settings.stretch, color, uv);
    }
}

} // namespace engine
