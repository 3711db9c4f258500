// Decides which map tiles exist: a ring around each new position, sized by the latitude; far tiles go; an origin move
// rebuilds the map. It reports the first load to the loading screen, and hides far buildings when frames are slow.
#pragma once

#include "map/MapView.h"
#include "map/TileId.h"
#include "util/Prelude.h"

#include <set>
#include <vector>

namespace KorvelithGo {

class WorldMapClient final : public maps::MapView {
public:
    using TileSet = std::set<maps::TileId>;
    using Progress = Callback<void(int counter, int total)>;

    static constexpr float ReloadMapDownloadTimeoutSec = 20;

    int GetZoomLevel(const maps::Coordinates& location) const override;
    Routine ReloadMap(maps::Coordinates location, bool delayed, bool initialLoad, bool onOriginChange) override;
    void DestroyCurrentMap() override { Clear(); }
    void OnLocationChanged(const maps::Coordinates& location) override;
    void OnOriginSet(const maps::Coordinates& location) override;

    void Clear();
    void DestroyFarTiles(const TileSet& keep);
    TileSet ConvertToZoomedTileList(const std::vector<maps::TileId>& baseZoomTileList) const;
    Routine LoadTiles(TileSet tileList, bool delayed, Progress onProgress);
    /// Across the 180th meridian too.
    static std::vector<maps::TileId> TilesBetween(const maps::Coordinates& leftDown, const maps::Coordinates& rightUp,
                                                  int zoom);
    /// Hides or shows far buildings by the frame rate; on every move, before the reload.
    void OnLocationUpdated(const maps::Coordinates& location);
    Routine FpsDependentBuildingHider(maps::Coordinates location, float visibilityRadius);

    bool handleOriginChange = true;
    bool buildingsHiderIsWorking = false;
    float buildingsVisibilityRadius = 0;
    bool hasHiddenBuildings = false;
    int distanceLevel = 0;
    /// The world screen whose loading this map reports.
    Ref<class WorldContext> world;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void StartReload(Routine reload) override;

private:
    void OnProgress(bool initialLoad, int counter, int total);

    double _downloadingStartedAt = 0;
    std::optional<maps::Coordinates> _lastLocation;
    int64_t _lastFrameNum = 0;
    double _lastTime = -1;
    bool _loadEvenFired = false;
    int _hiderPass = 0; // a pass of another number has been abandoned
    /// Reloads run here, at the top of the scene, so that they go on while the map is hidden and end with it.
    Ref<GameObject> _reloads;
};

} // namespace KorvelithGo
