// Sets each new world screen up for its session: the user record again, the world's buttons, the three lists from the
// server, and the push notices. The world screen's view adds it.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class WorldInitializer final : public Component {
public:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void RegisterForPushNotices();
    void OnRegistered(const std::string& providerName, const std::string& registrationId);
};

} // namespace KorvelithGo
