/*
 * Hands the game's location calls on to phone::Location and copies its fix, field by field, into a
 * LocationUpdate. Only Start and Stop look at _active; the other calls go through whether or not
 * the service was started.
 */
#include "game/world/PhoneLocationService.h"

#include "phone/Location.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

void PhoneLocationService::Start() {
    // A repeated Start does nothing, so the permission texts are passed on once until Stop clears
    // the flag.
    if (_active) return;
    phone::Get<phone::Location>().Start(Localized("key.android.permission.gps.title"),
                                        Localized("key.android.permission.gps.message"));
    _active = true;
}

void PhoneLocationService::Stop() {
    if (!_active) return;
    _active = false;
    phone::Get<phone::Location>().Stop();
}

LocationUpdate PhoneLocationService::GetLocation() {
    const phone::LocationFix fix = phone::Get<phone::Location>().GetFix();
    return {.time = fix.time,
            .latitude = fix.latitude,
            .longitude = fix.longitude,
            .accuracy = fix.accuracy,
            .bearing = fix.bearing,
            .speed = fix.speed,
            .status = fix.status};
}

std::string PhoneLocationService::GetGpsStatus() {
    return phone::Get<phone::Location>().AccessStatus();
}

void PhoneLocationService::OpenSettings() {
    phone::Get<phone::Location>().OpenPermissionSettings();
}

} // namespace KorvelithGo
