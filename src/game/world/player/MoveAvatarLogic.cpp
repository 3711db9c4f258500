/*
 * Each fix sets up a timed move from where the figure stands to the new place, and Update advances
 * that move on the class's own clock. The state decides what a frame does: walking may coast past
 * the target, then stopping fades the animation out, and idling turns to the heading or starts a
 * walk back to the real position. Moves share one set of fields (start, target, duration and end
 * time), so whatever starts a move has to set them together. Position, rotation and animation
 * speed are read out after the update.
 */
#include "game/world/player/MoveAvatarLogic.h"

#include <cmath>
#include <stdexcept>

namespace KorvelithGo {
namespace {

constexpr float shortShift = 0.5f; // metres

// Measured between map coordinates, not scene units, so that the result can be compared with the
// limits in metres.
double MapDistance(Vec3 a, Vec3 b) {
    return maps::Coordinates::Of(a).DistanceTo(maps::Coordinates::Of(b));
}

// The limit applies to the squared length, so it means about 0.00001 units. Callers check it
// because a zero direction has no facing, and then keep the previous target rotation.
bool IsZero(Vec3 v) {
    return glm::dot(v, v) < 9.99999944e-11f;
}

} // namespace

// With a run speed of 10 km/h the border lies at 2.78 m/s: 0.5 m/s gives 0.02, 2 m/s gives 0.5 and
// 3 m/s gives 1.
float MoveAvatarLogic::calcAnimSpeed(double moveSpeed, int runSpeedKmh) {
    if (moveSpeed < 1) return 0.02f;
    if (moveSpeed < runSpeedKmh / 3.6) return 0.5f;
    return 1;
}

void MoveAvatarLogic::RotateFigureTowardDirection(Quat target, float deltatime) {
    // The absolute value treats a quaternion and its negative as the same rotation, and the cap at
    // 1 keeps acos in its domain. For targets 90 degrees away and 0.1 s, the step is 18 degrees, a
    // factor of 0.2.
    const float a = std::min(std::abs(glm::dot(figure_transformRotation, target)), 1.0f);
    if (a > 0.999999f) {
        figure_transformRotation = target;
        return;
    }
    const float angle = glm::degrees(2 * std::acos(a));
    if (angle != 0)
        figure_transformRotation = Slerp(figure_transformRotation, target, std::min(1.0f, 180 * deltatime / angle));
}

void MoveAvatarLogic::timeJump(float deltaTime) {
    if (std::abs(deltaTime) < 1e-6f) return;
    if (deltaTime < 0) throw std::invalid_argument("delta time must not be negative");
    now += deltaTime;
}

void MoveAvatarLogic::setLocation(const maps::Coordinates& fix) {
    // A fix delivered again with the same timestamp would otherwise restart the move with the
    // shortest duration.
    if (std::abs(fix.timestamp - previousTimestampLastUpdate) <= 0.001) return;
    // The figure's own height is kept, so a fix moves it on the level.
    targetPosition = realPosition = fix.convertCoordinateToVector(transform_position.y);
    // Zero means no fix has come yet; the figure is put on the first one without walking.
    if (previousTimestampLastUpdate == 0) {
        lastPosition = transform_position = targetPosition;
        state = AvatarState::IDLE;
    } else {
        // The move lasts as long as the gap between the last two fixes, so a steady feed gives a
        // steady walk. The bounds keep a burst of fixes or a long silence from making it extremely
        // fast or slow.
        moveDuration = std::clamp(fix.timestamp - previousTimestampLastUpdate, 0.1, 10.0);
        moveTill = now + moveDuration;
        lastPosition = transform_position;
        targetDirection = targetPosition - lastPosition;
        if (!IsZero(targetDirection)) targetRotation = LookRotation(targetDirection);
        const double distance = MapDistance(lastPosition, targetPosition);
        if (distance > settings.maxDistanceRun) {
            transform_position = targetPosition;
            figure_transformRotation = targetRotation;
            state = AvatarState::IDLE;
        } else if (distance > shortShift) {
            startAnimationSpeed = animationSpeed;
            targetAnimationSpeed = calcAnimSpeed(distance / moveDuration, settings.runSpeed);
            state = AvatarState::WALKING;
        } else {
            // Up to half a metre counts as jitter: the figure slides over in one second. A walking
            // figure fades its animation meanwhile, any other slides without one.
            moveDuration = 1;
            moveTill = now + 1.0;
            if (state == AvatarState::WALKING) {
                state = AvatarState::STOPPING;
            } else {
                state = AvatarState::SHORT_DISTANCE_SHIFT;
                animationSpeed = 0;
            }
        }
    }
    previousTimestampLastUpdate = fix.timestamp;
}

// Start and target become the same point, so a move still under way interpolates to that point.
void MoveAvatarLogic::OnOriginSet(const maps::Coordinates& fix) {
    transform_position = fix.convertCoordinateToVector(transform_position.y);
    lastPosition = realPosition = targetPosition = transform_position;
    lastMoveAt = now;
}

float MoveAvatarLogic::Progress() const {
    // With a duration of 4 s and 1 s left this is 0.75, and it passes 1 after the end. Until a
    // first move sets the duration there is no usable value, and the idle state doesn't read it.
    return float((moveDuration - (moveTill - now)) / moveDuration);
}

void MoveAvatarLogic::Interpolate(float factor) {
    transform_position = lastPosition + (targetPosition - lastPosition) * factor;
}

void MoveAvatarLogic::MovingStep(float clamped, float deltaTime) {
    animationSpeed = startAnimationSpeed + clamped * (targetAnimationSpeed - startAnimationSpeed);
    // Turning follows the pace: 360 degrees a second at animation speed 1, 180 at 0.5, and never
    // below 90.
    RotateFigureTowardDirection(targetRotation, std::clamp(animationSpeed, 0.25f, 1.0f) * deltaTime * 2);
    lastMoveAt = now;
}

void MoveAvatarLogic::StartReturning(float distance) {
    targetPosition = realPosition;
    lastPosition = transform_position;
    moveDuration = settings.returnToRealPositionDuration;
    moveTill = now + moveDuration;
    targetDirection = targetPosition - lastPosition;
    if (!IsZero(targetDirection)) targetRotation = LookRotation(targetDirection);
    startAnimationSpeed = animationSpeed;
    targetAnimationSpeed = calcAnimSpeed(distance / moveDuration, settings.runSpeed);
    state = AvatarState::RETURNING_TO_REAL_POSITION;
}

void MoveAvatarLogic::StartStopping(Vec3 target) {
    moveDuration = 1;
    moveTill = now + 1.0;
    lastPosition = transform_position;
    targetPosition = target;
    state = AvatarState::STOPPING;
}

void MoveAvatarLogic::Update(float deltaTime) {
    timeJump(deltaTime);
    const float p = Progress();
    const float c = std::clamp(p, 0.0f, 1.0f);
    const auto offTheFix = [&] { return float(MapDistance(transform_position, realPosition)); };
    switch (state) {
    case AvatarState::IDLE: {
        const float e = offTheFix();
        // By default, a figure over half a metre off its fix walks back after 5 s of standing;
        // otherwise it turns to the heading after 1 s.
        if (now >= lastMoveAt + settings.returnToRealPositionTimeout && e > shortShift)
            StartReturning(e);
        else if (now >= lastMoveAt + ROTATE_TIMEOUT)
            RotateFigureTowardDirection(gyroPosition, deltaTime);
        break;
    }
    case AvatarState::WALKING:
        // Past its end the walk goes on at the same pace for at most one more duration. A 4 m leg
        // of 2 s stands 2 m beyond its target at 3 s, where the unclamped progress is 1.5.
        // Position uses that value, the animation the clamped one.
        if (moveTill > now ||
            (now < moveTill + moveDuration && offTheFix() < settings.extrapolationMaxRunawayDistance)) {
            Interpolate(p);
            MovingStep(c, deltaTime);
        } else {
            // Ends the walk with a one-second glide over a tenth of the last leg.
            StartStopping(transform_position + targetDirection * 0.1f);
        }
        break;
    case AvatarState::SHORT_DISTANCE_SHIFT:
        if (moveTill > now) {
            Interpolate(c);
            if (now >= lastMoveAt + 1) RotateFigureTowardDirection(gyroPosition, deltaTime);
        } else {
            state = AvatarState::IDLE;
        }
        break;
    case AvatarState::STOPPING:
        if (p < 1) {
            Interpolate(c);
            animationSpeed = std::max(0.02f, (1 - p) * animationSpeed);
            lastMoveAt = now;
        } else {
            animationSpeed = 0;
            state = AvatarState::IDLE;
        }
        break;
    case AvatarState::RETURNING_TO_REAL_POSITION:
        // The last second is handed to the stopping state so that the animation fades on arrival.
        // Of a 3 s return, two thirds are walked here and the rest is covered while stopping.
        if (now < moveTill - SLOWDOWN_TIME) {
            Interpolate(c);
            MovingStep(c, deltaTime);
        } else {
            lastPosition = transform_position;
            moveDuration = 1;
            moveTill = now + 1.0;
            state = AvatarState::STOPPING;
        }
        break;
    }
}

} // namespace KorvelithGo
