// The daily bonuses that videos earn: the button that opens the list, the list with a row a bonus, and the bonus
// machine's panels inside it, which give the bonuses without a video while its effect lasts.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class BonusMachineTakeRewardPanel;
class TextTimer;

/// Goes on a button. Hidden while there are no offers; it keeps listening then, and comes back with them.
class RewardedVideoButton : public Component {
public:
    static void ShowRewardedVideoPanel();
    void OnAvatarChanged(const Ptr<FAvaUpdate>& player);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual void UpdateButtonInfo(const FRewardedVideoUpdate&) {}
};

/// Also shows how often one bonus has been watched today.
class RewardedVideoButtonWithCounter final : public RewardedVideoButton {
public:
    Ref<GameObject> counter;
    Ref<Text> counterText;
    std::string rewardId;

protected:
    void UpdateButtonInfo(const FRewardedVideoUpdate& videoUpdate) override;
};

class RewardedVideoPanel final : public DialogBehaviour {
public:
    void UpdateItems(const Ptr<FRewardedVideoResult>& result);
    void UpdateBonusMachineBuffView();
    void ShowBonusMachinePanel();
    void HideBonusMachinePanel();
    void ShowBonusMachineBuffTooltip();

    Ref<GameObject> itemsList, bonusMachinePanel, bonusMachineBuff, emptyNote;
    Template itemTemplate;
    Ref<TextTimer> bonusMachineTimer;
    Ref<BonusMachineTakeRewardPanel> bonusMachineTakeRewardPanel;

    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildFromCurrent();
};

class RewardedVideoItem final : public Component {
public:
    void SetData(Ptr<FRewardedVideoOption> option, BonusMachineTakeRewardPanel* panel);
    void UpdateUI();
    void OnRewardedVideoReady(const bool& ready);
    void ShowRewardedVideo();
    const Ptr<FRewardedVideoOption>& Option() const { return _rewardedVideoOption; }

    Ref<Button> rewardedVideoButton;
    Ref<Image> icon;
    Ref<Text> title, description, counterText;
    Ref<GameObject> counterBg, timerBg, disabledCover;
    Ref<TextTimer> timer;
    Action onTimerExpire;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Usable(bool ready) const;

    Ptr<FRewardedVideoOption> _rewardedVideoOption;
    Ref<BonusMachineTakeRewardPanel> _bonusMachineTakeRewardPanel;
};

} // namespace KorvelithGo
