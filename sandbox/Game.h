// The game that the sandbox hosts: its world, its accounts and its features. Calls run one at a time.
#pragma once

#include "engine/math/Random.h"
#include "sandbox/Features.h"
#include "sandbox/ServerOptions.h"
#include "sandbox/store/Database.h"
#include "sandbox/town/TileSource.h"

#include <mutex>

namespace sandbox {

class Game {
public:
    Game(ServerOptions chosen, std::string origin);

    /// Runs `work` in one transaction, which an exception undoes.
    void Transact(AccountId account, const std::function<void(Call&)>& work);
    std::string Command(std::string_view line);

    const ServerOptions options;
    const engine::Clock& clock;
    /// Without a trailing "/".
    const std::string url;
    const TileSource tiles;
    Features features;
    /// Within a call, these may be read and changed.
    Ptr<FConfig> config;
    engine::Random random;

private:
    std::mutex _mutex;
    Database _database;
};

} // namespace sandbox
