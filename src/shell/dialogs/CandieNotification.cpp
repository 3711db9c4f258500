/*
 * Fills the shared candy notice, then opens it with its fade and a vibration. Show and
 * CloseInstance fetch the panel through Instance, while IsShown asks the context about the same
 * prefab.
 */
#include "shell/dialogs/CandieNotification.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

CandieNotification& CandieNotification::Instance() {
    return GameContext::i->GetPanel<CandieNotification>(Prefabs::ui.candieNotification,
                                                        GameContext::i->globalCanvas.Get());
}

void CandieNotification::Show(CreatureType candyType, int count, const std::string& message, float startFadeInSeconds,
                              float destroyInSeconds) {
    CandieNotification& notice = Instance();
    notice.Label->SetText(message);
    notice.icon->SetTexture(Sprites::GetCandyByName(candyType));
    // A single candy shows no counter: a count of 1 hides it, 2 shows it with "2".
    notice.Counter->SetActive(count > 1);
    notice.CountText->SetText(std::to_string(count));
    // Comes after the fields are set, so the notice opens with its new content.
    notice.OpenAndFade(startFadeInSeconds, destroyInSeconds);
    SoundManager::Vibrate();
}

bool CandieNotification::IsShown() {
    return GameContext::i->IsPanelVisible(Prefabs::ui.candieNotification);
}

void CandieNotification::CloseInstance() {
    Instance().Close();
}

} // namespace KorvelithGo
