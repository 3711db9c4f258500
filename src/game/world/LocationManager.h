// The one position the whole game plays on: it samples the phone's fixes, decides whether the game is playable by
// them, sets the map's origin on the first fix, and says so with a banner. One for the process.
#pragma once

#include "map/Coordinates.h"
#include "util/Prelude.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace KorvelithGo {

class NativeLocationService;

/// A fix as the phone reports it.
struct LocationUpdate {
    int64_t time = 0; ///< milliseconds
    double latitude = 0, longitude = 0, accuracy = 0, bearing = 0, speed = 0;
    std::string status;

    double timestamp() const { return double(time) / 1000; }
};

/// The phone's location service, behind the calls that the game makes of it.
class NativeLocationService {
public:
    virtual ~NativeLocationService() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationUpdate GetLocation() = 0;
    /// A name of a `LocationManager::GpsAccessStatus`, in any case.
    virtual std::string GetGpsStatus() = 0;
    virtual void OpenSettings() = 0;
};

/// Listeners are called with one position; a bound listener ends with its owner.
using GOLocationEvent = Event<const maps::Coordinates&>;

class LocationManager final : public Component {
public:
    enum class GpsState {
        GPS_DENIED = 0,
        GPS_DISABLED = 1,
        GPS_NO_SIGNAL = 2,
        GPS_LOW_ACCURACY = 3,
        GPS_LOW_ACCURACY_SILENT = 5,
        GPS_NO_SIGNAL_SILENT = 6,
        OK = 7,
    };
    enum class GpsAccessStatus { OK = 0, DENIED = 1, DISABLED = 2, OFF = 3 };

    struct LocationProviderConfig {
        bool isGpsSimulation = false;
        maps::Coordinates gpsSimulationStartLocation;
        float gpsSimulationAccuracy = 9;
    };

    static constexpr int baseZoom = 16;
    static constexpr float updateEvery = 0.5f, checkLocationAccessEvery = 3;

    static bool isPlayableGpsState(GpsState state) { return int(state) >= 5 && int(state) <= 7; }
    static const char* Name(GpsState state);
    /// 16, 15 or 14: coarser tiles towards the poles.
    static int GetZoomLevel(const maps::Coordinates& coords);

    LocationManager();
    ~LocationManager() override;

    /// Once the world screen is made. A second call keeps the source there is.
    void InitializeService();
    /// Once the map is made: the ticks start, the first time in a process; each call forgets the position.
    void StartService();
    /// Replaces the phone's source, for a test.
    void UseService(std::unique_ptr<NativeLocationService> service);

    void SetOrigin(const maps::Coordinates& coords);
    /// False without a position; else whether `coords` lies beyond the player's activation radius.
    bool isFartherThanActivationRadius(const maps::Coordinates& coords) const;
    bool isFartherThan(const maps::Coordinates& coords, double metres) const;
    GpsState GetGpsState() const { return _gpsState; }
    void OpenAndroidSettings();
    LocationUpdate GetLocation();

    /// The decision and the position of one tick; `updateUi` follows it.
    void updateLocationAndState();
    void updateUi();
    /// Shows or hides what stands on the map by the state; only while no world panel covers it.
    void OnGpsStateChange(GpsState state);
    /// Metres a second between the last two fixes.
    double calcSpeed() const;

    GOLocationEvent onOriginSet, onLocationChanged;
    std::optional<maps::Coordinates> currentLocation, startLocation, previousLocation;
    bool isOriginSet = false;
    LocationProviderConfig locationProviderConfig;
    std::string gpsTrackFile;
    /// The developer's walking level; -1 while real fixes are read.
    int fakeMoveSpeed = -1;
    double highSpeedDuration = 0;
    double lastGpsOkTime = 0;

    Ref<GameObject> banner, bannerButton;
    Ref<engine::Text> bannerText;

    void OnFrame() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    Routine LocationCheck(float repeatTime);
    Routine CheckLocationAccess();
    void setCurrentLocation(const maps::Coordinates& coords);
    void ProceedWithoutOrigin();
    void ChangeState(GpsState state);
    void WriteTrackLine(const maps::Coordinates& coords);
    void MoveByDeveloperLevel();
    void ReadDeveloperGesture();
    void ShowBannerWithText(bool show, const std::string& text);
    void UpdateBannerBasedOnCurrentScreen();

    std::unique_ptr<NativeLocationService> _nativeService;
    std::optional<GpsAccessStatus> _gpsAccessStatus;
    GpsState _gpsState = GpsState::OK;
    bool _started = false;
    double _fakeMoveSpeedT1 = 0;
    Vec2 _fakeMoveSpeedPos1{0}, _fakeMoveSpeedPos2{0};
};

} // namespace KorvelithGo
