// Notices that the game server sends to the phone.
#pragma once

#include "engine/core/Event.h"
#include "phone/Phone.h"

#include <string>

namespace phone {

class PushNotifications : public Facility {
public:
    /// Add the listeners first: every call hands out the registration id again.
    virtual void Initialize() = 0;
    virtual void SetBadgeNumber(int number) = 0;
    virtual bool AreAllowed() const = 0;

    /// With the provider's name and the registration id.
    engine::Event<const std::string&, const std::string&> onRegistered;
    /// With the text of a notice that came while the game was open.
    engine::Event<const std::string&> onReceived;
};

} // namespace phone
