#include "game/world/player/MoveAvatarLogic.h"

#include <cmath>
#include <stdexcept>

namespace KorvelithGo {
namespace {

constexpr float shortShift = 0.5f; // metres

double MapDistance(Vec3 a, Vec3 b) {
    return maps::Coordinates::Of(a).DistanceTo(maps::Coordinates::Of(b));
}

bool IsZero(Vec3 v) {
    return glm::dot(v, v) < 9.99999944e-11f;
}

} // namespace

float MoveAvatarLogic::calcAnimSpeed(double moveSpeed, int runSpeedKmh) {
    if (moveSpeed < 1) return 0.02f;
    if (moveSpeed < runSpeedKmh / 3.6) return 0.5f;
    return 1;
}

void MoveAvatarLogic::RotateFigureTowardDirection(Quat target, float deltatime) {
    const float a = std::min(std::abs(glm::dot(_figureRotation, target)), 1.0f);
    if (a > 0.999999f) {
        _figureRotation = target;
        return;
    }
    const float angle = glm::degrees(2 * std::acos(a));
    if (angle != 0) _figureRotation = Slerp(_figureRotation, target, std::min(1.0f, 180 * deltatime / angle));
}

void MoveAvatarLogic::timeJump(float deltaTime) {
    if (std::abs(deltaTime) < 1e-6f) return;
    if (deltaTime < 0) throw std::invalid_argument("delta time must not be negative");
    _now += deltaTime;
}

void MoveAvatarLogic::setLocation(const maps::Coordinates& fix) {
    if (std::abs(fix.timestamp - _previousTimestampLastUpdate) <= 0.001) return;
    _targetPosition = _realPosition = fix.convertCoordinateToVector(_position.y);
    if (_previousTimestampLastUpdate == 0) {
        _lastPosition = _position = _targetPosition;
        _state = AvatarState::IDLE;
    } else {
        _moveDuration = std::clamp(fix.timestamp - _previousTimestampLastUpdate, 0.1, 10.0);
        _moveTill = _now + _moveDuration;
        _lastPosition = _position;
        _targetDirection = _targetPosition - _lastPosition;
        if (!IsZero(_targetDirection)) _targetRotation = LookRotation(_targetDirection);
        const double distance = MapDistance(_lastPosition, _targetPosition);
        if (distance > settings.maxDistanceRun) {
            _position = _targetPosition;
            _figureRotation = _targetRotation;
            _state = AvatarState::IDLE;
        } else if (distance > shortShift) {
            _startAnimationSpeed = _animationSpeed;
            _targetAnimationSpeed = calcAnimSpeed(distance / _moveDuration, settings.runSpeed);
            _state = AvatarState::WALKING;
        } else {
            _moveDuration = 1;
            _moveTill = _now + 1.0;
            if (_state == AvatarState::WALKING) {
                _state = AvatarState::STOPPING;
            } else {
                _state = AvatarState::SHORT_DISTANCE_SHIFT;
                _animationSpeed = 0;
            }
        }
    }
    _previousTimestampLastUpdate = fix.timestamp;
}

void MoveAvatarLogic::OnOriginSet(const maps::Coordinates& fix) {
    _position = fix.convertCoordinateToVector(_position.y);
    _lastPosition = _realPosition = _targetPosition = _position;
    _lastMoveAt = _now;
}

float MoveAvatarLogic::Progress() const {
    return float((_moveDuration - (_moveTill - _now)) / _moveDuration);
}

void MoveAvatarLogic::Interpolate(float factor) {
    _position = _lastPosition + (_targetPosition - _lastPosition) * factor;
}

void MoveAvatarLogic::MovingStep(float clamped, float deltaTime) {
    _animationSpeed = _startAnimationSpeed + clamped * (_targetAnimationSpeed - _startAnimationSpeed);
    RotateFigureTowardDirection(_targetRotation, std::clamp(_animationSpeed, 0.25f, 1.0f) * deltaTime * 2);
    _lastMoveAt = _now;
}

void MoveAvatarLogic::StartReturning(float distance) {
    _targetPosition = _realPosition;
    _lastPosition = _position;
    _moveDuration = settings.returnToRealPositionDuration;
    _moveTill = _now + _moveDuration;
    _targetDirection = _targetPosition - _lastPosition;
    if (!IsZero(_targetDirection)) _targetRotation = LookRotation(_targetDirection);
    _startAnimationSpeed = _animationSpeed;
    _targetAnimationSpeed = calcAnimSpeed(distance / _moveDuration, settings.runSpeed);
    _state = AvatarState::RETURNING_TO_REAL_POSITION;
}

void MoveAvatarLogic::StartStopping(Vec3 target) {
    _moveDuration = 1;
    _moveTill = _now + 1.0;
    _lastPosition = _position;
    _targetPosition = target;
    _state = AvatarState::STOPPING;
}

void MoveAvatarLogic::Update(float deltaTime) {
    timeJump(deltaTime);
    const float p = Progress();
    const float c = std::clamp(p, 0.0f, 1.0f);
    const auto offTheFix = [&] { return float(MapDistance(_position, _realPosition)); };
    switch (_state) {
    case AvatarState::IDLE: {
        const float e = offTheFix();
        if (_now >= _lastMoveAt + settings.returnToRealPositionTimeout && e > shortShift)
            StartReturning(e);
        else if (_now >= _lastMoveAt + ROTATE_TIMEOUT)
            RotateFigureTowardDirection(_gyroPosition, deltaTime);
        break;
    }
    case AvatarState::WALKING:
        if (_moveTill > _now ||
            (_now < _moveTill + _moveDuration && offTheFix() < settings.extrapolationMaxRunawayDistance)) {
            Interpolate(p);
            MovingStep(c, deltaTime);
        } else {
            StartStopping(_position + _targetDirection * 0.1f);
        }
        break;
    case AvatarState::SHORT_DISTANCE_SHIFT:
        if (_moveTill > _now) {
            Interpolate(c);
            if (_now >= _lastMoveAt + 1) RotateFigureTowardDirection(_gyroPosition, deltaTime);
        } else {
            _state = AvatarState::IDLE;
        }
        break;
    case AvatarState::STOPPING:
        if (p < 1) {
            Interpolate(c);
            _animationSpeed = std::max(0.02f, (1 - p) * _animationSpeed);
            _lastMoveAt = _now;
        } else {
            _animationSpeed = 0;
            _state = AvatarState::IDLE;
        }
        break;
    case AvatarState::RETURNING_TO_REAL_POSITION:
        if (_now < _moveTill - SLOWDOWN_TIME) {
            Interpolate(c);
            MovingStep(c, deltaTime);
        } else {
            _lastPosition = _position;
            _moveDuration = 1;
            _moveTill = _now + 1.0;
            _state = AvatarState::STOPPING;
        }
        break;
    }
}

} // namespace KorvelithGo
