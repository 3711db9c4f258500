// The panels that tell what a watched video, or the bonus machine, gave: one for the arena buffs, one for the rest.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

/// Opens the panel that the reward belongs to.
void ShowRewardedVideoResult(const Ptr<FRewardedVideoResult>& result);

class RewardedVideoResultPanel final : public DialogBehaviour {
public:
    void ShowRewardedVideoResult(const Ptr<FRewardedVideoResult>& result);
    void OpenEgg();

    Ref<GameObject> lootBox, rewardCountBlock;
    Template lootItemTemplate;
    Ref<Image> rewardIcon, candyIcon;
    Ref<Text> watchedTodayCounter, rewardResultMain, rewardResultMainMeters, rewardResultSecond;
    Ref<GameObject> closeButton, openEggButton;

private:
    void ShowGeneral(const FRewardedVideoResult& result);
    void ShowDistance(const FRewardedVideoResult& result);
    void ShowLoot(const FRewardedVideoResult& result);

    Ptr<FEgg> _hatchedEgg;
};

class RewardedVideoCpBuffResultPanel final : public DialogBehaviour {
public:
    void ShowRewardedVideoResult(const Ptr<FRewardedVideoResult>& result);
    void WatchAgain();

    Ref<GameObject> completeContainer, inProgressContainer;
    Ref<Text> completeWatchedToday, inProgressWatchedToday, completeDescription, completeDescription2, completeTimer;
    Ref<GameObject> completeDefenderCpBuffImage, completeAttackerCpBuffImage, completeHonorBuffImage;
    Ref<Text> attackerPercent;

private:
    Ptr<FRewardedVideoResult> _result;
};

/// One tile of the loot of a reward.
class RewardLootTile final : public Component {
public:
    Ref<Image> icon;
    Ref<GameObject> timerGlyph;
    Ref<Text> text;
    Ref<LayoutElement> iconSize;
};

} // namespace KorvelithGo
