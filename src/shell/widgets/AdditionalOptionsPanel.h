// The drop-down of a screen's further actions. Its object also has the Unfolding.
#pragma once

#include "shell/audio/SoundManager.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/widgets/Unfolding.h"

namespace KorvelithGo {

class AdditionalOptionsPanel final : public DialogBehaviour {
public:
    void Show() override {
        Object().MoveToFront();
        Object().Get<Unfolding>().Unfold();
        PlayOnShowSound();
    }

    void Hide() override { Hide(false); }
    void Hide(bool skipMenuAnim) {
        if (Object().Get<Unfolding>().Fold(!skipMenuAnim)) PlayOnCloseSound();
    }

private:
    void PlayOnShowSound() override { SoundManager::PlaySound(SoundResources::list_open); }
    void PlayOnCloseSound() override { SoundManager::PlaySound(SoundResources::list_close); }
};

} // namespace KorvelithGo
