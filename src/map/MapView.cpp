#include "map/MapView.h"

#include "engine/core/GameObject.h"
#include "map/load/TileLoader.h"

#include <fmt/format.h>

#include <utility>

namespace maps {

using namespace engine;

namespace {
constexpr double downloadTimeout = 30; // seconds
constexpr size_t largestTile = size_t{8} << 20;
} // namespace

void MapView::OnOriginSet(const Coordinates& location) {
    _hasOrigin = _rebuildDue = true;
    _reloadAround = location;
    ReloadIfDue();
}

void MapView::OnLocationChanged(const Coordinates& location) {
    if (!_hasOrigin) return;
    _reloadAround = location;
    ReloadIfDue();
}

void MapView::OnEnable() {
    ReloadIfDue();
}

void MapView::ReloadIfDue() {
    if (!_reloadAround || !IsActive()) return;
    const Coordinates location = *std::exchange(_reloadAround, std::nullopt);
    const bool rebuild = std::exchange(_rebuildDue, false);
    StartReload(ReloadMap(location, false, rebuild, rebuild));
}

void MapView::OnLateFrame() {
    style.MakeWayAt(figure ? std::optional(figure->Pose().Position()) : std::nullopt);
}

bool MapView::HasTile(TileId id) const {
    const auto found = tiles.find(id);
    return found != tiles.end() && found->second;
}

MapTile& MapView::CreateTile(TileId id) {
    GameObject& object = Object().AddChild(fmt::format("Tile {}/{}/{}", id.zoom, id.x, id.y));
    MapTile& tile = object.Add<MapTile>(id, style);
    object.Pose().SetLocalPosition(tile.Center().convertCoordinateToVector());
    object.Pose().SetLocalScale(float(Coordinates::WorldSizeOf(id) / id.SideLength()));
    tiles[id] = tile;
    return tile;
}

void MapView::LoadTile(MapTile& tile, const std::string& serverUrl, Action onLoaded) {
    HttpRequest request{.url = serverUrl + tile.Id().Path() + (accessKey.empty() ? "" : "?api_key=" + accessKey),
                        .timeout = downloadTimeout,
                        .maxBodySize = largestTile,
                        .validator = Validator()};
    TileLoader::Get().Load(tile, std::move(request), layers, std::move(onLoaded));
}

} // namespace maps
