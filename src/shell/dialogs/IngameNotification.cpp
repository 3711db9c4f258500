/*
 * Fills the banner's title and message, opens it and vibrates. No timed closing is started here:
 * it goes by CloseInstance or by a touch seen in OnFrame.
 */
#include "shell/dialogs/IngameNotification.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

IngameNotification& IngameNotification::Instance() {
    return GameContext::i->GetPanel<IngameNotification>(Prefabs::ui.ingameNotification,
                                                        GameContext::i->globalCanvas.Get());
}

void IngameNotification::Show(const std::string& title, const std::string& message) {
    IngameNotification& banner = Instance();
    banner.Title->SetText(title);
    banner.Message->SetText(message);
    banner.Open();
    SoundManager::Vibrate();
}

bool IngameNotification::IsShown() {
    return GameContext::i->IsPanelVisible(Prefabs::ui.ingameNotification);
}

void IngameNotification::CloseInstance() {
    Instance().Close();
}

// Looks at whether a pointer is held, not at what it touches. DailyStreakPanel inherits this, so a
// touch can end its banner before the time is up.
void IngameNotification::OnFrame() {
    if (closeOnClick && Input::Pointer().held) Close();
}

} // namespace KorvelithGo
