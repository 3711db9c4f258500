// Feeds the figure's walk with fixes and frames, and puts the figure where the walk says.
#pragma once

#include "engine/Forward.h"
#include "game/world/player/MoveAvatarLogic.h"

namespace KorvelithGo {

class MoveAvatar final : public Component {
public:
    MoveAvatarLogic moveAvatarLogic;
    Ref<GameObject> _avatarFigure;
    Ref<Animator> _animator;
    bool gyroInitialized = false;

    void OnOriginSet(const maps::Coordinates& fix);
    void OnLocationChanged(const maps::Coordinates& fix);
    /// The new figure takes the old one's facing, and the old one is hidden.
    void UpdateAvatarFigure(GameObject* newFigure);
    void UpdateFigurePrams();
    void SetAnimation(float speed);
    /// The phone's heading about the vertical; identity on a phone without a gyroscope.
    static Quat gyroPosition();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ReadSettings();
};

} // namespace KorvelithGo
