/*
 * Colours the steps of the streak banner, opens it and books its closing.
 */
#include "shell/dialogs/DailyStreakPanel.h"

#include "engine/ui/Graphic.h"
#include "protocol/messages/FConfig.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void DailyStreakPanel::Show(int index) {
    auto& banner =
        GameContext::i->GetPanel<DailyStreakPanel>(Prefabs::ui.dailyStreakPanel, GameContext::i->globalCanvas.Get());
    banner.Open();
    // Days count from zero: an index of 2 turns days 0, 1 and 2 yellow and leaves 3 to 6 gray. A
    // negative index lights none.
    for (int day = 0; const Ref<Graphic>& image : banner.images)
        image->SetColor(day++ <= index ? Yellow : Gray);
    SmartCoroutine::DelayedExecuteGlobal(Bind(&banner, &DailyStreakPanel::Close),
                                         UserProfile::config->stopLootStreakDuration);
}

} // namespace KorvelithGo
