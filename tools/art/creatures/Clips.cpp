/*
 * Makes the creature's clips by posing its rig at a given phase. For each clip, AddClips hands the
 * model a callback that wraps the pose and the rig in a Puppet and passes it on to a movement
 * function with the phase t. The movement functions are sums of waves and pulses over t and speak
 * of gestures; the Puppet turns these into bone transforms, so one function serves rigs with and
 * without wings, tail or mouth. The mouth and the happy eyes depend on meshes that the face code
 * bound in shrunken form.
 */
#include "tools/art/creatures/Clips.h"

namespace art {
namespace {

/// Poses a rig by what a gesture means, and skips the bones that it lacks.
class Puppet {
public:
    Puppet(Pose& pose, const Rig& rig) : _pose(pose), _rig(rig) {}

    // Moves the node that the colliders hang from, so they follow a leap made here. Squash and
    // stretch belong on Body instead.
    Transform& Whole() { return _pose[_rig.motion]; }
    Transform& Body() { return _pose[_rig.body]; }
    bool Hovers() const { return _rig.hovers; }

    /// A creature that is all head turns less, or it would tip over.
    void TurnHead(Vec3 degrees) { _pose[_rig.head].Turn(degrees * (_rig.head == _rig.body ? 0.4f : 1)); }
    void RaiseArms(float degrees, float forward = 0) { TurnPair(_rig.arms, {0, -forward, degrees}); }
    // The wings also swing about the upright axis, by 0.6 of the lift and the other way.
    void RaiseWings(float degrees) { TurnPair(_rig.wings, {0, -degrees * 0.6f, degrees}); }
    void RaiseEars(float degrees) { TurnPair(_rig.ears, {0, 0, degrees}); }
    void Wag(float degrees) { Turn(_rig.tail, {0, degrees, degrees * 0.4f}); }
    void SwayCrest(float degrees) { Turn(_rig.crest, {0, 0, degrees}); }
    void Circle(float degrees) { Turn(_rig.orbit, {0, degrees, 0}); }

    // Fully closed still leaves 0.12 of the height, so a dark line of the eye remains.
    void CloseEyes(float amount) { ScalePair(_rig.eyes, {1, 1 - 0.88f * amount, 1}); }
    void OpenMouth(float amount) {
        // The open mouth was built shrunk by tuckedAway, so a scale of 1 keeps it hidden under the
        // skin and 1 / tuckedAway brings it to full size.
        if (_rig.mouth) _pose[*_rig.mouth].Scale(Lerp(1.0f, 1 / tuckedAway, amount));
    }
    /// Swaps the eyes for two happy arches.
    void Beam(float amount) {
        // The eyes shrink by the same factor by which the arches were shrunk when built, so at 1
        // the two have changed places.
        ScalePair(_rig.eyes, Vec3(Lerp(1.0f, tuckedAway, amount)));
        ScalePair(_rig.smiles, Vec3(Lerp(1.0f, 1 / tuckedAway, amount)));
    }

private:
    void Turn(std::optional<int> bone, Vec3 degrees) {
        if (bone) _pose[*bone].Turn(degrees);
    }
    void TurnPair(const Rig::Pair& bones, Vec3 degrees) {
        // A missing pair ends the loop before it starts. Mirroring a rotation keeps its x part and
        // flips y and z, so both limbs make the same gesture on their own side.
        for (int i = 0; bones && i < 2; ++i)
            _pose[(*bones)[i]].Turn(degrees * Vec3(1, bothSides[i], bothSides[i]));
    }
    void ScalePair(const Rig::Pair& bones, Vec3 factors) {
        for (int i = 0; bones && i < 2; ++i)
            _pose[(*bones)[i]].Scale(factors);
    }

    Pose& _pose;
    const Rig& _rig;
};

/// 1 between two phases and 0 outside, with quick edges.
float During(float t, float from, float to) {
    // The edges lie inside the window: from 0.36 to 0.8 it rises until 0.41, holds until 0.75 and
    // is back at 0 by 0.8. A window shorter than 0.1 would not reach 1.
    return Ramp(t, from, from + 0.05f) - Ramp(t, to - 0.05f, to);
}

/// The height of a leap between two phases, from 0 to 1.
float Leap(float t, float from, float to) {
    // A parabola that peaks at 1 halfway, for 0.18 to 0.84 at phase 0.51. It relies on `along`
    // staying within 0 and 1, as it would turn negative beyond them.
    const float along = InverseLerp(from, to, t);
    return 4 * along * (1 - along);
}

// This clip loops, so its end has to meet its start: the waves run a whole number of times, the
// orbit makes one full turn, and the ear twitch and the blink both begin and end inside the clip.
void Idle(Puppet& puppet, float t) {
    puppet.Body().Stretch(1 + 0.028f * Wave(t, 2));
    if (puppet.Hovers()) puppet.Whole().Move({0, 0.035f * Wave(t, 2), 0});
    puppet.TurnHead({2 * Wave(t, 2), 6 * Wave(t), 3.5f * Wave(t)});
    puppet.RaiseArms(6 * Wave(t, 2));
    puppet.RaiseWings(puppet.Hovers() ? 16 * Wave(t, 5) : 7 * Wave(t, 2));
    puppet.RaiseEars(3 * Wave(t, 2) - 14 * Pulse(t, 0.2f, 0.24f, 0.3f));
    puppet.Wag(11 * Wave(t, 3));
    puppet.SwayCrest(6 * Wave(t, 2));
    puppet.Circle(360 * t);
    // The factor of 1.3 with the clamp holds the eyes shut while the pulse is above about 0.77,
    // where a bare pulse would only touch the closed state.
    puppet.CloseEyes(Clamp01(1.3f * Pulse(t, 0.62f, 0.65f, 0.69f)));
}

void Attack(Puppet& puppet, float t) {
    // The strike peaks at attackHitPhase, the same value that the model's data gives as the moment
    // of the hit, and the wind-up is gone by then. The constant must stay above 0.34 for the
    // pulses to keep their order.
    const float windUp = Pulse(t, 0, 0.32f, attackHitPhase), strike = Pulse(t, 0.34f, attackHitPhase, 1);
    puppet.Whole().Move({0, 0.1f * Leap(t, 0.34f, 0.62f), 0.34f * strike - 0.1f * windUp});
    puppet.Body().Turn({13 * strike - 11 * windUp, 0, 0}).Stretch(1 + 0.07f * strike - 0.12f * windUp);
    puppet.TurnHead({-10 * windUp - 4 * strike, 0, 0});
    puppet.RaiseArms(42 * windUp + 12 * strike, 45 * strike);
    puppet.RaiseWings(30 * windUp - 28 * strike);
    puppet.RaiseEars(-18 * strike);
    puppet.Wag(24 * windUp - 24 * strike);
    puppet.CloseEyes(0.45f * windUp);
    puppet.OpenMouth(During(t, 0.36f, 0.8f));
}

void Jump(Puppet& puppet, float t) {
    // The first crouch gathers for the leap and the second takes up the landing; it sets in at
    // 0.8, just before the feet are down at 0.84.
    const float crouch = Pulse(t, 0, 0.14f, 0.24f) + Pulse(t, 0.8f, 0.88f, 1), air = Leap(t, 0.18f, 0.84f);
    puppet.Whole().Move({0, 0.62f * air, 0});
    puppet.Body().Stretch(1 - 0.2f * crouch + 0.14f * Pulse(t, 0.16f, 0.28f, 0.6f));
    puppet.TurnHead({8 * crouch - 9 * air, 0, 0});
    puppet.RaiseArms(45 * air);
    puppet.RaiseWings(30 * air * Wave(t, 3));
    puppet.RaiseEars(-18 * Wave(t) * air);
    puppet.Wag(18 * Wave(t, 2));
    puppet.CloseEyes(0.7f * crouch);
}

void Cheer(Puppet& puppet, float t) {
    // Joy fades in and out, so gestures multiplied by it start and end at rest. The middle crouch,
    // from 0.42 to 0.56, spans the landing of the first hop and the start of the second.
    const float joy = Ramp(t, 0, 0.15f) - Ramp(t, 0.85f, 1), air = Leap(t, 0.12f, 0.45f) + Leap(t, 0.52f, 0.85f);
    const float crouch = Pulse(t, 0, 0.08f, 0.16f) + Pulse(t, 0.42f, 0.485f, 0.56f) + Pulse(t, 0.82f, 0.89f, 1);
    puppet.Whole().Move({0, 0.17f * air, 0}).Turn({0, 14 * Wave(t) * joy, 7 * Wave(t) * air});
    puppet.Body().Stretch(1 - 0.13f * crouch + 0.06f * air);
    puppet.TurnHead({-9 * joy, 0, 11 * Wave(t) * joy});
    puppet.RaiseArms((34 + 14 * Wave(t, 4)) * joy);
    puppet.RaiseWings(26 * Wave(t, 4) * joy);
    puppet.RaiseEars(11 * Wave(t, 4) * joy);
    puppet.Wag(26 * Wave(t, 5) * joy);
    puppet.SwayCrest(12 * Wave(t, 3) * joy);
    puppet.Beam(During(t, 0.06f, 0.94f));
    puppet.OpenMouth(During(t, 0.08f, 0.92f));
}

/// Only the lean and the hop: the battle moves the creature.
void Dodge(Puppet& puppet, float t, float side) {
    // `side` is -1 or 1 and mirrors the whole move. While the creature leans by 20 degrees the
    // head turns back by 12, which keeps the face more upright.
    const float lean = Pulse(t, 0, 0.35f, 1);
    puppet.Whole().Move({0, 0.16f * Leap(t, 0.05f, 0.85f), 0}).Turn({0, 0, -20 * side * lean});
    puppet.Body().Stretch(1 - 0.12f * Pulse(t, 0.7f, 0.86f, 1));
    puppet.TurnHead({0, 0, 12 * side * lean});
    puppet.RaiseArms(30 * lean);
    puppet.RaiseWings(24 * lean);
    puppet.Wag(26 * side * lean);
}

} // namespace

void AddClips(Model& model, const Rig& rig) {
    // The callback captures by reference, including `move`, which may be a temporary. It is valid
    // only while this call to Animate runs.
    const auto add = [&](const char* name, float seconds, bool loops, const std::function<void(Puppet&, float)>& move) {
        model.Animate(name, seconds, loops, [&](Pose& pose, float t) {
            Puppet puppet(pose, rig);
            move(puppet, t);
        });
    };
    add("Idle", 3.6f, true, Idle);
    add("Attack", 0.9f, false, Attack);
    add("Jump", 1, false, Jump);
    add("Exp", 1.5f, false, Cheer);
    add("DodgeL", 0.4f, false, [](Puppet& puppet, float t) { Dodge(puppet, t, -1); });
    add("DodgeR", 0.4f, false, [](Puppet& puppet, float t) { Dodge(puppet, t, 1); });
}

} // namespace art
