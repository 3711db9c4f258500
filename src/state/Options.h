// The kind of build, and the game server that this run talks to.
#pragma once

#include "util/BuildSettings.h"

#include <optional>
#include <string>

namespace KorvelithGo {

class Options {
public:
    static constexpr std::string_view ProdServerUrl = BuildSettings::productionServer;
    /// The marker file whose content is a server's base URL.
    static constexpr std::string_view TestMarkerFileConfig = "TestMarkerFile.tst";

    /// Chooses the server from the marker files; once, before any call.
    static void Init();
    static void SetTestHost(std::string host);

    static bool ReleaseMode() { return _productName == BuildSettings::releaseTitle; }
    /// The base URL, to which every path is appended.
    static const std::string& PortalHost() { return _portalHost; }
    /// Whether a marker has chosen the server, even the production one.
    static bool IsTestEnv() { return _isTestEnv; }

    /// Both look in the data folder, then in the phone's private folder. A file that cannot be read counts as absent.
    static std::optional<std::string> LoadFileText(std::string_view filename);
    static bool FileExist(std::string_view filename);

private:
    static inline std::string _productName{BuildSettings::productName};
    static inline std::string _portalHost{ProdServerUrl};
    static inline bool _isTestEnv = false;
};

} // namespace KorvelithGo
