/*
 * Poses a figure's bones as functions of t, which runs from 0 to 1 over a clip. AddMoves registers
 * each clip with a closure that passes its pose to one posing function; these keep no state
 * between calls. Walk and Run share Stride with different gaits, so their steps match at the same
 * t. A negative turn about x brings a limb forward.
 */
#include "tools/art/figures/Moves.h"

namespace art {
namespace {

/// Angles are in degrees, and `bounce` in metres.
struct Gait {
    // Stride splits lean evenly between hips and chest, and also tells a run by it: more than the
    // walk's 3 degrees gives the runner's bounce.
    float stride, knee, swing, elbow, lean, bounce;
};

constexpr Gait walk{.stride = 30, .knee = 42, .swing = 30, .elbow = 14, .lean = 3, .bounce = 0.018f};
constexpr Gait run{.stride = 50, .knee = 88, .swing = 52, .elbow = 62, .lean = 13, .bounce = 0.04f};

void Squint(Pose& pose, const Rig& rig, float amount) {
    // Flattened, the eyes would sink into the curve of the face.
    pose[rig.eyes].Scale({1, 1 - 0.88f * amount, 1}).Move({0, 0, 0.008f * amount});
}

void Stand(Pose& pose, const Rig& rig, float t) {
    const float breath = Wave(t, 2), sway = Wave(t);
    pose[rig.chest].Move({0, 0.007f * breath, 0}).Turn({-breath, 2.5f * sway, 0});
    // The head glances to one side, then to the other; the blink below falls round t = 0.5,
    // between the two.
    pose[rig.head].Turn(
        {1.5f * Wave(t, 2, 0.15f), 8 * (Pulse(t, 0.05f, 0.25f, 0.5f) - Pulse(t, 0.5f, 0.72f, 0.98f)), 2.5f * sway});
    pose[rig.tip].Turn({3 * Wave(t, 2, 0.3f), 0, 5 * Wave(t, 1, 0.2f)});
    pose[rig.tresses].Turn({2 * Wave(t, 2, 0.3f), 0, -2.5f * sway});
    for (const int side : {0, 1})
        pose[rig.arms[side]].Turn({0, 0, Rig::Sign(side) * 2 * Wave(t, 2, 0.1f)});
    Squint(pose, rig, Pulse(t, 0.46f, 0.483f, 0.52f));
}

void Stride(Pose& pose, const Rig& rig, const Gait& gait, float t) {
    const float step = Wave(t), vigour = gait.stride / walk.stride;
    // A walker is lowest with the legs apart, when a runner is in the air.
    const float height = gait.lean > walk.lean ? 0.4f - Wave(t, 2, -0.25f) : Wave(t, 2, -0.25f) - 0.8f;
    pose[rig.hips].Move({0, gait.bounce * height, 0}).Turn({gait.lean * 0.5f, 5 * step, 2 * Wave(t, 1, 0.25f)});
    pose[rig.chest].Turn({gait.lean * 0.5f, -11 * step, 0});
    // Hips, chest and head are nested, so their turns add up. About y, 5 - 11 + 5 leaves the head
    // just 1 degree per unit of step; about x, 9.1 of a run's 13 degrees of lean are taken back.
    pose[rig.head].Turn({-gait.lean * 0.7f + 1.5f * Wave(t, 2, 0.1f), 5 * step, -2 * Wave(t, 1, 0.3f)});
    pose[rig.tip].Turn({vigour * (5 * Wave(t, 2, 0.2f) - 4), 0, 5 * Wave(t, 1, 0.45f)});
    pose[rig.tresses].Turn({vigour * 5 * Wave(t, 2, 0.25f), 0, 5 * Wave(t, 1, 0.45f)});
    pose[rig.pack].Turn({vigour * (3 + 3 * Wave(t, 2, 0.15f)), 0, 3 * Wave(t, 1, 0.15f)});
    for (const int side : {0, 1}) {
        const float back = Rig::Sign(side) * step, forthgoing = Rig::Sign(side) * Wave(t, 1, 0.16f);
        // The constant part holds the thighs forward to suit the bent knees: 42 * 0.18 = 7.56
        // degrees in a walk.
        pose[rig.thighs[side]].Turn({gait.stride * back - gait.knee * 0.18f, 0, 0});
        pose[rig.shins[side]].Turn({gait.knee * Ramp(forthgoing, -0.5f, 1), 0, 0});
        // A staff arm swings a quarter as far, 7.5 degrees instead of 30 in a walk, and its elbow
        // stays as it is.
        const float freedom = rig.Carries(side) ? 0.25f : 1;
        pose[rig.arms[side]].Turn({-gait.swing * back * freedom, 0, 0});
        if (!rig.Carries(side)) pose[rig.forearms[side]].Turn({-gait.elbow * (1 + 0.3f * back), 0, 0});
    }
}

/// Lifts an arm sideways; a staff stays upright.
void Raise(Pose& pose, const Rig& rig, int side, float amount, float wag = 0) {
    const float sign = Rig::Sign(side);
    // A free arm rises 68 + 42 = 110 degrees over its two bones; with a staff, the forearm turns
    // back 66 against the upper arm's 55, and wag is ignored.
    pose[rig.arms[side]].Turn({0, -sign * 28 * amount, sign * (rig.Carries(side) ? 55 : 68) * amount});
    pose[rig.forearms[side]].Turn({0, 0, sign * amount * (rig.Carries(side) ? -66 : 42 + wag)});
}

void LeapForJoy(Pose& pose, const Rig& rig, float t) {
    // The height is a parabola: 0 at take-off and landing, and 1 at flight = 0.5, which is t =
    // 0.39.
    const float flight = InverseLerp(0.18f, 0.6f, t), height = 4 * flight * (1 - flight);
    const float crouch = Pulse(t, 0, 0.13f, 0.22f) + Pulse(t, 0.57f, 0.66f, 0.82f),
                joy = Ramp(t, 0.12f, 0.28f) - Ramp(t, 0.8f, 1);
    pose[rig.hips].Move({0, 0.55f * height - 0.075f * crouch, 0}).Turn({0, 360 * SmoothStep(flight), 0});
    pose[rig.chest].Turn({14 * crouch - 6 * height, 0, 0});
    pose[rig.head].Turn({-9 * joy, 0, 0});
    pose[rig.tip].Turn({16 * crouch - 12 * height, 0, 0});
    for (const int side : {0, 1}) {
        pose[rig.thighs[side]].Turn({-34 * crouch - 14 * height, 0, Rig::Sign(side) * 8 * height});
        pose[rig.shins[side]].Turn({58 * crouch + 55 * height, 0, 0});
        Raise(pose, rig, side, joy);
    }
    Squint(pose, rig, Pulse(t, 0.55f, 0.66f, 0.76f));
}

void Greet(Pose& pose, const Rig& rig, float t) {
    const float amount = Ramp(t, 0, 0.2f) - Ramp(t, 0.78f, 1);
    // Side 0 never carries a staff, so the wag works for every figure.
    Raise(pose, rig, 0, amount, 24 * Wave(t, 4));
    pose[rig.chest].Turn({0, 6 * amount, -5 * amount});
    pose[rig.head].Turn({0, -4 * amount, -8 * amount});
    pose[rig.tip].Turn({0, 0, 6 * amount * Wave(t, 4, 0.2f)});
    Squint(pose, rig, Pulse(t, 0.76f, 0.82f, 0.9f));
}

} // namespace

void AddMoves(Model& model, const Rig& rig) {
    model.Animate("Idle", 4, true, [&](Pose& pose, float t) { Stand(pose, rig, t); });
    model.Animate("Walk", 0.8f, true, [&](Pose& pose, float t) { Stride(pose, rig, walk, t); });
    model.Animate("Run", 0.56f, true, [&](Pose& pose, float t) { Stride(pose, rig, run, t); });
    model.Animate("LevelUp", 1.7f, false, [&](Pose& pose, float t) { LeapForJoy(pose, rig, t); });
    model.Animate("Wave", 1.8f, false, [&](Pose& pose, float t) { Greet(pose, rig, t); });
}

} // namespace art
