/*
 * A repeating tick turns the access status, the latest fix and its accuracy into one GpsState.
 * updateLocationAndState saves the old position, reads a source, judges the result and then
 * announces the move or puts the old position back; updateUi follows in the same tick with the
 * banner and the speed warning. The access status comes from a separate poll through a stored
 * value. The first position after a start also sets the world's origin, on which the conversions
 * to world positions rest.
 */
#include "game/world/LocationManager.h"

#include "engine/format/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "game/world/PhoneLocationService.h"
#include "game/world/WorldContext.h"
#include "phone/Device.h"
#include "phone/Vibrator.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/Tile.h"
#include "service/Services.h"
#include "service/telemetry/ClientTracking.h"
#include "service/telemetry/Funnel.h"
#include "service/telemetry/LogQueue.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/Options.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

#include <cmath>

namespace KorvelithGo {

namespace {

using GpsState = LocationManager::GpsState;
using GpsAccessStatus = LocationManager::GpsAccessStatus;

constexpr float developerHoldSeconds = 3;
constexpr float developerFingerSlack = 10; // pixels

// OK and the two silent states give null, so the player is told nothing while the grace time runs.
const char* BannerKey(GpsState state) {
    switch (state) {
    case GpsState::GPS_DENIED: return "key.error.gps.permission";
    case GpsState::GPS_DISABLED: return "key.error.gps.disabled";
    case GpsState::GPS_NO_SIGNAL: return "key.error.gps.signal.notFound";
    case GpsState::GPS_LOW_ACCURACY: return "key.error.gps.signal.bad";
    default: return nullptr;
    }
}

// Case does not matter: "denied" and "DENIED" parse alike. The cast to unsigned char is needed
// because toupper is undefined for negative values. An unknown word gives nothing, and
// CheckLocationAccess then keeps the status it had.
std::optional<GpsAccessStatus> ParseAccessStatus(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    if (upper == "OK") return GpsAccessStatus::OK;
    if (upper == "DENIED") return GpsAccessStatus::DENIED;
    if (upper == "DISABLED") return GpsAccessStatus::DISABLED;
    if (upper == "OFF") return GpsAccessStatus::OFF;
    return std::nullopt;
}

bool IsDenialOrOff(GpsState state) {
    return state == GpsState::GPS_DENIED || state == GpsState::GPS_DISABLED;
}

} // namespace

const char* LocationManager::Name(GpsState state) {
    switch (state) {
    case GpsState::GPS_DENIED: return "GPS_DENIED";
    case GpsState::GPS_DISABLED: return "GPS_DISABLED";
    case GpsState::GPS_NO_SIGNAL: return "GPS_NO_SIGNAL";
    case GpsState::GPS_LOW_ACCURACY: return "GPS_LOW_ACCURACY";
    case GpsState::GPS_LOW_ACCURACY_SILENT: return "GPS_LOW_ACCURACY_SILENT";
    case GpsState::GPS_NO_SIGNAL_SILENT: return "GPS_NO_SIGNAL_SILENT";
    case GpsState::OK: return "OK";
    }
    return "?";
}

int LocationManager::GetZoomLevel(const maps::Coordinates& coords) {
    const GeoCoords geo(coords.latitude, coords.longitude);
    // Only the tile row goes into the choice, so places on the same row at zoom 15 share a level
    // whatever their longitude.
    return Tile::calcZoom(geo.tileY(15)) + 1;
}

LocationManager::LocationManager() = default;
LocationManager::~LocationManager() = default;

void LocationManager::InitializeService() {
    if (_nativeService) return; // one source for the process, whichever world screen asks
    _nativeService = std::make_unique<PhoneLocationService>();
    _nativeService->Start();
}

// A null service is accepted: GetLocation then answers with an empty update and the access poll
// does nothing.
void LocationManager::UseService(std::unique_ptr<NativeLocationService> service) {
    _nativeService = std::move(service);
    if (_nativeService) _nativeService->Start();
}

void LocationManager::StartService() {
    Funnel::Fire(FunnelEvent::F_08_GEO_POSITION);
    // Cleared on each call, also when the routines already run, so the next position counts as the
    // first and sets the origin anew.
    currentLocation.reset();
    if (std::exchange(_started, true)) return; // the tick and the access poll run once for the process
    SmartCoroutine::IntervalExecute(this, Bind(this, &LocationManager::CheckLocationAccess), 0,
                                    checkLocationAccessEvery);
    SmartCoroutine::Start(this, LocationCheck(updateEvery));
}

Routine LocationManager::LocationCheck(float repeatTime) {
    for (;;) {
        Guarded([this] {
            updateLocationAndState();
            updateUi();
        });
        co_await WaitForSeconds(repeatTime);
    }
}

Routine LocationManager::CheckLocationAccess() {
    if (_nativeService) {
        const std::string status = _nativeService->GetGpsStatus();
        if (const auto parsed = ParseAccessStatus(status))
            _gpsAccessStatus = parsed;
        else
            Log::w(fmt::format("Unknown location access status: {}", status));
    }
    co_return;
}

LocationUpdate LocationManager::GetLocation() {
    return _nativeService ? _nativeService->GetLocation() : LocationUpdate{};
}

void LocationManager::updateLocationAndState() {
    const double now = Time::Real();
    // Without a config there is no grace, and a lost signal is reported at once.
    const float grace = UserProfile::config ? UserProfile::config->delayToDisableGameBecauseOfLowGPSAccuracy : 0;
    std::optional<GpsState> decided;
    bool positionStep = true;

    // 1. The access status, polled apart.
    if (_gpsAccessStatus && *_gpsAccessStatus != GpsAccessStatus::OK) {
        // DISABLED and OFF both become GPS_DISABLED. An empty status, before the first poll has
        // answered, does not hold back the position step.
        decided = *_gpsAccessStatus == GpsAccessStatus::DENIED ? GpsState::GPS_DENIED : GpsState::GPS_DISABLED;
        // Without access no source is read, and the last known position stays as it is.
        positionStep = false;
    }

    if (positionStep) {
        // 2.
        if (currentLocation) {
            // Saved before the source writes a new fix, because step 5 compares with it and may
            // have to restore it.
            if (previousLocation) {
                previousLocation->latitude = currentLocation->latitude;
                previousLocation->longitude = currentLocation->longitude;
                previousLocation->altitude = currentLocation->altitude;
                previousLocation->timestamp = currentLocation->timestamp;
                previousLocation->horizontalAccuracy = currentLocation->horizontalAccuracy;
            } else {
                previousLocation =
                    maps::Coordinates{currentLocation->latitude, currentLocation->longitude, currentLocation->altitude};
            }
        }

        // 3. The source.
        bool accuracyStep = true;
        if (locationProviderConfig.isGpsSimulation) {
        } else if (!Options::ReleaseMode() && fakeMoveSpeed != -1) {
            // Level 0 comes here too: the player stands still, but the phone's fixes no longer
            // move them.
            MoveByDeveloperLevel();
        } else {
            const LocationUpdate fix = GetLocation();
            // Hidden on each read and shown again only for a permanent denial, so it goes away as
            // soon as the status changes.
            if (bannerButton) bannerButton->SetActive(false);
            if (fix.status == "PERMANENTLY_DENIED") {
                if (bannerButton) bannerButton->SetActive(true);
                decided = GpsState::GPS_DENIED;
                accuracyStep = false;
            } else if (fix.status == "STARTED") {
                setCurrentLocation({fix.latitude, fix.longitude, 0, fix.timestamp(), fix.accuracy});
            } else {
                // With a grace of 10 s and the last good fix at 100, the state is silent before
                // 110 and GPS_NO_SIGNAL from then on.
                decided = now < lastGpsOkTime + grace ? GpsState::GPS_NO_SIGNAL_SILENT : GpsState::GPS_NO_SIGNAL;
                accuracyStep = false;
            }
        }

        // 4. Accuracy.
        bool goesOn = true;
        if (accuracyStep) {
            if (!currentLocation) {
                // Reached when the source reported no trouble but set no position, as in a
                // simulation that has none yet.
                decided = GpsState::OK;
                ProceedWithoutOrigin();
                // Step 5 would call ProceedWithoutOrigin a second time.
                goesOn = false;
            } else if (currentLocation->horizontalAccuracy && UserProfile::config &&
                       *currentLocation->horizontalAccuracy > UserProfile::config->desiredGpsAccuracy) {
                Log::i(fmt::format("Low GPS accuracy. currentLocation.horizontalAccuracy={}",
                                   *currentLocation->horizontalAccuracy));
                // The grace counts from the last good fix, so a run of weak ones does not prolong
                // it.
                decided = lastGpsOkTime + grace < now ? GpsState::GPS_LOW_ACCURACY : GpsState::GPS_LOW_ACCURACY_SILENT;
            } else {
                // A fix that states no accuracy counts as good, and so does any fix while there is
                // no config. This is the only place that renews the grace.
                lastGpsOkTime = now;
                decided = GpsState::OK;
            }
        }

        // 5. The position: a bad fix never moves the player.
        if (goesOn) {
            if (!currentLocation) {
                ProceedWithoutOrigin();
            } else if (previousLocation) {
                if (decided == GpsState::OK) {
                    // An unchanged position raises no event. The very first fix has no previous
                    // one to compare with and is announced through `onOriginSet` alone.
                    if (!(*currentLocation == *previousLocation)) onLocationChanged.Invoke(*currentLocation);
                } else {
                    Log::i("currentLocation reset to previousLocation");
                    currentLocation->latitude = previousLocation->latitude;
                    currentLocation->longitude = previousLocation->longitude;
                    currentLocation->altitude = previousLocation->altitude;
                    // With the old stamp back as well, calcSpeed gives 0 and updateUi leaves this
                    // tick out of the speed check. The accuracy is not restored, so
                    // currentLocation still shows how weak the rejected fix was.
                    currentLocation->timestamp = previousLocation->timestamp;
                }
            }
        }
    }

    // 6.
    if (decided && *decided != _gpsState) ChangeState(*decided);
}

void LocationManager::ChangeState(GpsState state) {
    const GpsState old = _gpsState;
    Log::i(fmt::format("gpsState changed: {}->{}", Name(old), Name(state)));
    // Only steps into or out of denied and disabled are tracked; the ups and downs of signal and
    // accuracy just go to the log.
    if (IsDenialOrOff(state) || IsDenialOrOff(old)) ClientTracking::GpsStateChange(Name(state), Name(old)).Fire();
    // Set before the world is told, so whatever runs from there already reads the new state.
    _gpsState = state;
    OnGpsStateChange(state);
}

void LocationManager::OnGpsStateChange(GpsState state) {
    WorldContext* world = WorldContext::i.Get();
    if (!world) return;
    // Every change may let the loading screen go, also one to a state that cannot be played.
    world->UpdateLoadingScreen();
    // While a world panel covers the map, the world applies the state when the last one closes.
    if (!world->IsMapVisible()) return;
    world->ApplyGpsState(state);
}

void LocationManager::setCurrentLocation(const maps::Coordinates& coords) {
    const bool first = !currentLocation;
    if (first) {
        // Assigned ahead of SetOrigin so that listeners to `onOriginSet` already find a current
        // location.
        currentLocation = coords;
        SetOrigin(coords);
    }
    currentLocation = coords;
    WriteTrackLine(coords);
}

void LocationManager::WriteTrackLine(const maps::Coordinates& coords) {
    const std::string accuracy = coords.horizontalAccuracy ? fmt::format("{}", *coords.horizontalAccuracy) : "";
    const std::string line =
        fmt::format("new [] {{{},{},{},{},{},{}}}, // {}", coords.latitude, coords.longitude, coords.altitude, accuracy,
                    coords.timestamp, Time::Real(), DateTime::LocalNow().ToString("dd.MM.yyyy HH:mm:ss"));
    // The local file is written only outside release mode; the queue below gets the line in both.
    if (!Options::ReleaseMode()) {
        // The name is chosen with the first line and then kept, so later lines go to the same
        // file.
        if (gpsTrackFile.empty())
            gpsTrackFile =
                (Files::DataFolder() / ("gps_track_" + DateTime::LocalNow().ToString("yyyy-MM-dd_hh-mm") + ".txt"))
                    .string();
        if (!Files::Append(gpsTrackFile, AsBytes(line + "\n"))) Log::w("The satellite track could not be written");
    }
    if (LogQueue::i) LogQueue::i->QueueLogMessageToServer("gps_track", line);
}

void LocationManager::SetOrigin(const maps::Coordinates& coords) {
    isOriginSet = true;
    startLocation = coords.TileCenter(GetZoomLevel(coords));
    // Has to come before the event, since listeners that turn coordinates into world positions
    // depend on it. The origin is the centre of the fix's tile, while the listeners receive the
    // fix itself.
    maps::Coordinates::SetWorldOrigin(*startLocation);
    onOriginSet.Invoke(coords);
}

void LocationManager::ProceedWithoutOrigin() {
    startLocation.reset();
    isOriginSet = false;
    // After a session reset there is no world screen until the next one is shown: nothing to tell, nobody to ask.
    WorldContext* world = WorldContext::i.Get();
    if (!world) return;
    world->UpdateLoadingScreen();
    // Zero means no player state has come yet. As this method runs on each tick without a
    // position, the request is repeated until one arrives.
    if (UserProfile::avaUpdateTime == 0)
        Services::player.GetAvaUpdate()
            .OnSuccess([](Ptr<FAvaUpdate> update) { update->Handle(); })
            .OnFail([](Ptr<FServiceError> error) { FadeNotification::ShowError(error); });
}

void LocationManager::MoveByDeveloperLevel() {
    const double accuracy = locationProviderConfig.gpsSimulationAccuracy;
    if (!currentLocation) {
        maps::Coordinates start = locationProviderConfig.gpsSimulationStartLocation;
        start.horizontalAccuracy = accuracy;
        setCurrentLocation(start);
    }
    if (fakeMoveSpeed <= 0) return;
    Vec3 forward = axis::forward;
    const WorldContext* world = WorldContext::i.Get();
    if (world && world->Object().IsActive()) {
        // While the world is active the walk follows the camera; while it is inactive, the
        // avatar's facing. With neither it keeps to the fixed forward axis.
        if (const Camera* camera = Camera::Main()) forward = camera->Pose().Forward();
    } else if (world && world->avatar) {
        forward = world->avatar->Pose().Forward();
    }
    // Each level doubles the step per tick: level 1 moves 2 units, level 5 moves 32. The remainder
    // keeps the shift below the width of the type, beyond which it would be undefined.
    const float step = float(uint32_t{1} << (fakeMoveSpeed % 32));
    // The vertical part is dropped and the rest is not lengthened again, so a camera tilted 60
    // degrees down halves the step.
    const Vec3 moved = currentLocation->convertCoordinateToVector() + Vec3(forward.x, 0, forward.z) * step;
    maps::Coordinates next = maps::Coordinates::Of(moved);
    next.altitude = 0;
    // Only the time is taken from the service; its position is not used here.
    next.timestamp = GetLocation().timestamp();
    next.horizontalAccuracy = accuracy;
    setCurrentLocation(next);
}

// False also means unknown: without a position or a player state nothing counts as too far away.
bool LocationManager::isFartherThanActivationRadius(const maps::Coordinates& coords) const {
    return currentLocation && UserProfile::avaUpdate &&
           currentLocation->DistanceTo(coords) > UserProfile::avaUpdate->activationRadius;
}

bool LocationManager::isFartherThan(const maps::Coordinates& coords, double metres) const {
    return currentLocation && currentLocation->DistanceTo(coords) > metres;
}

void LocationManager::OpenAndroidSettings() {
    if (_nativeService) _nativeService->OpenSettings();
}

double LocationManager::calcSpeed() const {
    if (!currentLocation || !previousLocation) return 0;
    const double seconds = currentLocation->timestamp - previousLocation->timestamp;
    // Two equal stamps would divide by zero, and a stamp that runs backwards would give a negative
    // speed.
    if (seconds <= 0) return 0;
    return glm::distance(currentLocation->ToPlanar(), previousLocation->ToPlanar()) / seconds;
}

void LocationManager::updateUi() {
    const char* key = BannerKey(_gpsState);
    std::string text;
    // A location problem takes precedence; being offline is mentioned only when the state has no
    // text of its own.
    if (key)
        text = Localized(key);
    else if (!phone::Get<phone::Device>().IsOnline())
        text = Localized("key.error.internet.notReachable");
    ShowBannerWithText(!text.empty(), text);

    WorldContext* world = WorldContext::i.Get();
    if (!world || !GameContext::i || !GameContext::i->CanShowSuddenDialog() || !UserProfile::config) return;
    // The tick may run several times on one fix. Without a newer stamp the same interval would be
    // added again, or the sum reset by a speed of 0.
    if (!currentLocation || !previousLocation || currentLocation->timestamp <= previousLocation->timestamp) return;
    const FConfig& config = *UserProfile::config;
    if (calcSpeed() > config.maxSpeedToPlay) {
        // Sums the time between fast fixes: if 20 s are required and fixes come 5 s apart, the
        // fourth fast one in a row reaches the limit.
        highSpeedDuration += currentLocation->timestamp - previousLocation->timestamp;
        // Showing the warning does not clear the sum, so the delay since the last warning is what
        // spaces them while the player stays fast.
        if (highSpeedDuration >= config.highSpeedDurationRequiredForWarning &&
            Time::Real() - world->lastTimeSpeedWarningShown > config.delayForCheckMaxSpeedToPlay)
            world->ShowTooHighSpeedDialog();
    } else {
        // One fix at a permitted speed starts the count over.
        highSpeedDuration = 0;
    }
}

void LocationManager::ShowBannerWithText(bool show, const std::string& text) {
    if (!banner || !bannerText) return;
    // The text doubles as the banner's state: UpdateBannerBasedOnCurrentScreen shows nothing when
    // it is empty, so hiding means clearing it.
    bannerText->SetText(show ? text : "");
    UpdateBannerBasedOnCurrentScreen();
}

void LocationManager::UpdateBannerBasedOnCurrentScreen() {
    if (!GameContext::i || !banner || !bannerText) return;
    const bool hasText = !bannerText->GetText().empty();
    const WorldContext* world = WorldContext::i.Get();
    // With no world screen there are no panels to consider, and the text alone decides.
    if (!world) {
        banner->SetActive(hasText);
        return;
    }
    const GameContext& context = *GameContext::i;
    const bool onTheMap =
        context.IsScreenShown(Prefabs::screens[ClientScreen::WORLD]) && !context.IsAnyAdditionalWindowOpened();
    // These panels leave the banner visible although they cover the map or count as additional
    // windows.
    const bool besideAPanel =
        world->IsPanelVisible(Prefabs::ui.activeObjectsList) || world->IsPanelVisible(Prefabs::ui.activePointPanel) ||
        world->IsPanelVisible(Prefabs::ui.arenaPanel) || world->IsPanelVisible(Prefabs::ui.altarPanel) ||
        world->IsPanelVisible(Prefabs::ui.roost) || context.IsPanelVisible(Prefabs::ui.quest.obeliskPanel) ||
        context.IsPanelVisible(Prefabs::ui.quest.infoPanel);
    banner->SetActive(hasText && (onTheMap || besideAPanel));
}

void LocationManager::OnFrame() {
    ReadDeveloperGesture();
    // Runs each frame as well as on the tick, so the banner follows a panel that opens or closes
    // in between.
    UpdateBannerBasedOnCurrentScreen();
}

void LocationManager::ReadDeveloperGesture() {
    if (Options::ReleaseMode() || !UserProfile::userInfo || !UserProfile::userInfo->IsDevMode()) return;
    if (Input::TouchCount() != 2) return;
    const Vec2 first = Input::GetTouch(0).position, second = Input::GetTouch(1).position;
    // Measured from where the hold began, not from the last frame, so a slow drift beyond 10
    // pixels also ends it.
    const bool still = glm::distance(first, _fakeMoveSpeedPos1) <= developerFingerSlack &&
                       glm::distance(second, _fakeMoveSpeedPos2) <= developerFingerSlack;
    if (_fakeMoveSpeedT1 != 0 && still) {
        const double held = Time::Real() - _fakeMoveSpeedT1;
        if (held > developerHoldSeconds) {
            // The first three seconds choose nothing; then the level is the whole seconds beyond
            // them: 3.4 s gives 0, 5.2 s gives 2.
            const int level = int(std::floor(held - developerHoldSeconds));
            // Sets and buzzes once per new level, not on each frame of the hold, so the developer
            // can count the buzzes and let go.
            if (level != fakeMoveSpeed) {
                fakeMoveSpeed = level;
                phone::Get<phone::Vibrator>().Vibrate();
            }
        }
        return;
    }
    // The first touch or a moved finger starts a new hold from here; a level chosen earlier stays
    // in force.
    _fakeMoveSpeedT1 = Time::Real();
    _fakeMoveSpeedPos1 = first;
    _fakeMoveSpeedPos2 = second;
}

void LocationManager::OnFocus(bool focused) {
    if (!_nativeService) return;
    // Start may reach a service that InitializeService or UseService has already started, so an
    // implementation has to bear repeated calls.
    if (focused)
        _nativeService->Start();
    else
        _nativeService->Stop();
}

void LocationManager::OnPause(bool paused) {
    OnFocus(!paused);
}

void LocationManager::OnQuit() {
    if (_nativeService) _nativeService->Stop();
}

void LocationManager::OnDestroy() {
    isOriginSet = false;
}

} // namespace KorvelithGo
