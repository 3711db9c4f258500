/*
 * Turns a swipe into a ballistic flight and measures how much a curved swipe spins. PlanThrow
 * first bends the configured aim, time and height by the upward speed, then solves for the gravity
 * and launch velocity that fit them. Flies tells afterwards whether those numbers are usable. The
 * spin helpers work on plain angles and points, apart from the plan.
 */
#include "game/catching/ThrowRules.h"

#include <algorithm>
#include <cmath>

namespace KorvelithGo {

PowerCurves PowerCurves::Standard() {
    using engine::Curve;
    return {
        .time = Curve({{0.05f, 0.5f}, {0.15f, 0.2f}, {0.3f, 0}, {0.9f, -0.2f}, {1.4f, -0.3f}}),
        .distance =
            Curve({{0.05f, -0.8f}, {0.1f, -0.5f}, {0.14f, -0.15f}, {0.17f, 0}, {0.6f, 0}, {0.9f, 0.3f}, {1.4f, 0.8f}}),
        .creatureHeight = Curve({{0.05f, 0.2f}, {0.1f, 0.55f}, {0.16f, 1}, {0.8f, 1}, {1.2f, 1.3f}}),
        .maxHeight = Curve({{0.05f, -0.6f}, {0.15f, -0.3f}, {0.3f, 0}, {0.9f, 0.15f}, {1.4f, 0.3f}}),
        .extremum = Curve({{0.1f, -0.2f}, {0.5f, 0}, {1.2f, 0.15f}}),
    };
}

ThrowPlan PlanThrow(const ThrowSetup& in, const PowerCurves& curves) {
    ThrowPlan plan;
    plan.pT = curves.time.Evaluate(in.ySpeed);
    plan.pD = curves.distance.Evaluate(in.ySpeed);
    plan.pC = curves.creatureHeight.Evaluate(in.ySpeed);
    plan.pH = curves.maxHeight.Evaluate(in.ySpeed);
    plan.pE = curves.extremum.Evaluate(in.ySpeed);

    plan.z2 = in.z2 + (in.z2 - in.z1) * plan.pD;
    plan.y2 = in.y2 * plan.pC;
    plan.flyTime = in.flyTime * (plan.pT + 1);
    plan.velocityZ = (plan.z2 - in.z1) / plan.flyTime;

    // Staying short of -1 and 1 keeps apexTime strictly between 0 and flyTime; at either end the
    // divisor of gravity would be zero.
    const float extremum = std::clamp(plan.pE, -0.95f, 0.95f);
    plan.apexZ = in.z1 + (plan.z2 - in.z1) * 0.5f * (extremum + 1);
    // The first operand is a floor: the arc's height never drops below the higher end, however
    // much pH takes off.
    plan.maxHeight =
        std::max(std::max(in.y1, plan.y2) + std::abs(in.y1 - plan.y2) * 0.1f, in.maxHeight * (plan.pH + 1));

    const float t = plan.flyTime, tA = (plan.apexZ - in.z1) / plan.velocityZ;
    plan.apexTime = tA;
    // Solves the parabola through both ends and maxHeight at apexTime: ends at height 1, maxHeight
    // 2, flyTime 1 and apexTime 0.5 give gravity 8 and velocityY 4.
    plan.gravity = -2 * (in.y1 + plan.y2 * tA / t - in.y1 * tA / t - plan.maxHeight) / (t * tA - tA * tA);
    plan.velocityY = ((plan.y2 - in.y1) + plan.gravity * t * t * 0.5f) / t;

    const Vec2 speed(in.xSpeed, in.ySpeed);
    plan.normalized = glm::length(speed) > 0.00001f ? speed / glm::length(speed) : Vec2(0);
    plan.impulse = {plan.normalized.x * plan.velocityZ, plan.velocityY, plan.normalized.y * plan.velocityZ};
    plan.velocity = engine::AngleAxis(in.cameraYaw, engine::axis::up) * plan.impulse;
    return plan;
}

// An aim as deep as the start makes apexTime 0 / 0, and that NaN reaches gravity.
bool ThrowPlan::Flies() const {
    return flyTime > 0 && std::isfinite(gravity) && std::isfinite(velocity.x) && std::isfinite(velocity.y) &&
           std::isfinite(velocity.z);
}

bool IsSpinGood(float angularVelocity, int maxAngularVelocity) {
    return std::abs(angularVelocity) >= 0.8f * float(maxAngularVelocity);
}

bool IsClockwise(Vec2 a, Vec2 b, Vec2 c) {
    const float z = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    return z < -0.00001f;
}

// 350 against 10 differs by 340 and gives 20; 10 against 130 differs by 120 and gives 60.
float FoldedTurn(float angle, float oldAngle) {
    float turn = std::abs(angle - oldAngle);
    if (turn > 180) turn = 360 - turn;
    if (turn > 90) turn = 180 - turn;
    return turn;
}

float SpinShare(float foldedTurn, bool clockwise) {
    // Rises to 45 degrees and falls again: 30 and 60 both give 2/3.
    const float share = (foldedTurn <= 45 ? foldedTurn : 90 - foldedTurn) / 45;
    return clockwise ? -share : share;
}

} // namespace KorvelithGo
