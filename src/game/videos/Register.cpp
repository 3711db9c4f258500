#include "game/videos/Register.h"

#include "game/videos/RewardedVideoManager.h"
#include "game/videos/VideoViews.h"
#include "shell/GameContext.h"

namespace KorvelithGo {

void RegisterVideos() {
    RegisterVideoViews();
    // The manager belongs to the process: it joins the session root once the device's identifiers are known.
    GameContext::onFirstScene.AddListener([](GameContext& context) {
        context.onIdentifiersKnown.AddListener(Bind(&context, [&context] {
            if (!RewardedVideoManager::i) context.Object().Add<RewardedVideoManager>();
        }));
    });
}

} // namespace KorvelithGo
