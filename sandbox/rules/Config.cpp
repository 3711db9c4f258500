/*
 * Builds the client's configuration from a data file and fills it with server texts by language.
 * ReadConfig makes the English base with full addresses, ConfigIn derives a translated copy from
 * it, and TextIn looks up single texts. The last two share one table of languages.
 */
#include "sandbox/rules/Config.h"

#include "protocol/messages/FConfig.h"
#include "sandbox/store/Tables.h"
#include "sandbox/town/TileSource.h"

namespace sandbox {

namespace {

void PutTexts(FConfig& config, const ServerTexts& texts, const TileSource& tiles) {
    // Cleared first, so a key that the new language lacks does not keep its text from the previous
    // one.
    config.clientTexts.clear();
    for (const auto& [key, text] : texts)
        config.clientTexts[key] = text;
    // The map credit is shown only when real tiles are in use.
    if (!tiles.HasRealTiles()) config.clientTexts.erase("key.map.credit");
}

} // namespace

Ptr<FConfig> ReadConfig(const std::string& url, const TileSource& tiles) {
    const auto config = ReadTable<Ptr<FConfig>>("sandbox/config.json");
    config->mapServer.insert(0, url);
    config->mapVersion = tiles.MapVersion();
    config->signInWithAppleRedirectUrl.insert(0, url);
    for (const auto& [agreement, path] : OrderedMap(config->eula))
        config->eula[agreement] = url + path;

    PutTexts(*config, ServerTexts(ReadServerTexts().at("English")), tiles);
    return config;
}

namespace {

const std::map<std::string, ServerTexts>& Languages() {
    // Read on first use and kept until the program ends, so later edits of the texts do not show
    // here.
    static const std::map<std::string, ServerTexts> languages = ReadServerTexts();
    return languages;
}

} // namespace

Ptr<FConfig> ConfigIn(const FConfig& config, const std::string& language, const TileSource& tiles) {
    const auto texts = Languages().find(language);
    if (texts == Languages().end()) return New<FConfig>(config);
    // The texts go into a new object because `config` is the caller's and stays unchanged.
    const auto translated = New<FConfig>(config);
    PutTexts(*translated, texts->second, tiles);
    return translated;
}

std::string TextIn(const std::string& language, const std::string& key) {
    const auto texts = Languages().find(language);
    const ServerTexts& chosen = texts != Languages().end() ? texts->second : Languages().at("English");
    const auto text = chosen.find(key);
    return text != chosen.end() ? text->second : key;
}

} // namespace sandbox
