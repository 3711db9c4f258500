// Questions about this build of the client.
#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>

namespace KorvelithGo::OptionUtils {

/// The version code, in decimal.
std::string GetClientRevision();
/// Calls back at once, with the version up to its last ".".
void ReadClientVersion(const engine::Callback<void(const std::string&)>& onReceive);
/// That part of a version: "1.2.3" gives "1.2", and one without a "." stays whole.
std::string ShortVersion(std::string_view version);
/// Whether the phone is too old to know the server's certificate authority.
bool ShouldUseEmbeddedCertificates();

} // namespace KorvelithGo::OptionUtils
