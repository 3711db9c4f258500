// A ground shadow of the catching scene that follows an object (the creature or the ball) and grows and shrinks with
// the ball's model.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace engine {
class BlobShadow;
}

namespace KorvelithGo {

class CatchBall;

class GotchaShadowProjector final : public Component {
public:
    void OnStart() override;
    /// After the animations, which scale the ball's model.
    void OnLateFrame() override;

    Ref<GameObject> Container;
    /// How much the followed object's height at the start enlarges the shadow.
    float delta = 0;
    /// Shown while the container is active, rather than while the ball is visible.
    bool checkFirst = false;
    Ref<CatchBall> catchBall; ///< optional
    Ref<BlobShadow> shadowMesh;

private:
    float _startScale = 1, _ballStartScale = 1;
};

} // namespace KorvelithGo
