// The owner of the player's figure on the world screen, which the orbit camera follows. Its object stands where the
// player does; the figure's model and its walk go below it.
#pragma once

#include "map/OrbitCamera.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class AvatarController final : public Component, public maps::IPositionController {
public:
    bool IsActive() const override { return Object().IsActive(); }
    Vec3 GetCurrentPosition() const override { return Pose().Position(); }
    /// The figure model now shown; null while there is none.
    GameObject* GetCurrentCharacter() const { return character.Get(); }

    Ref<GameObject> character;

    void OnLateFrame() override;
};

} // namespace KorvelithGo
