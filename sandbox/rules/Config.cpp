#include "sandbox/rules/Config.h"

#include "protocol/messages/FConfig.h"
#include "sandbox/store/Tables.h"
#include "sandbox/town/TileSource.h"

namespace sandbox {

Ptr<FConfig> ReadConfig(const std::string& url, const TileSource& tiles) {
    const auto config = ReadTable<Ptr<FConfig>>("sandbox/config.json");
    config->mapServer.insert(0, url);
    config->mapVersion = tiles.MapVersion();
    config->signInWithAppleRedirectUrl.insert(0, url);
    for (const auto& [agreement, path] : OrderedMap(config->eula))
        config->eula[agreement] = url + path;

    for (const auto& [key, text] : ReadServerTexts())
        config->clientTexts[key] = text;
    if (!tiles.HasRealTiles()) config->clientTexts.erase("key.map.credit");
    return config;
}

} // namespace sandbox
