/*
 * Lets a file on the device point the game at another server. Init first looks for a host written
 * in one file, then for the mere presence of a marker, and either way ends in SetTestHost, which
 * also sets the test flag. If neither is found, the production default stays.
 */
#include "state/Options.h"

#include "engine/format/Strings.h"
#include "engine/storage/Files.h"
#include "phone/Device.h"
#include "util/Log.h"

#include <algorithm>
#include <array>

namespace KorvelithGo {
namespace {

using engine::Files;

/// The first that exists chooses the server; its content is never read.
constexpr std::pair<std::string_view, std::string_view> testMarkerFiles[] = {
    {"TestMarkerFile.tst.0", Options::ProdServerUrl},
    {"TestMarkerFile.tst.1", BuildSettings::testServer1},
    {"TestMarkerFile.tst.2", BuildSettings::testServer2},
    {"TestMarkerFile.tst.3", BuildSettings::testServer3},
    {"tst0", Options::ProdServerUrl},
    {"tst1", BuildSettings::testServer1},
    {"tst2", BuildSettings::testServer2},
    {"tst3", BuildSettings::testServer3},
};

std::array<Files::Path, 2> PlacesOf(std::string_view filename) {
    return {Files::DataFolder() / filename,
            phone::Get<phone::Device>().PrivateFolder(BuildSettings::applicationId) / filename};
}

bool IsText(std::string_view content) {
    return engine::strings::IsValidUtf8(content) && content.find('\0') == content.npos;
}

} // namespace

void Options::Init() {
    // A missing, unreadable or blank file leads on to the markers. Trimming keeps a final line
    // break out of the base URL.
    if (const std::string host = engine::strings::Trim(LoadFileText(TestMarkerFileConfig).value_or(""));
        !host.empty()) {
        Log::i("Using portalHost from the TestMarkerFile.tst file: " + host);
        SetTestHost(host);
        return;
    }
    // The order of the table decides when several markers exist: with both "TestMarkerFile.tst.2"
    // and "tst1" present, the former wins.
    for (const auto& [marker, url] : testMarkerFiles) {
        if (!FileExist(marker)) continue;
        Log::i("Using portalHost from marker file: " + std::string(url));
        SetTestHost(std::string(url));
        return;
    }
}

void Options::SetTestHost(std::string host) {
    _portalHost = std::move(host);
    _isTestEnv = true;
    Log::i("Test env: " + _portalHost);
}

std::optional<std::string> Options::LoadFileText(std::string_view filename) {
    for (const Files::Path& file : PlacesOf(filename)) {
        if (!Files::Exists(file)) continue;
        // A copy that cannot be read, or is not text, does not end the search: the next folder is
        // still tried.
        if (std::optional<std::string> text = Files::ReadText(file); text && IsText(*text)) return text;
        Log::w("Could not read " + file.string());
    }
    return std::nullopt;
}

bool Options::FileExist(std::string_view filename) {
    return std::ranges::any_of(PlacesOf(filename), Files::Exists);
}

} // namespace KorvelithGo
