// Base of the notices that hang on the canvas, above the panels.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class NoticeBehaviour : public Component {
public:
    void Close() { SetActive(false); }

protected:
    /// Until it is closed. Each of these replaces whatever the notice was doing.
    void Open();
    /// Both in real seconds from now.
    void OpenAndFade(float startFadeInSeconds, float destroyInSeconds);

private:
    Routine FadeAway(float startFadeInSeconds, float destroyInSeconds);
};

} // namespace KorvelithGo
