/*
 * Carries one body through a physics step and shows the result on its object. BeginStep takes over
 * what the game changed, Launch applies drag and part of the acceleration, Land adds the rest and
 * accepts the new pose, and EndStep drops the acceleration that was asked for. Three poses are
 * kept apart: the simulated one, the one at the start of the step, and the one last shown, by
 * which a move by the game is recognised.
 */
#include "engine/physics/Motion.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletShapes.h"

namespace engine {
namespace {

/// Slower and shorter than these counts as standing still, so that bodies come to rest.
constexpr float leastSpeed = 1e-3f;
constexpr float leastPush = 2e-4f;

Vec3 SoundOrZero(Vec3 vector) {
    return IsSound(vector) ? vector : Vec3(0);
}

Vec3 Decayed(Vec3 velocity, float drag, float seconds) {
    // The clamp keeps a negative drag from speeding the body up. A drag of 1 over half a second
    // leaves about 0.61 of the velocity.
    const Vec3 left = SoundOrZero(velocity) * std::exp(-Clamp(drag, 0, infinity) * seconds);
    return glm::length(left) < leastSpeed ? Vec3(0) : left;
}

} // namespace

Motion::Motion(RigidBody& body) : _body(body) {
    _position = _lastPosition = _shownPosition = body.Pose().Position();
    _rotation = _lastRotation = _shownRotation = body.Pose().Rotation();
}

bool Motion::IsAtRest(Vec3 gravity) const {
    // A body that has gone is not at rest, and the null check must come before the calls that use
    // it.
    const RigidBody* body = Body();
    return body && body->velocity == Vec3(0) && body->angularVelocity == Vec3(0) && Acceleration(gravity) == Vec3(0) &&
           _position == _lastPosition && !WasMovedByGame();
}

bool Motion::WasMovedByGame() const {
    return _body->Pose().Position() != _shownPosition;
}

void Motion::Adopt() {
    const Transform& pose = _body->Pose();
    // The last position changes too, so that Glide does not sweep the body across from its old
    // place.
    if (WasMovedByGame()) _position = _lastPosition = _shownPosition = pose.Position();
    if (const Quat rotation = pose.Rotation(); rotation != _shownRotation)
        _rotation = _lastRotation = _shownRotation = rotation;
}

void Motion::BeginStep() {
    Adopt();
    _lastPosition = _position;
    _lastRotation = _rotation;
    // Glide may have left the object between two poses, so it is put back where the simulation has
    // it.
    if (_body->continuous) Show(_position, _rotation);
}

Vec3 Motion::Unfrozen(Vec3 vector) const {
    return glm::mix(SoundOrZero(vector), Vec3(0), _body->frozenAxes);
}

Vec3 Motion::Acceleration(Vec3 gravity) const {
    return Unfrozen(_body->_acceleration) + Unfrozen(_body->useGravity ? gravity : Vec3(0));
}

Vec3 Motion::MeanVelocity(float seconds, Vec3 gravity) const {
    // The speed halfway through: from rest, an acceleration of 10 over 0.02 seconds gives 0.1.
    return Decayed(Unfrozen(_body->velocity), _body->drag, seconds) + Acceleration(gravity) * (seconds / 2);
}

void Motion::Launch(float seconds, Vec3 gravity, bool touching) {
    RigidBody& body = *_body;
    const Vec3 velocity = Decayed(Unfrozen(body.velocity), body.drag, seconds);
    const Vec3 gain = Acceleration(gravity) * seconds;
    // Half of the gain ahead of the move gives the exact parabola. What a body lies on must take up all of it, and a
    // bounce must not throw any of it back.
    const bool bouncing = std::abs(glm::dot(velocity, Normalized(gain))) > leastBounceSpeed;
    // For a gain of 0.2, free flight takes 0.1 now and 0.1 in Land, a bounce all of it in Land,
    // and a resting body all of it now.
    const float ahead = !touching ? 0.5f : bouncing ? 0 : 1;
    body.velocity = velocity + gain * ahead;
    _owedVelocity = gain * (1 - ahead);

    const Vec3 spin = body.frozenRotation ? Vec3(0) : Decayed(body.angularVelocity, body.angularDrag, seconds);
    // Moving from zero by at most the cap shortens a spin that is too fast and keeps its axis.
    body.angularVelocity = MoveTowards(Vec3(0), spin, Clamp(body.maxAngularSpeed, 0, infinity));
}

void Motion::Land(Vec3 position, Quat rotation) {
    RigidBody& body = *_body;
    // A standing body ignores tiny pushes, which would otherwise let it creep and never come to
    // rest. This is judged before the owed velocity is added.
    const bool moved = body.velocity != Vec3(0) || glm::distance(position, _position) > leastPush;
    const bool turned = body.angularVelocity != Vec3(0);
    body.velocity = Unfrozen(body.velocity + _owedVelocity);
    // An unsound result is dropped, and the body stays at its former position.
    if (moved && IsSound(position)) _position = position;
    if (turned && IsSound(rotation)) _rotation = rotation;
    if (moved || turned) Show(_position, _rotation);
}

void Motion::EndStep() {
    _body->_acceleration = Vec3(0);
}

void Motion::Glide(float share) {
    if (!_body->continuous) return;
    // Comes first, or a pose just set by the game would be overwritten.
    Adopt();
    if (_position != _lastPosition || _rotation != _lastRotation)
        Show(Lerp(_lastPosition, _position, share), Slerp(_lastRotation, _rotation, share));
}

void Motion::Show(Vec3 position, Quat rotation) {
    Transform& pose = _body->Pose();
    if (position != _shownPosition) pose.SetPosition(position);
    if (rotation != _shownRotation) pose.SetRotation(rotation);
    // Read back rather than copied, since the transform may round what it is given, and that would
    // pass for a move by the game.
    _shownPosition = pose.Position();
    _shownRotation = pose.Rotation();
}

} // namespace engine
