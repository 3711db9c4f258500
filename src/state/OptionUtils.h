// Questions about this build of the client.
#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace KorvelithGo::OptionUtils {

/// The version code, in decimal.
std::string GetClientRevision();
/// Calls back at once, with the version up to its last ".".
void ReadClientVersion(const engine::Callback<void(const std::string&)>& onReceive);
/// Whether the phone is too old to know the server's certificate authority.
bool ShouldUseEmbeddedCertificates();

} // namespace KorvelithGo::OptionUtils
