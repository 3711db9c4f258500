// A web page shown over the game, and the links by which a page leads back into it.
#pragma once

#include "engine/core/Event.h"
#include "phone/Phone.h"

#include <string>

namespace phone {

class Browser : public Facility {
public:
    /// The game is paused while the tab is open.
    virtual void OpenCustomTab(const std::string& url) = 0;

    /// Raised with each link of the game's own scheme, also one that the game was started with.
    engine::Event<const std::string&> onDeepLink;
    /// The user closed the tab. Not every phone can tell.
    engine::Event<> onTabClosed;
};

} // namespace phone
