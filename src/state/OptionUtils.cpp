/*
 * Answers come from the build's constants, except the one about certificates, which asks the
 * device for its API level.
 */
#include "state/OptionUtils.h"

#include "phone/Device.h"
#include "util/BuildSettings.h"

namespace KorvelithGo::OptionUtils {

std::string GetClientRevision() {
    return std::to_string(BuildSettings::versionCode);
}

void ReadClientVersion(const engine::Callback<void(const std::string&)>& onReceive) {
    onReceive(ShortVersion(BuildSettings::version));
}

std::string ShortVersion(std::string_view version) {
    // Without a dot rfind gives npos, and substr then takes the whole string.
    return std::string(version.substr(0, version.rfind('.')));
}

bool ShouldUseEmbeddedCertificates() {
    // Level 25 still needs the embedded certificates; 26 does not.
    constexpr int firstTrustingApiLevel = 26;
    return phone::Get<phone::Device>().Facts().apiLevel < firstTrustingApiLevel;
}

} // namespace KorvelithGo::OptionUtils
