/*
 * Watches the feed's current location each frame, notes when a newer fix appears and rewrites the
 * text with the position, state and ages. While the text is hidden nothing is noted.
 */
#include "game/world/GpsDataUpdater.h"

#include "engine/ui/Text.h"
#include "game/world/LocationManager.h"
#include "shell/GameContext.h"

#include <fmt/format.h>

namespace KorvelithGo {

void GpsDataUpdater::OnFrame() {
    const LocationManager* feed = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    if (!feed || !feed->currentLocation || !infoText || !infoText->Object().IsActive()) return;
    const maps::Coordinates& now = *feed->currentLocation;
    if (!lastLocation || now.timestamp > lastLocation->timestamp) {
        // The gap between the fixes' own stamps: 100 and then 104 show 4.0 s. It stays 0 until a
        // second fix is seen.
        if (lastLocation) lastInterval = now.timestamp - lastLocation->timestamp;
        lastLocation = now;
        // The age runs on the local clock from the moment the fix was noticed here, not from its
        // stamp.
        lastLocationUpdateTime = Time::Real();
    }
    infoText->SetText(fmt::format("{:.5f},{:.5f}; accu: {:.1f}m; state: {}\nprev up: {:.1f}s; last up: {:.1f}s",
                                  now.latitude, now.longitude, now.horizontalAccuracy.value_or(0),
                                  LocationManager::Name(feed->GetGpsState()), lastInterval,
                                  Time::Real() - lastLocationUpdateTime));
}

} // namespace KorvelithGo
