// Base of the shared prompts. They open and close with no sound, and leave the world as it is.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class PromptBehaviour : public Component {
public:
    /// No callback runs.
    void Close() { SetActive(false); }

protected:
    void Open();
    /// From now on `button` closes the prompt and then runs `answer`, which may open it again.
    void Arm(Button& button, Action answer);
};

} // namespace KorvelithGo
