// The bonus machine: a charge cast starts an effect in which the daily bonuses are taken without a video.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// Its panel inside the bonus list.
class BonusMachinePanel final : public Component {
public:
    /// Casting needs a charge and an idle machine: a buff time of 0 does not count as idle.
    static bool CanActivate(const FAvaUpdate& player);

    void OnAvatarUpdate(const Ptr<FAvaUpdate>& player);
    void ActivateBonusMachine();

    Ref<Text> BalanceText;
    Ref<Button> ActivateButton;

    void OnEnable() override;
    void OnDisable() override;
};

/// Gives one daily bonus, or all that are left of it today, without a video.
class BonusMachineTakeRewardPanel final : public Component {
public:
    void Show(std::string rewardId);
    void TakeOne() { ConsumeBonusMachineReward(false); }
    void TakeAll() { ConsumeBonusMachineReward(true); }
    void Close();
    void ConsumeBonusMachineReward(bool takeAll);

    Ref<Button> TakeOneButton, TakeAllButton;
    Ref<Text> title;

private:
    void SetUsable(bool usable);

    std::string _rewardId;
};

} // namespace KorvelithGo
