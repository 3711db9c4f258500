// Takes a deep link apart.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace KorvelithGo::UrlParser {

using Fields = std::map<std::string, std::string, std::less<>>;

/// "schema", "host" and each decoded key of the query; nothing for an empty link. Throws std::invalid_argument, whose
/// text holds the link, unless it has the form schema://host?key=value&key=value.
std::optional<Fields> Parse(std::string_view url);

} // namespace KorvelithGo::UrlParser
