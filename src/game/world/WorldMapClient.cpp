/*
 * Keeps the map tiles around the player loaded and, when frames get slow, hides distant buildings.
 * A reload waits for the one before it, works out which tiles to load and which to keep, starts
 * the new ones a few a frame and then destroys the far ones; its progress count marks the map as
 * loaded and frees the next reload. Separately, a position update may measure the frame rate, move
 * the visibility distance by one level and start a pass over the buildings. Both jobs span frames,
 * so they check that a tile still exists before using it.
 */
#include "game/world/WorldMapClient.h"

#include "engine/core/GameObject.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "map/MapTile.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/GeoCoords.h"
#include "service/telemetry/Funnel.h"
#include "shell/GameContext.h"
#include "shell/boot/LoadingScreen.h"
#include "state/UserProfile.h"
#include "util/Log.h"

#include <fmt/format.h>

namespace KorvelithGo {

namespace {

constexpr int baseZoom = LocationManager::baseZoom;
constexpr int tilesStartedInTheFirstFrame = 1, tilesStartedAFrame = 5;
constexpr int buildingsAFrame = 1001;
constexpr double movedEnoughForAPass = 20; // metres

/// A host that stays active while it lives.
class ReloadHost final : public Component {};

} // namespace

void WorldMapClient::OnCreate() {
    // Reloads run on a separate object, because WorldContext switches this client's own object off
    // and a reload has to outlast that.
    _reloads = GameObject::Create("MapReloads");
    _reloads->Add<ReloadHost>();
    LocationManager& locations = *GameContext::i->locationManager;
    locations.onOriginSet.AddListener(Bind(this, &WorldMapClient::OnOriginSet));
    locations.onLocationChanged.AddListener(Bind(this, &WorldMapClient::OnLocationChanged));
    // Started after both listeners are in place, so the first position is not missed.
    locations.StartService();
}

void WorldMapClient::OnDestroy() {
    if (_reloads) _reloads->Destroy();
}

void WorldMapClient::StartReload(Routine reload) {
    if (_reloads) _reloads->Get<ReloadHost>().StartRoutine(std::move(reload));
}

int WorldMapClient::GetZoomLevel(const maps::Coordinates& location) const {
    return LocationManager::GetZoomLevel(location);
}

void WorldMapClient::OnLocationChanged(const maps::Coordinates& location) {
    OnLocationUpdated(location);
    if (handleOriginChange) MapView::OnLocationChanged(location);
}

void WorldMapClient::OnOriginSet(const maps::Coordinates& location) {
    if (handleOriginChange) MapView::OnOriginSet(location);
}

Routine WorldMapClient::ReloadMap(maps::Coordinates location, bool delayed, bool initialLoad, bool onOriginChange) {
    if (!dynamicLoad) co_return;
    if (!std::exchange(_loadEvenFired, true)) Funnel::Fire(FunnelEvent::F_09_LOAD_MAP);
    // A stamp above zero marks a load in progress, and OnProgress clears it at the last tile. The
    // timeout keeps one stuck download from blocking all later reloads.
    while (_downloadingStartedAt > 0 && Time::Real() - _downloadingStartedAt < ReloadMapDownloadTimeoutSec)
        co_await NextFrame();
    if (onOriginChange) {
        DestroyCurrentMap();
        co_await NextFrame(); // the destroyed tiles' meshes are freed at the end of this frame
    }
    const GeoCoords place(location.latitude, location.longitude);
    TileSet wanted, keep;
    try {
        wanted = ConvertToZoomedTileList(place.tilesInRangeMeters(distanceToLoadTiles, baseZoom));
        // An unload distance above the load distance keeps tiles at the edge from coming and
        // going: with 800 and 500 m, a tile at 600 m is not loaded, but stays if it was. It must
        // not be the smaller one, or tiles just created would be destroyed below.
        keep = ConvertToZoomedTileList(place.tilesInRangeMeters(distanceToUnloadTiles, baseZoom));
    } catch (const std::exception& error) {
        Log::e(fmt::format("The map was not reloaded: {}", error.what()));
        co_return;
    }
    // After an origin change an empty list still goes on: LoadTiles then reports 0 of 0, which
    // counts as complete.
    if (wanted.empty() && !onOriginChange) co_return;
    _downloadingStartedAt = Time::Real();
    co_await LoadTiles(std::move(wanted), delayed, Bind(this, [this, initialLoad](int counter, int total) {
                           OnProgress(initialLoad, counter, total);
                       }));
    DestroyFarTiles(keep);
}

void WorldMapClient::OnProgress(bool initialLoad, int counter, int total) {
    if (initialLoad) {
        if (GameContext::i) {
            if (LoadingScreen* loading = GameContext::i->LoadingScreen()) loading->UpdateLoadedTiles(counter, total);
            if (counter >= total && world) world->SetMapLoaded(true);
        }
    } else if (world) {
        // Later loads count as loaded from their first report, 0 of the total; the initial one
        // waits for every tile.
        world->SetMapLoaded(true);
    }
    if (counter >= total) _downloadingStartedAt = 0;
}

WorldMapClient::TileSet WorldMapClient::ConvertToZoomedTileList(const std::vector<maps::TileId>& baseZoomTiles) const {
    TileSet keys;
    for (const maps::TileId& tile : baseZoomTiles) {
        const maps::Coordinates centre = maps::Coordinates::CenterOf(tile);
        // Several base tiles can share one displayed tile: one zoom level coarser, four siblings
        // give the same key, and the set keeps it once.
        keys.insert(centre.TileAt(GetZoomLevel(centre)));
    }
    return keys;
}

Routine WorldMapClient::LoadTiles(TileSet tileList, bool, Progress onProgress) {
    std::vector<Ref<maps::MapTile>> added;
    for (const maps::TileId& id : tileList)
        if (!HasTile(id)) added.emplace_back(CreateTile(id));
    const int total = int(added.size());
    onProgress(0, total);
    // Shared, because tile callbacks can come after this routine has ended.
    auto counter = std::make_shared<int>(0);
    const std::string server = UserProfile::config ? UserProfile::config->mapServer : "";
    for (int index = 0; index < total; ++index) {
        if (added[size_t(index)]) onTileLoad.Invoke(*added[size_t(index)]);
        // A tile destroyed meanwhile still counts, or the load would never end.
        if (maps::MapTile* tile = added[size_t(index)].Get())
            LoadTile(*tile, server, [counter, total, onProgress] { onProgress(++*counter, total); });
        else
            onProgress(++*counter, total);
        // Waits after index 0, 5, 10 and so on: the first frame starts one tile, the following
        // frames up to five each.
        if (index % tilesStartedAFrame == tilesStartedInTheFirstFrame - 1) co_await NextFrame();
    }
}

void WorldMapClient::DestroyFarTiles(const TileSet& keep) {
    try {
        // Walks a copy, since erasing from `tiles` would invalidate the iterator of the loop.
        for (const auto& [id, tile] : decltype(tiles)(tiles)) {
            if (keep.contains(id)) continue;
            if (tile) tile->Object().Destroy();
            tiles.erase(id);
        }
    } catch (const std::exception& error) {
        Log::e(fmt::format("Far map tiles were not unloaded: {}", error.what()));
    }
}

void WorldMapClient::Clear() {
    for (const auto& [id, tile] : tiles)
        if (tile) tile->Object().Destroy();
    for (GameObject* child : Object().ChildList())
        child->Destroy();
    tiles.clear();
}

std::vector<maps::TileId> WorldMapClient::TilesBetween(const maps::Coordinates& leftDown,
                                                       const maps::Coordinates& rightUp, int zoom) {
    const maps::TileId a = leftDown.TileAt(zoom), b = rightUp.TileAt(zoom);
    const int side = 1 << zoom;
    int right = b.x;
    // A box across the 180th meridian has its right tile number below its left. At zoom 2, with 4
    // tiles a side, 3 to 0 becomes 3 to 4, and `% side` yields 3 and 0.
    if (right < a.x) right += side;
    std::vector<maps::TileId> found;
    for (int x = std::min(a.x, right); x <= std::max(a.x, right); ++x)
        for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            if (y >= 0 && y < side) found.push_back({x % side, y, zoom});
    return found;
}

void WorldMapClient::OnLocationUpdated(const maps::Coordinates& location) {
    if (_lastTime < 0) _lastTime = Time::Game();
    bool wanted = false;
    const FConfig* config = UserProfile::config.Get();
    const std::vector<float> none;
    const std::vector<float>& levels = config ? config->buildingsVisibilityDistanceLevels : none;
    const int target = Time::TargetFrameRate();
    // Without levels there is nothing to move between, so nothing to measure.
    const bool due = config && config->minFPS > 0 && !levels.empty() && (target > 11 || target == -1) &&
                     Time::FrameCount() > _lastFrameNum && Time::Game() - _lastTime > config->minFPSMeasureDurationSec;
    if (due) {
        const double fps = double(Time::FrameCount() - _lastFrameNum) / (Time::Game() - _lastTime);
        const int before = distanceLevel;
        // The list can be shorter than at the last measurement, so the old level is brought back
        // into range before it is used as an index.
        distanceLevel = std::clamp(distanceLevel, 0, int(levels.size()) - 1);
        // Between the minimum and twice the minimum nothing changes, so the level does not swing
        // back and forth: with a minimum of 20, 18 fps raises the level, 45 lowers it and 30
        // leaves it.
        if (fps < config->minFPS && distanceLevel + 1 < int(levels.size())) {
            ++distanceLevel;
            Log::i(fmt::format("Buildings visibility reduced to {}m due to low FPS ({})", levels[size_t(distanceLevel)],
                               fps));
        } else if (fps > 2.0 * config->minFPS && distanceLevel >= 1) {
            --distanceLevel;
            Log::i(fmt::format("Buildings visibility increased to {}m due to high FPS ({})",
                               levels[size_t(distanceLevel)], fps));
        }
        buildingsVisibilityRadius = levels[size_t(distanceLevel)];
        _lastFrameNum = Time::FrameCount();
        _lastTime = Time::Game();
        if (distanceLevel != before) {
            // Ends a pass still running for the old level and frees the flag at once, so that the
            // pass started below is not turned away.
            ++_hiderPass;
            buildingsHiderIsWorking = false;
            wanted = true;
        }
    }
    if (!_lastLocation || _lastLocation->DistanceTo(location) > movedEnoughForAPass) {
        wanted = true;
        _lastLocation = location;
    }
    // At level 0 a pass is needed only to bring back buildings hidden earlier.
    if (wanted && (hasHiddenBuildings || distanceLevel > 0))
        StartRoutine(FpsDependentBuildingHider(location, buildingsVisibilityRadius));
}

Routine WorldMapClient::FpsDependentBuildingHider(maps::Coordinates location, float visibilityRadius) {
    if (buildingsHiderIsWorking) co_return;
    buildingsHiderIsWorking = true;
    const int pass = _hiderPass;
    const Vec3 player = location.convertCoordinateToVector();
    bool anyHidden = false;
    int counted = 0;
    // Tiles may be added or destroyed during the waits, so the pass walks its own list of
    // references.
    std::vector<Ref<maps::MapTile>> snapshot;
    for (const auto& [id, tile] : tiles)
        snapshot.push_back(tile);
    for (const Ref<maps::MapTile>& tile : snapshot) {
        for (int building = 0; tile && building < tile->BuildingCount(); ++building) {
            const bool visible = glm::distance(player, tile->BuildingPosition(building)) <= visibilityRadius;
            if (tile->IsBuildingVisible(building) != visible) tile->SetBuildingVisible(building, visible);
            anyHidden = anyHidden || !visible;
            if (++counted % buildingsAFrame == 0) {
                co_await NextFrame();
                // The working flag belongs to the newer pass by now and is left alone.
                if (pass != _hiderPass) co_return; // abandoned for a newer level
            }
        }
    }
    buildingsHiderIsWorking = false;
    hasHiddenBuildings = anyHidden;
}

} // namespace KorvelithGo
