/*
 * Shows short coloured notices on one panel. The other forms of Show lead to the one with four
 * arguments, which sets colour, width and text before it starts the fade; errors add a sound.
 */
#include "shell/dialogs/FadeNotification.h"

#include "engine/format/Strings.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "protocol/messages/FServiceError.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The limits are exclusive: 50 gives 650, 51 gives 750, 70 gives 850 and 71 gives 960.
float WidthFor(const std::string& text) {
    const int length = strings::Length(text);
    return length > 70 ? 960 : length > 60 ? 850 : length > 50 ? 750 : 650;
}

} // namespace

FadeNotification& FadeNotification::Instance() {
    return GameContext::i->GetPanel<FadeNotification>(Prefabs::ui.fadeNotification, GameContext::i->globalCanvas.Get());
}

void FadeNotification::Show(const std::string& text, Color colour, float startFadeInSeconds, float destroyInSeconds) {
    FadeNotification& notice = Instance();
    notice.background->SetColor(colour);
    // Set on every showing, since the panel may still have the width of an earlier text.
    notice.background->Frame().SetExtent(0, WidthFor(text));
    notice.Label->SetText(text);
    notice.OpenAndFade(startFadeInSeconds, destroyInSeconds);
}

void FadeNotification::ShowError(const std::string& text) {
    Show(text, Error, 2.5f, 3.5f);
    SoundManager::PlaySound(SoundResources::error);
}

void FadeNotification::ShowError(Ptr<FServiceError> error) {
    ShowError(error->GetLocalizedMessage());
}

// Without a GameContext the answer is no, so the back key's handler can ask without checking
// first.
bool FadeNotification::IsShown() {
    return GameContext::i && GameContext::i->IsPanelVisible(Prefabs::ui.fadeNotification);
}

void FadeNotification::CloseInstance() {
    Instance().Close();
}

} // namespace KorvelithGo
