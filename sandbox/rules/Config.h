// The configuration that the client gets.
#pragma once

#include "sandbox/Prelude.h"

#include <string>

namespace sandbox {

class TileSource;

/// The data file's settings, with its paths made addresses under `url`, and the server's texts.
Ptr<FConfig> ReadConfig(const std::string& url, const TileSource& tiles);
/// `config` with the server's texts in `language`, a language's member name; as it is for any other name.
Ptr<FConfig> ConfigIn(const FConfig& config, const std::string& language, const TileSource& tiles);
/// The server's text of `key` in `language` (English for any other name), or else the key itself.
std::string TextIn(const std::string& language, const std::string& key);

} // namespace sandbox
