// The desktop's satellite position: walked with the keys, set by hand or by a test, or read from a real receiver
// through a gpsd daemon. The last position is kept for the next start.
#pragma once

#include "phone/Location.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace phone {

class GpsdClient;

class DesktopLocation : public Location {
public:
    static constexpr double walkingSpeed = 4, runningSpeed = 10; ///< metres a second, without and with Shift
    /// Where a phone that has never been anywhere stands: the market square of Aachen.
    static constexpr double defaultLatitude = 50.77636, defaultLongitude = 6.08365;

    DesktopLocation();
    ~DesktopLocation() override;

    void Start(const std::string& permissionTitle, const std::string& permissionMessage) override;
    void Stop() override;
    LocationFix GetFix() override;
    std::string AccessStatus() override { return access; }
    void OpenPermissionSettings() override { ++settingsOpened; }

    /// Puts the phone there at once.
    void SetPosition(double latitude, double longitude);
    std::optional<std::pair<double, double>> Position() const { return _position; }
    /// Walks there at `speed`, a little each frame.
    void WalkTo(double latitude, double longitude, double speed = walkingSpeed);
    bool IsWalking() const { return _walkTarget.has_value(); }
    /// Fixes then come from the gpsd daemon at "HOST:PORT"; false when that is no such address.
    bool UseGpsd(const std::string& address);
    /// Where the last position is kept, and read from unless a position was set already; empty keeps none.
    void KeepPositionIn(std::string file);

    // What a test or the driver sets.
    std::string access = "OK"; ///< the system's location switch and permission, as AccessStatus names them
    bool permanentlyDenied = false;
    bool signal = true;   ///< false: fixes stop, as indoors
    double accuracy = 5;  ///< metres
    bool keysWalk = true; ///< W A S D and the arrows
    // What the game asked.
    bool started = false;
    int settingsOpened = 0;
    std::string permissionTitle;

private:
    void JoinScene();
    void Step();
    void Walk(double east, double north);
    void Keep() const;

    std::optional<std::pair<double, double>> _position{{defaultLatitude, defaultLongitude}};
    bool _placed = false; // by SetPosition
    int64_t _fixTime = 0;
    std::optional<std::pair<double, double>> _walkTarget;
    double _walkSpeed = walkingSpeed;
    std::unique_ptr<GpsdClient> _gpsd;
    std::string _keptIn;
    const engine::Scene* _joined = nullptr;
    double _lastKept = 0;
};

} // namespace phone
