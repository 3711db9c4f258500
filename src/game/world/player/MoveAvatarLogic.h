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

    void SetNow(float now) { _now = now; }
    float GetNow() const { return _now; }
    Quat getFigureRotation() const { return _figureRotation; }
    void setGyroPosition(Quat rotation) { _gyroPosition = rotation; }
    Vec3 getAvatarPosition() const { return _position; }
    float getAnimationSpeed() const { return _animationSpeed; }
    void SetAvatarPosition(Vec3 position) { _position = position; }
    void SetState(AvatarState state) { _state = state; }
    AvatarState GetState() const { return _state; }
    void SetAnimationSpeed(float speed) { _animationSpeed = speed; }

private:
    /// Progress of the current move, unclamped.
    float Progress() const;
    void Interpolate(float factor);
    void MovingStep(float clamped, float deltaTime);
    void StartReturning(float distance);
    void StartStopping(Vec3 target);

    float _lastMoveAt = 0;
    Quat _gyroPosition{1, 0, 0, 0}; // identity: a zero quaternion is no rotation
    Vec3 _targetPosition{0}, _realPosition{0}, _lastPosition{0};
    AvatarState _state = AvatarState::IDLE;
    double _previousTimestampLastUpdate = 0; // seconds
    double _moveDuration = 0;
    Vec3 _targetDirection{0};
    double _moveTill = 0;
    Quat _targetRotation{1, 0, 0, 0};
    float _now = 0;
    float _startAnimationSpeed = 0, _targetAnimationSpeed = 0, _animationSpeed = 0;
    Vec3 _position{0};
    Quat _figureRotation{1, 0, 0, 0};
};

} // namespace KorvelithGo
