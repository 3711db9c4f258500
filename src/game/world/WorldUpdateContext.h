// Asks the server what lies on the map around the player, and applies the answer. It decides by itself whether a
// request is worth sending: one at a time, a cool-down after each, a distance moved, a playable satellite state, and
// no worse accuracy just after a reply. One for the process.
#pragma once

#include "map/Coordinates.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

class WorldUpdateContext final : public Component {
public:
    static constexpr int TileStateTtlMs = 600'000;
    static constexpr double MaxDistanceFromWorldCenter = 20'000; ///< metres

    static ClientPlatform GetClientPlatform();

    /// Moves the map's origin when the player is far from it; else refreshes.
    void LoadData(const std::optional<maps::Coordinates>& location, bool skipSmallDistanceChange);
    void LoadDataImpl(const std::optional<maps::Coordinates>& location, bool skipSmallDistanceChange);
    void RequestUnplannedUpdate();

    bool UpdateInProgress() const;
    bool UpdateInCooldown() const;
    bool IsLocationUpdated() const;
    bool DistanceTooSmall(const maps::Coordinates& location) const;
    bool IsAccuracyWorse(const maps::Coordinates& location) const;

    /// The session reset: a request that never answered no longer counts, and the next one is sent at once.
    void Reset();
    /// The request as it would be sent from there now, without the open building.
    Ptr<FUpdateRequest> BuildRequest(const maps::Coordinates& location) const;

    void OnCreate() override;

private:
    void OnReply(int generation, const Ptr<FUpdate>& update);
    void OnFailure(int generation);

    double _lastRequestTime = 0, _lastResponseTime = 0;
    maps::Coordinates _lastCoords;
    int _generation = 0; // of the requests since the last reset
};

} // namespace KorvelithGo
