/*
 * Passes on the host and both ids as they stand when Setup() is called.
 */
#include "service/telemetry/ErrorReporter.h"

#include "state/Options.h"
#include "state/UserProfile.h"

namespace KorvelithGo::ErrorReporter {

void Setup() {
    Instance().Setup(Options::PortalHost(), UserProfile::portalId, UserProfile::UserId());
}

} // namespace KorvelithGo::ErrorReporter
