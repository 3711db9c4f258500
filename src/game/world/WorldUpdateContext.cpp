/*
 * Asks the server for the state of the map around the player and applies the reply to the world.
 * LoadData first sees whether the player has gone too far from the map's origin; LoadDataImpl then
 * passes the request through a row of checks, fills it with BuildRequest and sends it. The times
 * of the last request and the last response decide whether a request is pending or cooling down,
 * and OnReply and OnFailure both set the latter. A generation number, raised by Reset, keeps
 * replies of an ended session away from the next one.
 */
#include "game/world/WorldUpdateContext.h"

#include "game/arena/Register.h"
#include "protocol/messages/FArenaDetails.h"

#include "game/world/BuildingController.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "phone/Device.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/widgets/EnergySaver.h"
#include "state/LocalizationManager.h"
#include "state/SessionReset.h"
#include "state/UserProfile.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

namespace {

const LocationManager* Locations() {
    return GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
}

// Such a tile is left out of the tiles that BuildRequest reports as known. Buildings that are not
// stops have no pitstop and are passed over.
bool HasStopOnCooldown(const FTileState& state) {
    return std::ranges::any_of(state.buildings, [](const Ptr<FBuilding>& building) {
        return building->pitstop && building->pitstop->cooldown;
    });
}

} // namespace

void WorldUpdateContext::OnCreate() {
    SessionReset::Add(Bind(this, &WorldUpdateContext::Reset));
}

// A request time of 0 means that none was sent, so neither the pending check nor the cooldown
// holds back the first request of the next session. A response time of 0 also switches off the
// accuracy rule.
void WorldUpdateContext::Reset() {
    ++_generation; // a reply still on its way is dropped
    _lastRequestTime = _lastResponseTime = 0;
    _lastCoords = {};
}

ClientPlatform WorldUpdateContext::GetClientPlatform() {
    const std::string platform = phone::Get<phone::Device>().Facts().platform;
    if (platform == "Android") return ClientPlatform::ANDROID;
    if (platform == "iOS") return ClientPlatform::IOS;
    return ClientPlatform::UNKNOWN;
}

// Beyond the limit the origin is moved and no request is sent from here. RequestUnplannedUpdate
// goes straight to LoadDataImpl and never moves the origin.
void WorldUpdateContext::LoadData(const std::optional<maps::Coordinates>& location, bool skipSmallDistanceChange) {
    LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    if (location && locations && locations->isOriginSet && locations->startLocation &&
        location->DistanceTo(*locations->startLocation) > MaxDistanceFromWorldCenter) {
        locations->SetOrigin(*location);
        return;
    }
    LoadDataImpl(location, skipSmallDistanceChange);
}

// Lifts only the distance rule; a pending request, the cooldown or a missing location still stops
// it, without a later retry.
void WorldUpdateContext::RequestUnplannedUpdate() {
    const LocationManager* locations = Locations();
    LoadDataImpl(locations ? locations->currentLocation : std::nullopt, false);
}

// A request at 100 with the last response at 90 is pending; a response at 101 ends it.
bool WorldUpdateContext::UpdateInProgress() const {
    return _lastRequestTime > 0 && _lastResponseTime < _lastRequestTime;
}

// Counts from the later of the two times: sent at 100, answered at 103, a cooldown of 5 lasts
// until 108. Without a config it is 0 and blocks nothing.
bool WorldUpdateContext::UpdateInCooldown() const {
    const double cooldown = UserProfile::config ? UserProfile::config->updateRequestCooldownSeconds : 0;
    return _lastRequestTime > 0 && Time::Real() - std::max(_lastRequestTime, _lastResponseTime) < cooldown;
}

bool WorldUpdateContext::IsLocationUpdated() const {
    const LocationManager* locations = Locations();
    return locations && locations->currentLocation && locations->currentLocation->timestamp > 0;
}

bool WorldUpdateContext::DistanceTooSmall(const maps::Coordinates& location) const {
    const double minimal = UserProfile::config ? UserProfile::config->updateRequestMinimalDistance : 0;
    return _lastCoords.WorldDistanceTo(location) < minimal;
}

// A larger radius is worse: 30 after 10 is, 10 after 30 is not. If either is unknown, the new
// location is accepted.
bool WorldUpdateContext::IsAccuracyWorse(const maps::Coordinates& location) const {
    return _lastCoords.horizontalAccuracy && location.horizontalAccuracy &&
           *location.horizontalAccuracy > *_lastCoords.horizontalAccuracy;
}

void WorldUpdateContext::LoadDataImpl(const std::optional<maps::Coordinates>& location, bool skipSmallDistanceChange) {
    WorldContext* world = WorldContext::i.Get();
    if (!world) return;

    // 2. An open building is asked about with the refresh.
    Ptr<FBuildingRequest> updateBuilding;
    std::optional<BuildingType> updateBuildingType;
    int64_t ifModifiedSince = 0;
    if (const Ptr<FArenaDetails> arena = Arenas::OpenBuilding()) {
        updateBuilding = arena->CreateBuildingRequest();
        updateBuildingType = BuildingType::ARENA; // a library too
        ifModifiedSince = arena->lastUpdateTime;
    } else if (FContestUpdate::IsContestScreenShown()) {
        updateBuildingType = BuildingType::CONTEST;
    }

    // 3. to 6.
    if (UpdateInProgress() || UpdateInCooldown()) return;
    // The contest screen is refreshed even without a GPS fix, but the location is still required
    // below.
    const bool contest = updateBuildingType == BuildingType::CONTEST;
    if ((!IsLocationUpdated() || !world->IsGpsAvailable()) && !contest) return;
    if (!location) return; // nothing to send and nothing to compare with
    if (skipSmallDistanceChange && DistanceTooSmall(*location)) return;
    const double ignoreWorse =
        UserProfile::config ? UserProfile::config->updateRequestIgnoreWorseAccuracyCooldownSeconds : 0;
    // A worse fix is ignored only for a while. With a limit of 60, one that comes 20 seconds after
    // the last response is dropped, and one after 60 seconds is used.
    if (IsAccuracyWorse(*location) && _lastResponseTime > 0 && Time::Real() - _lastResponseTime < ignoreWorse) return;

    // 8.
    _lastRequestTime = Time::Real();
    Ptr<FUpdateRequest> request = BuildRequest(*location);
    request->updateBuilding = updateBuilding;
    request->updateBuildingType = updateBuildingType;
    request->updateBuildingIfModifiedSince = ifModifiedSince;
    const int generation = _generation;
    Services::map.GetUpdate(request)
        .OnSuccess(Bind(this, [this, generation](Ptr<FUpdate> update) { OnReply(generation, update); }))
        .OnFail(Bind(this, [this, generation](Ptr<FServiceError>) { OnFailure(generation); }));
    // Remembered whatever the outcome, so after a failure too the next distance is measured from
    // here.
    _lastCoords = *location;
}

Ptr<FUpdateRequest> WorldUpdateContext::BuildRequest(const maps::Coordinates& location) const {
    auto request = New<FUpdateRequest>();
    request->clientRequest = New<FClientRequest>();
    request->clientRequest->coordsWithAccuracy = GeoCoordsWithAccuracy::of(location);
    request->clientPlatform = GetClientPlatform();
    request->blackScreen = EnergySaver::i && EnergySaver::i->IsOn();
    request->language = ToString(LocalizationManager::CurrentLanguage());
    if (UserProfile::config) request->configCacheHash = UserProfile::config->GetMd5Hash();
    if (GameContext::i) request->clientScreen = GameContext::i->GetShownScreen();

    // 7. The tiles whose buildings are known, least recently used first.
    const WorldContext* world = WorldContext::i.Get();
    if (world && world->buildingController) {
        const std::optional<std::string> dungeon =
            UserProfile::avaUpdate ? UserProfile::avaUpdate->dungeonId : std::nullopt;
        const int64_t now = TimeHelper::CurrentServerTime();
        for (const auto& node : world->buildingController->BuildingsCache.Nodes()) {
            // Only tiles of the dungeon the player is in count as known; outside a dungeon both
            // ids are empty and match.
            if (node.key->dungeonId != dungeon) continue;
            // Drops a tile as soon as its age reaches the limit: with a limit of 1000, 999 is
            // still reported and 1000 is not.
            if (now - node.value->time > TileStateTtlMs - 1) continue;
            if (HasStopOnCooldown(*node.value)) continue;
            request->tilesCache[node.key] = node.value->time;
        }
    }
    return request;
}

void WorldUpdateContext::OnReply(int generation, const Ptr<FUpdate>& update) {
    // A stale reply must not touch the times either, as they now belong to the new session's
    // requests.
    if (generation != _generation) return;
    // Set before the update is applied, so that code run by it no longer sees this request as
    // pending.
    _lastResponseTime = Time::Real();
    if (update && WorldContext::i) update->OnServerUpdate();
}

void WorldUpdateContext::OnFailure(int generation) {
    if (generation != _generation) return;
    // A failure counts as a response: it frees the way for the next request, but only after the
    // cooldown.
    _lastResponseTime = Time::Real();
}

} // namespace KorvelithGo
