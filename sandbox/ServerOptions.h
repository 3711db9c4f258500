// How a sandbox is set up.
#pragma once

#include "engine/core/Clock.h"

#include <filesystem>
#include <memory>

namespace sandbox {

struct ServerOptions {
    int port = 0;                     ///< on loopback; 0 takes a free one
    std::filesystem::path dataFolder; ///< of the accounts; when empty they are kept in memory
    uint64_t seed = 1;
    std::filesystem::path tileFolder;     ///< real map tiles, used where it has them
    std::filesystem::path bundleFolder;   ///< when empty, "bundles/Android" beside the program's folder
    std::shared_ptr<engine::Clock> clock; ///< read from other threads; when null, the one in force at the start
    bool developer = false;               ///< every account may use the developer tools
    bool recordsCalls = true;
};

} // namespace sandbox
