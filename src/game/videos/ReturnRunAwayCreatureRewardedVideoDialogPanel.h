// The offer to win back a creature that broke free in a catch. Unlike the general offer, it answers its caller:
// true when the player watches, false when the player declines or no video can be shown.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class ReturnRunAwayCreatureRewardedVideoDialogPanel final : public DialogBehaviour {
public:
    using OnWatch = Callback<void(bool watches)>;

    void ShowDialog(Ptr<FCatchingCreature> creature, OnWatch onWatch);
    void ShowRewardedVideo();
    void CancelRewardVideo();

private:
    /// Each offer is answered exactly once.
    void Answer(bool watches);

    Ptr<FCatchingCreature> _creature;
    OnWatch _onWatch;
};

} // namespace KorvelithGo
