#include "game/catching/GotchaShadowProjector.h"

#include "engine/render/BlobShadow.h"
#include "game/catching/CatchBall.h"
#include "shell/creatures/CreatureModel.h"

namespace KorvelithGo {

void GotchaShadowProjector::OnStart() {
    if (!Container) return;
    _startScale = Pose().LocalScale().y + Container->Pose().Position().y * delta;
    if (const auto* factor = Container->FindInChildren<ShadowScale>()) _startScale *= factor->Scale;
    if (catchBall) _ballStartScale = catchBall->BallScale();
}

void GotchaShadowProjector::OnLateFrame() {
    if (!Container) return;
    const Vec3 followed = Container->Pose().Position();
    Pose().SetPosition({followed.x, 0, followed.z});
    Pose().SetLocalScale(catchBall ? _startScale * catchBall->BallScale() / _ballStartScale : _startScale);
    if (!shadowMesh) return;
    // The ball in the hand may lie below the ground while the camera stands close, and casts no shadow up to it.
    shadowMesh->SetEnabled(checkFirst ? Container->IsActive() : catchBall && catchBall->IsVisible() && followed.y >= 0);
}

} // namespace KorvelithGo
