// The arithmetic of a throw: from a swipe to the ball's velocity and the world's gravity, and the spin of a curved
// swipe.
#pragma once

#include "engine/math/Curve.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// What the speed of a swipe upwards does to the flight, each as a function of that speed.
struct PowerCurves {
    engine::Curve time;           ///< stretches the flight time; 0 keeps it
    engine::Curve distance;       ///< lengthens the reach beyond the creature; 0 aims at it, -0.5 lands halfway
    engine::Curve creatureHeight; ///< scales the aimed height; 1 aims at the sight point
    engine::Curve maxHeight;      ///< raises the arc above the configured height
    engine::Curve extremum;       ///< moves the peak along the way, from -0.95 to 0.95

    /// With a factor of 0.022: a swipe of 4 inches a second (0.09) falls short; from 8 to 27 (0.17 to 0.6), a mouse's
    /// ordinary flick as much as a finger's, it reaches the creature; a harder one flies beyond.
    static PowerCurves Standard();
};

struct ThrowSetup {
    float z1 = 0, y1 = 0; ///< the ball as it leaves the hand
    float z2 = 0, y2 = 0; ///< the aim: the creature's depth and the height of its sight point
    float xSpeed = 0, ySpeed = 0;
    float flyTime = 0, maxHeight = 0;
    float cameraYaw = 0; ///< degrees
};

/// Every step's number, for the debug label and the tests.
struct ThrowPlan {
    float pT = 0, pD = 0, pC = 0, pH = 0, pE = 0;
    float z2 = 0, y2 = 0; ///< the aim after the curves
    float flyTime = 0, maxHeight = 0, apexZ = 0, velocityZ = 0, apexTime = 0, gravity = 0, velocityY = 0;
    Vec2 normalized{0};
    Vec3 impulse{0};  ///< before the camera's turn
    Vec3 velocity{0}; ///< in the world

    /// False for a flight that no body can take, such as one of no time: its numbers are not finite.
    bool Flies() const;
};

/// The ball leaves (z1, y1), peaks at the height `maxHeight` above `apexZ`, and reaches (z2, y2) after `flyTime`, under
/// a downward gravity of `gravity`.
ThrowPlan PlanThrow(const ThrowSetup& setup, const PowerCurves& curves);

bool IsSpinGood(float angularVelocity, int maxAngularVelocity);

/// Whether the path from a over b to c turns clockwise on the screen (y up). A tiny turn is none.
bool IsClockwise(Vec2 a, Vec2 b, Vec2 c);

/// The turn between two directions in degrees, folded into 0 to 90.
float FoldedTurn(float angle, float oldAngle);

/// The share of a turn that becomes spin: all of it at 45 degrees, none at 0 or 90; negative when clockwise.
float SpinShare(float foldedTurn, bool clockwise);

} // namespace KorvelithGo
