// The names that the game server's HTTP uses, and a reader of query texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KorvelithGo::WebUtils {

inline constexpr const char* PROTOCOL_VERSION_HEADER = "Protocol-Version";
inline constexpr const char* CLIENT_VERSION_HEADER = "Client-Version";
inline constexpr const char* PORTAL_ID_HEADER = "dazaruzi";
inline constexpr const char* SESSION_COOKIE = "JSESSIONID";

/// That of the first parameter of the name, not decoded; empty when it has no "=".
std::optional<std::string> GetQueryParameterValue(std::string_view query, std::string_view parameter);

} // namespace KorvelithGo::WebUtils
