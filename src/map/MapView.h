// The map in the scene: holds the tiles, and turns news of the player's position into reloads.
// Which tiles a reload wants is up to the class that derives from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/HttpRequest.h"
#include "map/Coordinates.h"
#include "map/MapTile.h"
#include "map/look/MapStyle.h"

#include <map>
#include <optional>
#include <string>

namespace maps {

/// Its object stays unturned and unscaled at the world's origin, and has no children but the tiles.
class MapView : public engine::Component {
public:
    virtual int GetZoomLevel(const Coordinates& location) const = 0;
    virtual engine::Routine ReloadMap(Coordinates location, bool delayed, bool initialLoad, bool onOriginChange) = 0;
    virtual void DestroyCurrentMap() = 0;
    /// Reloads around the new place; while the map is hidden, once it shows again. Does nothing before the first
    /// origin.
    virtual void OnLocationChanged(const Coordinates& location);
    /// Rebuilds the map from nothing; while it is hidden, once it shows again.
    virtual void OnOriginSet(const Coordinates& location);

    bool HasTile(TileId id) const;
    /// An empty tile at its place in the world, entered in `tiles`.
    MapTile& CreateTile(TileId id);
    /// Fills the tile from the disk cache or from `serverUrl`. `onLoaded` is called exactly once, in a later frame:
    /// also when the tile stays empty, or is destroyed meanwhile.
    void LoadTile(MapTile& tile, const std::string& serverUrl, engine::Action onLoaded);

    void OnEnable() override;
    void OnLateFrame() override;

    /// The materials that the tiles draw with; copy another style's into them to change the look.
    const MapStyle style = MapStyle::Day();
    /// Houses and trees around this object duck, so that they never hide it.
    engine::Ref<engine::GameObject> figure;

    float distanceToLoadTiles = 600, distanceToUnloadTiles = 900; ///< metres
    bool dynamicLoad = true;
    LayerSet layers = AllLayers();
    std::string accessKey; ///< for a tile server that wants one
    std::map<TileId, engine::Ref<MapTile>> tiles;
    /// For the deriving class to raise before it loads a tile.
    engine::Event<MapTile&> onTileLoad;

protected:
    /// On a host that stays active: a reload must go on while the map is hidden.
    virtual void StartReload(engine::Routine reload) = 0;
    /// For tile downloads; empty for the system's own check.
    virtual engine::CertificateValidator Validator() const { return nullptr; }

private:
    void ReloadIfDue();

    std::optional<Coordinates> _reloadAround;
    bool _rebuildDue = false;
    bool _hasOrigin = false;
};

} // namespace maps
