// The phone's satellite position, as the game asks for it.
#pragma once

#include "phone/Phone.h"

#include <cstdint>
#include <string>

namespace phone {

/// One fix, as the system reports it.
struct LocationFix {
    int64_t time = 0; ///< milliseconds since 1970, UTC
    double latitude = 0, longitude = 0;
    double accuracy = 0; ///< metres
    double bearing = 0, speed = 0;
    /// "STARTED" while fixes flow, "PERMANENTLY_DENIED" when the permission is refused for good, anything else
    /// while there is no fix.
    std::string status;
};

class Location : public Facility {
public:
    /// Asks for the permission, with these texts, the first time.
    virtual void Start(const std::string& permissionTitle, const std::string& permissionMessage) = 0;
    virtual void Stop() = 0;
    /// The newest fix.
    virtual LocationFix GetFix() = 0;
    /// "OK", "DENIED", "DISABLED" or "OFF".
    virtual std::string AccessStatus() = 0;
    /// The system's page of this application's permissions.
    virtual void OpenPermissionSettings() = 0;
};

} // namespace phone
