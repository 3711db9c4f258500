// Inside the settings, for developers: the game server's address, the client's revision and the server's.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class DevInfoPanel final : public Component {
public:
    void UpdateInfo();

    Ref<GameObject> SvnServerRow;
    Ref<Text> SvnServer;
    Ref<Text> SvnClient;
    Ref<Text> PortalHost;

private:
    Routine GetServerRevision();

    bool serverRevisionInitialized = false;
};

} // namespace KorvelithGo
