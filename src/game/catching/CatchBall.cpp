/*
 * Lets the player hold, spin and throw the ball, and reports how the throw ended. Each frame
 * OnFrame either keeps the ball in the hand or, during a drag, samples the finger, moves the ball
 * and adds spin; on release Throw turns the last samples into a planned flight. From then on the
 * physics moves the ball, and OnCollision or a timeout settles the result, which goes out through
 * EventBus. isThrown and collided carry this state: the first marks a flight, the second that its
 * result is settled, and Reset clears both for the next throw.
 */
#include "game/catching/CatchBall.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/catching/CreatureBehavior.h"
#include "game/catching/SightComponent.h"
#include "protocol/messages/FCatchingConfig.h"
#include "protocol/messages/FConfig.h"
#include "state/EventBus.h"
#include "state/HitInfo.h"
#include "state/UserProfile.h"
#include "util/ScreenHelper.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

#include <cmath>

namespace KorvelithGo {
namespace {

const FConfig& Config() {
    return *UserProfile::config;
}

Camera& MainCamera() {
    Camera* camera = Camera::Main();
    if (!camera) throw std::logic_error("the catching scene has no main camera");
    return *camera;
}

/// The struck object's nearest ancestor tagged "Creature", or the topmost one.
GameObject& CreatureOf(GameObject& struck) {
    GameObject* object = &struck;
    while (object->Tag() != "Creature" && object->Parent())
        object = object->Parent();
    return *object;
}

} // namespace

void CatchBall::Init(ItemType type, Ptr<FCatchingConfig> catching, GameObject& aim, Action onMiss, Action onBlockBall) {
    target = &aim;
    _config = std::move(catching);
    SetBallType(type);
    _onMiss = std::move(onMiss);
    _onBlockBall = std::move(onBlockBall);
}

void CatchBall::SetBallType(ItemType type) {
    // Only the model of the given type is active; any other type hides all three, and ActiveModel
    // then returns null.
    if (simple) simple->SetActive(type == ItemType::MAGIC_BALL_SIMPLE);
    if (normal) normal->SetActive(type == ItemType::MAGIC_BALL_NORMAL);
    if (good) good->SetActive(type == ItemType::MAGIC_BALL_GOOD);
}

GameObject* CatchBall::ActiveModel() const {
    for (const Ref<GameObject>& model : {simple, normal, good})
        if (model && model->IsActiveSelf()) return model.Get();
    return nullptr;
}

void CatchBall::PlayBallAnim(std::string_view trigger) {
    _hidden = false;
    if (GameObject* model = ActiveModel())
        if (auto* animator = model->FindInChildren<Animator>()) animator->SetTrigger(trigger);
}

void CatchBall::ResetBallAnim(std::string_view trigger) {
    if (GameObject* model = ActiveModel())
        if (auto* animator = model->FindInChildren<Animator>()) animator->ResetTrigger(trigger);
}

bool CatchBall::IsSpinGood(float angularVelocity) const {
    return KorvelithGo::IsSpinGood(angularVelocity, Config().maxAngularVelocity);
}

bool CatchBall::IsVisible() const {
    return !_hidden && ActiveModel() != nullptr;
}

float CatchBall::BallScale() const {
    const GameObject* model = ActiveModel();
    return model ? glm::length(model->Pose().LocalScale()) : 1;
}

SightComponent* CatchBall::GetSightComponent() {
    if (!_sightComponent && target)
        if (auto* found = target->FindInChildren<SightComponent>(Search::IncludeInactive)) _sightComponent = found;
    // Kept only once found: a ring that comes with a late model is still found by the next throw.
    return _sightComponent.Get();
}

void CatchBall::ApplyLimits() {
    if (!rb) return;
    // Reset calls this too, because OnFrame lowers the angular drag during a flight and the
    // configured value has to come back for the next drag.
    rb->maxAngularSpeed = float(Config().maxAngularVelocity);
    rb->angularDrag = Config().angularDrag;
}

void CatchBall::OnEnable() {
    if (!rb) rb = Object().TryGet<RigidBody>();
    ApplyLimits();
}

void CatchBall::OnFrame() {
    if (isThrown) {
        if (rb) rb->angularDrag = 0.05f; // the spin lasts in flight
        if (spinParticles) spinParticles->SetActive(false);
        // A flight that touches nothing for FreeFlyTime counts as a miss. Setting collided makes
        // this happen once and shuts out later touches.
        if (Time::Real() - thrownTime > FreeFlyTime && !collided) {
            collided = true;
            ScheduleMiss();
        }
        return;
    }
    Camera& camera = MainCamera();
    const Touch& pointer = Input::Pointer();
    screenPosition = Vec3(pointer.position, spawnDistance);
    worldPosition = camera.ScreenToWorld(screenPosition);

    if (pointer.wentDown && !ScreenHelper::IsPointerOverUI()) {
        // A drag begins only where the pointer's ray meets the "GotchaRaycast" layer within 20
        // units.
        if (Physics::Get().Raycast(camera.ScreenRay(pointer.position), 20, LayerMask::Of({"GotchaRaycast"}))) {
            EventBus::GOTCHA_CREATURE_DRAG.Dispatch(true);
            dragging = true;
            PlayBallAnim("Zero");
            return;
        }
    } else if (dragging && pointer.wentUp) {
        // Runs before this frame is sampled, so the throw is worked out from the samples of the
        // earlier drag frames.
        Throw();
        dragging = false;
        EventBus::GOTCHA_CREATURE_DRAG.Dispatch(false);
        return;
    }

    if (dragging) {
        PlayBallAnim("Zero");
        Sample();
        // Reset sets the stored times to 0, so early intervals are useless. With samples at
        // 100.00, 100.02 and 100.04 seconds, the one-step interval reads 100, 0.02, 0.02 and the
        // two-step one 100, 100, 0.04: both are real only from the third sample.
        if (framesDone > 2) {
            FollowFinger();
            // Goes before SpinStep, which reads the clockwise flag set here.
            UpdateTurn();
            SpinStep();
        }
    } else {
        PutInHand();
    }
    if (spinParticles) spinParticles->SetActive(dragging && rb && IsSpinGood(rb->angularVelocity.z));
}

void CatchBall::Sample() {
    const Vec2 point(screenPosition);
    const double now = Time::Real();
    // The differences must be taken before the old points are shifted below. distanceChange spans
    // one sample, distanceChange2 two.
    distanceChange = point - oldPosition;
    distanceChange2 = point - oldPosition2;
    _distanceChangeTime = float(now - _oldPositionTime);
    _distanceChangeTime2 = float(now - _oldPositionTime2);
    oldPosition2 = oldPosition;
    oldPosition = point;
    _oldPositionTime2 = _oldPositionTime;
    _oldPositionTime = now;
    ++framesDone;
}

void CatchBall::FollowFinger() {
    if (!rb) return;
    // Otherwise gravity would pull at the ball between the frames that place it under the finger.
    rb->useGravity = false;
    Pose().SetPosition(worldPosition);
}

void CatchBall::UpdateTurn() {
    const Vec2 p3(Input::Pointer().position);
    clockwise = IsClockwise(pointA, pointB, p3);
    pointA = pointB;
    pointB = p3;
    pointC = p3;
}

void CatchBall::SpinStep() {
    // Too short an interval would blow up the speed, which is divided by it below.
    if (_distanceChangeTime < 0.0001f || !rb) return;
    float angle = glm::degrees(std::atan2(distanceChange.y, distanceChange.x));
    if (!std::isfinite(angle)) return;
    // atan2 gives -180 to 180 degrees; this brings it to 0 to 360, so -90 becomes 270.
    if (angle < 0) angle += 360;
    const float turn = FoldedTurn(angle, _angleOld);
    if (turn != 0) {
        const float share = SpinShare(turn, clockwise);
        // Taken before the new spin is added, with the sign reversed. OnPhysicsStep bends the
        // flight by this value, so it keeps the last one from the drag.
        _angularVelocity = -rb->angularVelocity.z;
        // Dividing by the dpi makes the speed inches per second, so screens of different density
        // spin alike: 80 pixels at 400 dpi in 0.02 s is 0.2 / 0.02 = 10.
        const float speed = glm::length(distanceChange) / ScreenHelper::GetDpi() / _distanceChangeTime;
        rb->AddSpin(Vec3(0, 0, 1) * share * speed * Config().spinGain);
    }
    _angleOld = angle;
}

void CatchBall::Throw() {
    Vec2 d = distanceChange;
    float t = _distanceChangeTime;
    // The finger often stops or slips back just before it lifts. With y at 100, 130 and 125 the
    // last step is -5, but over two steps it is +25, so the longer span and its own time are used
    // instead.
    if (d.y <= 0 && distanceChange2.y > 0) {
        d = distanceChange = distanceChange2;
        t = _distanceChangeTime = _distanceChangeTime2;
    }
    // Fewer than three samples, no upward movement or a missing part means no throw, and the ball
    // goes back to the hand.
    if (framesDone < 3 || d.y <= 0 || !_config || !target || !rb) {
        Reset(false);
        return;
    }
    throwAngularVelocity = rb->angularVelocity.z;
    const FConfig& config = Config();
    const float dpi = ScreenHelper::GetDpi();
    // The ring's spot may be missing from a model; the creature's own place stands in for it.
    auto* placeholder = target->FindInChildren<SightPlaceholder>(Search::IncludeInactive);
    const float aimHeight = placeholder ? placeholder->Pose().Position().y : target->Pose().Position().y;
    const float horizontalFactor =
        IsSpinGood(throwAngularVelocity) ? config.xVelocityFactorSpin : config.xVelocityFactor;
    // Upward finger speed in inches per second; it is held against throwSensitivity below, before
    // yVelocityFactor is applied.
    const float deltaHeight = d.y / dpi / t;
    const ThrowSetup setup{
        .z1 = Pose().Position().z,
        .y1 = Pose().Position().y,
        .z2 = target->Pose().Position().z + _config->offsetDistance,
        .y2 = aimHeight + _config->offsetHeight,
        .xSpeed = d.x / dpi / t * horizontalFactor,
        .ySpeed = deltaHeight * config.yVelocityFactor,
        .flyTime = _config->flyTime,
        .maxHeight = _config->maxHeight,
        .cameraYaw = MainCamera().Pose().Euler().y,
    };
    if (deltaHeight < config.throwSensitivity) return; // the next frame puts it back in the hand

    const ThrowPlan plan = PlanThrow(setup, curves);
    if (!plan.Flies()) { // a tuning of no flight time; the physics must never see its numbers
        Reset(false);
        return;
    }
    // Gravity is set on the physics as a whole, not on the ball, so other bodies that use gravity
    // fall by the planned value too.
    Physics::Get().gravity = {0, -plan.gravity, 0};
    rb->useGravity = true;
    rb->velocity = plan.velocity;
    isThrown = true;
    thrownTime = Time::Real();
    // The ring is paused at release; OnCollision takes its QualityOnPause for the hit, and Reset
    // lets it run again.
    if (SightComponent* sight = GetSightComponent()) sight->SetPause(true);
    EventBus::GOTCHA_BALL_THROW.Dispatch(true);
    if (powerLabel) ShowNumbers(setup, plan, horizontalFactor, deltaHeight);
}

void CatchBall::ShowNumbers(const ThrowSetup& setup, const ThrowPlan& plan, float horizontalFactor, float deltaHeight) {
    const auto v2 = [](Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); };
    std::string text = fmt::format("distanceChange: {}", v2(distanceChange));
    const auto line = [&](std::string_view name, const std::string& value) {
        text += fmt::format("\n{}: {}", name, value);
    };
    const auto number = [](float value) { return fmt::format("{:.3f}", value); };
    line("distanceChange2", v2(distanceChange2));
    line("_distanceChangeTime", number(_distanceChangeTime));
    line("_distanceChangeTime2", number(_distanceChangeTime2));
    line("throwAngularVelocity", number(throwAngularVelocity));
    // The names x1 and x2 stand for depth here: the values shown are z1 and z2.
    line("x1, y1, x2, y2", fmt::format("{:.2f}, {:.2f}, {:.2f}, {:.2f}", setup.z1, setup.y1, plan.z2, plan.y2));
    line("horizontalFactor", number(horizontalFactor));
    line("xSpeed", number(setup.xSpeed));
    line("deltaHeight", number(deltaHeight));
    line("ySpeed", number(setup.ySpeed));
    line("flyTime", number(plan.flyTime));
    line("maxHeight", number(plan.maxHeight));
    line("powerFactorTime", number(plan.pT));
    line("powerFactorDistance", number(plan.pD));
    line("powerFactorCreatureHeight", number(plan.pC));
    line("powerFactorMaxHeight", number(plan.pH));
    line("powerFactorExtremum", number(plan.pE));
    line("hPos", number(plan.apexZ));
    line("velocityZ", number(plan.velocityZ));
    line("tMax", number(plan.apexTime));
    line("g", number(plan.gravity));
    line("velocityY", number(plan.velocityY));
    line("normalized", v2(plan.normalized));
    line("impulse", fmt::format("({:.2f}, {:.2f}, {:.2f})", plan.impulse.x, plan.impulse.y, plan.impulse.z));
    powerLabel->SetText(text);
}

void CatchBall::OnPhysicsStep() {
    // Stands before the early return, so that the colliders are also switched off again once Reset
    // has ended the flight.
    UpdateColliders();
    if (!isThrown || collided || !rb || !IsSpinGood(throwAngularVelocity)) return;
    // Only a good spin bends the flight, sideways as the camera sees it. The sign of
    // _angularVelocity chooses the side, and a touch that settles the throw ends the push.
    rb->AddAcceleration(MainCamera().Pose().Right() * _angularVelocity * Config().ballCurve);
}

void CatchBall::UpdateColliders() {
    // Touching begins with the flight, so that a ball thrown from inside the creature strikes it there.
    if (shell && shell->IsEnabled() != isThrown) shell->SetEnabled(isThrown);
    if (!ground) return;
    // The ball stands on its lowest point.
    const bool solid = isThrown && (ground->IsEnabled() || Pose().Position().y > 0);
    if (solid != ground->IsEnabled()) ground->SetEnabled(solid);
}

void CatchBall::OnCollision(const Collision& collision) {
    // After the first touch that settles the throw, bounces no longer count.
    if (!isThrown || collided || !collision.other) return;
    GameObject& creature = CreatureOf(collision.other->Object());
    if (auto* behavior = creature.TryGet<CreatureBehavior>()) {
        // A blocked touch leaves collided false, so a later touch or the timeout can still settle
        // the throw.
        if (!behavior->CanCatch()) {
            if (_onBlockBall) _onBlockBall();
            return;
        }
        // The search starts at the creature's parent, so a ring that hangs beside the creature and
        // not under it is found as well.
        GameObject* holder = creature.Parent() ? creature.Parent() : &creature;
        auto* sight = holder->FindInChildren<SightComponent>(Search::IncludeInactive);
        if (!sight) {
            ScheduleMiss();
            return;
        }
        collided = true;
        Camera& camera = MainCamera();
        const Vec2 centre(camera.WorldToViewport(sight->Pose().Position()));
        const Vec2 edge(camera.WorldToViewport(sight->sizeMarker ? sight->sizeMarker->Pose().Position()
                                                                 : sight->Pose().Position()));
        const Vec2 ball(camera.WorldToViewport(Pose().Position()));
        // The ring is measured on the screen, so depth plays no part. With the centre at (0.5,
        // 0.6) and the marker at (0.6, 0.6) the radius is 0.1: a ball at (0.55, 0.6) earns the
        // ring's quality, one at (0.65, 0.6) gets 0. Without a marker the radius is 0.
        const float quality = glm::distance(ball, centre) <= glm::distance(edge, centre) ? sight->QualityOnPause : 0;
        EventBus::GOTCHA_CREATURE_HIT.Dispatch(
            {.hit = true, .spin = IsSpinGood(throwAngularVelocity), .quality = quality});
        return;
    }
    ScheduleMiss();
    collided = true;
    // Runs at once, ahead of the delayed effect and event. A flight that merely times out does not
    // call it.
    if (_onMiss) _onMiss();
}

// The effect comes after 0.8 s and the event 0.3 s later, so listeners hear of a miss about 1.1 s
// after it was settled.
void CatchBall::ScheduleMiss() {
    // Bound to the ball: once leaving has destroyed it, the late steps do nothing.
    SmartCoroutine::DelayedExecuteGlobal(Bind(this, &CatchBall::ShowMissEffect), 0.8f);
}

void CatchBall::ShowMissEffect() {
    if (missThrowEffect) {
        GameObject& effect = missThrowEffect.Instantiate(&Object());
        effect.SetLayerOfTree(Layer("Gotcha"));
        effect.SetActive(true);
        effect.DestroyAfter(1);
    }
    SmartCoroutine::DelayedExecuteGlobal(Bind(this, &CatchBall::AnnounceMiss), 0.3f);
}

void CatchBall::AnnounceMiss() {
    // Uses the spin kept at release; the ball's present spin may have changed in the meantime.
    EventBus::GOTCHA_CREATURE_HIT.Dispatch({.hit = false, .spin = IsSpinGood(throwAngularVelocity), .quality = 0});
}

void CatchBall::Reset(bool spawn) {
    ResetBallAnim("Miss");
    // Spawn uses ballSpawn without a check of its own, so it is started only when that is set.
    if (spawn && ballSpawn) StartRoutine(Spawn());
    ApplyLimits();
    collided = isThrown = false;
    if (rb) {
        rb->velocity = rb->angularVelocity = Vec3(0);
        rb->useGravity = false;
    }
    PlayBallAnim("Return");
    framesDone = 0;
    distanceChange = distanceChange2 = Vec2(0);
    Pose().SetRotation(Quat());
    // Has to come before the next line: it sets screenPosition to the hand's place, from which the
    // first sample of the next drag is measured.
    PutInHand();
    oldPosition = oldPosition2 = Vec2(screenPosition);
    _oldPositionTime = _oldPositionTime2 = 0;
    if (SightComponent* sight = GetSightComponent()) sight->SetPause(false);
}

void CatchBall::PutInHand() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    // Halfway across the view and 15 percent up from its bottom edge, spawnDistance in front of
    // the camera.
    const Vec3 hand = camera->ViewportToWorld({0.5f, 0.15f, spawnDistance});
    Pose().SetPosition(hand);
    screenPosition = camera->WorldToScreen(hand);
}

Routine CatchBall::Spawn() {
    ballSpawn->SetActive(true);
    co_await WaitForSeconds(2);
    ballSpawn->SetActive(false);
}

Routine CatchBall::MoveSmoothTo(Vec3 viewportPoint) {
    // With gravity and speed cleared, the physics does not work against the positions set below.
    if (rb) {
        rb->useGravity = false;
        rb->velocity = rb->angularVelocity = Vec3(0);
    }
    Camera& camera = MainCamera();
    const float depth = target ? target->Pose().Position().z : spawnDistance;
    const Vec3 goal = camera.ViewportToWorld(viewportPoint + Vec3(0, 0, depth));
    // Each frame covers 5 percent of what is left, so the goal itself is never quite reached and
    // the loop ends within 0.5 units. From 10 units away that takes 59 frames. The goal is fixed
    // at the start and does not follow a camera that turns.
    while (glm::distance(Pose().Position(), goal) > 0.5f) {
        Pose().SetPosition(Pose().Position() + (goal - Pose().Position()) * 0.05f);
        co_await NextFrame();
    }
}

} // namespace KorvelithGo
