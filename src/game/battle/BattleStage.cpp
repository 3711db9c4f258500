#include "game/battle/BattleStage.h"

#include "engine/render/Camera.h"

namespace KorvelithGo {

void BattleStage::OnStart() {
    _attackerRest = attacker->Pose().Rotation();
    _restPosition = Pose().Position();
    _restRotation = Pose().Rotation();
    if (camera) _sun = camera->lighting.towardsSun;
}

void BattleStage::OnLateFrame() {
    if (!attacker || !pivot) return;
    // A dodge turns the anchor as it swings it, so its turn since the start is the swing.
    const Quat swing = glm::normalize(attacker->Pose().Rotation() * glm::inverse(_attackerRest));
    _turn = Slerp(_turn, swing, 1 - std::exp(-Time::Delta() / lagSeconds));
    const Vec3 about = pivot->Pose().Position();
    Pose().SetRotation(_turn * _restRotation);
    Pose().SetPosition(about + _turn * (_restPosition - about));
    if (camera) camera->lighting.towardsSun = _turn * _sun;
}

} // namespace KorvelithGo
