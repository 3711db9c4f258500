// What the shell needs of the world screen, which lies above it.
#pragma once

#include "shell/dialogs/ScreenBehavior.h"

namespace KorvelithGo {

class WorldScreenLink : public ScreenBehavior {
public:
    bool IsDestroyable() const final { return false; }

    /// The map is there and the first update has come.
    virtual bool IsLoaded() const = 0;
    virtual bool IsAnyAdditionalWindowOpened() const = 0;
    /// Switches the map and all that stands on it, for a dialog that covers them.
    virtual void SetActiveWorld(bool active) = 0;
    /// The main menu's button, the small avatar panel and the radar, once the screen is set up.
    virtual void ShowMainButtons() = 0;

    Ref<GameObject> worldPanelsContainer;
};

} // namespace KorvelithGo
