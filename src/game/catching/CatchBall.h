// The ball of the catching scene: it follows the finger, turns a curved swipe into spin, flies a ballistic path that
// the swipe's speed shapes, and on its first contact tells whether it hit the creature, inside the ring or not, or
// missed.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionHandler.h"
#include "game/catching/ThrowRules.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class SightComponent;

class CatchBall final : public Component, public CollisionHandler {
public:
    /// The longest flight before a throw counts as a miss, in seconds.
    static constexpr float FreeFlyTime = 4.0f;
    /// How far in front of the camera a held ball sits.
    static constexpr float spawnDistance = 2.6f;

    void Init(ItemType type, Ptr<FCatchingConfig> catching, GameObject& target, Action onMiss, Action onBlockBall);
    void SetBallType(ItemType type);
    /// A new ball in the hand.
    void Reset(bool ballSpawn);
    void PlayBallAnim(std::string_view trigger);
    void ResetBallAnim(std::string_view trigger);
    /// Glides to a viewport point at the target's depth.
    Routine MoveSmoothTo(Vec3 viewportPoint);
    bool IsSpinGood(float angularVelocity) const;
    bool IsThrown() const { return isThrown; }
    bool IsActive() const { return !collided && dragging; }
    bool IsVisible() const;
    void SetHidden(bool hidden) { _hidden = hidden; }
    float BallScale() const;
    SightComponent* GetSightComponent();

    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollision(const Collision& collision) override;

    Ref<GameObject> simple, normal, good, ballSpawn, spinParticles;
    Template missThrowEffect;
    Ref<RigidBody> rb;
    PowerCurves curves = PowerCurves::Standard();
    Ref<Text> powerLabel; ///< optional: the numbers of the last throw
    /// What the ball lands on, solid only under a thrown ball that has risen above it: the finger may draw a ball in
    /// the hand below it, which it must neither push nor stop once thrown.
    Ref<Collider> ground;
    /// The ball's own collider, solid only in flight: a ball in the hand touches nothing, as it lies in the creature
    /// while the camera stands close to it.
    Ref<Collider> shell;

private:
    GameObject* ActiveModel() const;
    void ApplyLimits();
    void Sample();
    void FollowFinger();
    void UpdateTurn();
    void SpinStep();
    void Throw();
    void ShowNumbers(const ThrowSetup& setup, const ThrowPlan& plan, float horizontalFactor, float deltaHeight);
    void PutInHand();
    void UpdateColliders();
    void ScheduleMiss();
    void ShowMissEffect();
    void AnnounceMiss();
    Routine Spawn();

    Ref<GameObject> target;
    Ptr<FCatchingConfig> _config;
    Action _onMiss, _onBlockBall;
    bool isThrown = false, collided = false, dragging = false, clockwise = false, _hidden = true;
    double thrownTime = 0;
    Vec3 worldPosition{0}, screenPosition{0};
    Vec2 oldPosition{0}, oldPosition2{0}, distanceChange{0}, distanceChange2{0};
    double _oldPositionTime = 0, _oldPositionTime2 = 0;
    float _distanceChangeTime = 0, _distanceChangeTime2 = 0;
    float _angleOld = 0, _angularVelocity = 0, throwAngularVelocity = 0;
    Vec2 pointA{0}, pointB{0}, pointC{0};
    int framesDone = 0;
    Ref<SightComponent> _sightComponent;
};

} // namespace KorvelithGo
