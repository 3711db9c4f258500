/*
 * Keeps the provider's enum name in the settings and falls back to the device identity when the
 * name cannot be read.
 */
#include "service/auth/AuthPrefs.h"

#include "engine/format/Strings.h"
#include "engine/storage/Settings.h"
#include "util/Log.h"
#include "util/Prelude.h"

namespace KorvelithGo::AuthPrefs {
namespace {

constexpr auto AuthTypeKey = "authType";

} // namespace

AuthType GetCurrentAuthType() {
    // Upper-cased before parsing, so "google" still yields GOOGLE. An unknown name is logged.
    const std::string stored = Settings::GetString(AuthTypeKey);
    if (const std::optional<AuthType> type = ParseEnum<AuthType>(strings::ToUpper(stored))) return *type;
    Log::w("Can't parse AuthType: " + stored);
    return AuthType::DEVICE;
}

void SetCurrentAuthType(AuthType authType) {
    Settings::SetString(AuthTypeKey, std::string(EnumName(authType)));
    Settings::Save();
}

} // namespace KorvelithGo::AuthPrefs
