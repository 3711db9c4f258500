// Everything that differs from one build of the client to another. The defaults lead to the sandbox on this machine.
#pragma once

#include <string_view>

namespace KorvelithGo::BuildSettings {

/// A build whose product name is not the release title is a test build.
inline constexpr std::string_view productName = "KorvelithGo";
inline constexpr std::string_view releaseTitle = "KorvelithGo";
inline constexpr std::string_view version = "1.0.0";
inline constexpr int versionCode = 100;

inline constexpr std::string_view applicationId = "org.korvelith.go";
inline constexpr std::string_view linkScheme = "zerodedizer";

/// Origins, without a trailing "/".
inline constexpr std::string_view productionServer = "http://127.0.0.1:47810";
inline constexpr std::string_view testServer1 = "http://127.0.0.1:47811";
inline constexpr std::string_view testServer2 = "http://127.0.0.1:47812";
inline constexpr std::string_view testServer3 = "http://127.0.0.1:47813";
/// Where the page for signing in with Apple is; when empty, the game server stands in for it.
inline constexpr std::string_view appleSignInOrigin = "";

inline constexpr std::string_view storePage = "http://127.0.0.1:47810/store";
/// The game's own web site, which the info page links to.
inline constexpr std::string_view webSite = "http://127.0.0.1:47810/site";

/// Each goes before a password that is hashed, and must be the server's.
inline constexpr std::string_view altarSalt =
    "Six runes, 1 stone & a quiet word: whoever wakes the altar at dusk must share its spell with 5 friends!!";
inline constexpr std::string_view contestSalt = "6b1f0c52-93de-4a78-b6c4-2e85d7a0f319";

static_assert(altarSalt.size() == 104 && contestSalt.size() == 36);

} // namespace KorvelithGo::BuildSettings
