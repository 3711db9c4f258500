// The stored setting that names the current identity provider.
#pragma once

#include "protocol/Forward.h"

namespace KorvelithGo::AuthPrefs {

/// DEVICE when nothing usable is stored.
AuthType GetCurrentAuthType();
void SetCurrentAuthType(AuthType authType);

} // namespace KorvelithGo::AuthPrefs
