// The camera and the scenery of a battle, which turn about the defender as the player's creature swings around it.
#pragma once

#include "util/Prelude.h"

namespace engine {
class Camera;
} // namespace engine

namespace KorvelithGo {

/// A dodge swings the player's creature around the defender, and each one takes it further. The stage (the camera
/// and the scenery) turns along about the same point a moment later, so that the swing is seen and both fighters stay
/// in view after any number of dodges; the scenery and the sun turn with the camera, so that the fight is framed as
/// it was from whichever side it is now seen.
class BattleStage final : public Component {
public:
    /// How long the stage takes to follow: after this, it has come 63% of the way.
    static constexpr float lagSeconds = 0.05f;

    void OnStart() override;
    void OnLateFrame() override;

    /// The anchor of the player's creature, and the one about which it swings.
    Ref<GameObject> attacker, pivot;
    Ref<Camera> camera;

private:
    Quat _attackerRest, _turn, _restRotation;
    Vec3 _restPosition{0}, _sun{0};
};

} // namespace KorvelithGo
