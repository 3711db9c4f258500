// The offer before a rewarded video that a feature makes: the bonus, its picture and description, and the watch and
// cancel buttons. Watching hands the video with its reward to the manager.
#pragma once

#include "engine/Forward.h"
#include "engine/render/Texture.h"
#include "game/videos/Reward.h"
#include "game/videos/RewardInfo.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class RewardedVideoDialogPanel final : public DialogBehaviour {
public:
    static std::string getPlacement(std::string_view rewardId);

    /// Refused with a notice when no video is ready. `onWatch` and `rewardImage` may be absent.
    void ShowDialog(Reward reward, Action onWatch, TexturePtr rewardImage);
    void ShowRewardedVideo();
    void CancelRewardVideo();
    void HideDialog();
    void ClearImages();

    Ref<Text> title, description;
    Ref<GameObject> radarImage, freeSpinImage, eggsImage, duelImage, arenaDefenceCpImage, arenaAttackCpImage,
        arenaHonorImage, watchButton, watchButtonLarge;
    Ref<Text> radarText, attackText, watchButtonLargeLabel;
    Ref<Image> templateImage;
    /// Run when the player cancels; set after ShowDialog, and cleared whenever it hides.
    Action onCancel;

protected:
    void OnHide() override;

private:
    std::optional<Reward> _reward;
    RewardParam _rewardParam;
    Action _onWatch;
};

/// Agreeing to watch: the manager is told, and the video starts a frame later. False when no video was ready.
Routine WatchRewardedVideo(RewardInfo reward, Action onWatch, Callback<void(bool)> onAnswer);

} // namespace KorvelithGo
