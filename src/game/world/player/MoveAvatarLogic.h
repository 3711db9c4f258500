// The walk of the player's figure between satellite fixes, which come seldom and jump: smooth, facing its way, coasting
// a little when fixes stop and drifting back to the true position. A plain class on its own clock, driven frame by
// frame.
#pragma once

#include "map/Coordinates.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class MoveAvatarLogic {
public:
    enum class AvatarState { IDLE, WALKING, SHORT_DISTANCE_SHIFT, STOPPING, RETURNING_TO_REAL_POSITION };

    /// The server's tuning, copied in by the owner.
    struct Settings {
        int maxDistanceRun = 100;                  ///< metres; a fix farther than this is jumped to
        int runSpeed = 10;                         ///< km/h from which the figure runs
        float returnToRealPositionTimeout = 5;     ///< seconds standing before it walks back to the fix
        float returnToRealPositionDuration = 3;    ///< seconds that walk takes
        float extrapolationMaxRunawayDistance = 5; ///< metres it may coast past the fix
    };

    static constexpr float ROTATE_TIMEOUT = 1.0f;
    static constexpr double SLOWDOWN_TIME = 1.0;

    Settings settings;

    void setLocation(const maps::Coordinates& fix);
    void OnOriginSet(const maps::Coordinates& fix);
    /// Throws std::invalid_argument for a negative time.
    void Update(float deltaTime);

    /// Metres a second to the walk animation's speed, 0 to 1.
    static float calcAnimSpeed(double moveSpeed, int runSpeedKmh);
    /// At most 180 degrees a second of `deltatime`.
    void RotateFigureTowardDirection(Quat target, float deltatime);
    void timeJump(float deltaTime);

    void SetNow(float time) { now = time; }
    float GetNow() const { return now; }
    Quat getFigureRotation() const { return figure_transformRotation; }
    void setGyroPosition(Quat rotation) { gyroPosition = rotation; }
    Vec3 getAvatarPosition() const { return transform_position; }
    float getAnimationSpeed() const { return animationSpeed; }
    void SetAvatarPosition(Vec3 position) { transform_position = position; }
    void SetState(AvatarState newState) { state = newState; }
    AvatarState GetState() const { return state; }
    void SetAnimationSpeed(float speed) { animationSpeed = speed; }

private:
    /// Progress of the current move, unclamped.
    float Progress() const;
    void Interpolate(float factor);
    void MovingStep(float clamped, float deltaTime);
    void StartReturning(float distance);
    void StartStopping(Vec3 target);

    float lastMoveAt = 0;
    Quat gyroPosition{1, 0, 0, 0}; // identity: a zero quaternion is no rotation
    Vec3 targetPosition{0}, realPosition{0}, lastPosition{0};
    AvatarState state = AvatarState::IDLE;
    double previousTimestampLastUpdate = 0; // seconds
    double moveDuration = 0;
    Vec3 targetDirection{0};
    double moveTill = 0;
    Quat targetRotation{1, 0, 0, 0};
    float now = 0;
    float startAnimationSpeed = 0, targetAnimationSpeed = 0, animationSpeed = 0;
    Vec3 transform_position{0};
    Quat figure_transformRotation{1, 0, 0, 0};
};

} // namespace KorvelithGo
