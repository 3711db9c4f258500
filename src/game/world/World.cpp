/*
 * Joins the world feature to the process: RegisterWorld hooks up its parts, and on the first scene
 * the position feed and the world refresh are added to the context's root object. From then on a
 * new origin, a changed position or a heartbeat asks for world data. The protocol helpers here
 * read the position from that same feed.
 */
#include "game/world/World.h"

#include "engine/ui/Text.h"
#include "game/world/GpsDataUpdater.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldObjects.h"
#include "game/world/WorldUpdateContext.h"
#include "game/world/WorldUpdates.h"
#include "game/world/WorldView.h"
#include "game/world/player/WorldPlayer.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/GameContext.h"
#include "shell/boot/GameController.h"

#include <limits>

namespace KorvelithGo {

namespace {

LocationManager* Locations() {
    return GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
}

/// What lasts for the process: the position feed, the refresh, and their heartbeat.
void OnFirstScene(GameContext& context) {
    GameObject& root = context.Object();
    auto& locations = root.Add<LocationManager>();
    auto& refresh = root.Add<WorldUpdateContext>();
    context.locationManager = locations;
    context.worldUpdateContext = refresh;
    BuildLocationBanner(context, locations);
    if (context.gpsDisplay)
        root.Add<GpsDataUpdater>().infoText = context.gpsDisplay->FindInChildren<Text>(Search::IncludeInactive);

    // The flag sets these two events apart from the heartbeat below, which passes false.
    const auto askAtOnce =
        Bind(&refresh, [&refresh](const maps::Coordinates& location) { refresh.LoadData(location, true); });
    locations.onOriginSet.AddListener(askAtOnce);
    locations.onLocationChanged.AddListener(askAtOnce);
    // The feed is looked up at each beat, and a beat without a position still calls the refresh,
    // with an empty location.
    root.Get<GameController>().onBeat.AddListener(Bind(&refresh, [&refresh] {
        const LocationManager* feed = Locations();
        refresh.LoadDataImpl(feed ? feed->currentLocation : std::nullopt, false);
    }));
}

} // namespace

Ptr<FClientRequest> FClientRequest::CurrentLocation() {
    const LocationManager* locations = Locations();
    // The request is built even without a position; its location is then empty.
    return New<FClientRequest>(locations ? locations->currentLocation : std::nullopt);
}

double GeoCoords::DistanceToCurrentLocation() const {
    const LocationManager* locations = Locations();
    if (!locations || !locations->currentLocation) return std::numeric_limits<double>::infinity(); // out of every reach
    return toGroundLevel().DistanceTo(*locations->currentLocation);
}

void RegisterWorld() {
    RegisterWorldView();
    RegisterWorldUpdates();
    RegisterWorldObjects();
    RegisterWorldPlayer();
    // Has to be listening before the first scene is announced, as that is what creates the
    // location manager.
    GameContext::onFirstScene.AddListener(OnFirstScene);
}

} // namespace KorvelithGo
