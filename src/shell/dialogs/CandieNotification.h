// The fading notice that shows a candy.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/NoticeBehaviour.h"

namespace KorvelithGo {

// Callers use the static functions. Instance fetches the panel from GameContext, and Show writes
// to the public fields before opening it.
class CandieNotification final : public NoticeBehaviour {
public:
    static void Show(CreatureType candyType, int count, const std::string& message, float startFadeInSeconds,
                     float destroyInSeconds);
    static bool IsShown();
    static void CloseInstance();

    Ref<Text> Label, CountText;
    Ref<Image> icon;
    // Switched on only for a count above one.
    Ref<GameObject> Counter;

private:
    static CandieNotification& Instance();
};

} // namespace KorvelithGo
