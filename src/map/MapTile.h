// One tile of the map in the scene. Destroying its object frees its meshes and ends its download.
#pragma once

#include "engine/core/Component.h"
#include "map/Coordinates.h"
#include "map/look/MapStyle.h"
#include "map/mesh/TileMesh.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace maps {

class MapTile final : public engine::Component {
public:
    MapTile(TileId id, MapStyle style) : _id(id), _style(std::move(style)) {}

    TileId Id() const { return _id; }
    Coordinates Center() const { return Coordinates::CenterOf(_id); }
    double DiagonalLength() const { return _id.DiagonalLength(); }

    /// Once, with the tile's data.
    void Show(TileMesh mesh);

    // Buildings share a few meshes, so they are known by number and are no objects of their own.
    int BuildingCount() const { return int(_buildings.size()); }
    /// A corner of it, in the world.
    engine::Vec3 BuildingPosition(int building) const;
    bool IsBuildingVisible(int building) const { return _visible.at(size_t(building)); }
    /// Cheap: the meshes are redone once, before the next frame is drawn.
    void SetBuildingVisible(int building, bool visible);

    void OnLateFrame() override;

private:
    /// A mesh from which buildings can be left out.
    struct Part {
        engine::Ref<engine::MeshRenderer> renderer;
        std::vector<uint32_t> allIndices; ///< kept from the first time that one is
    };
    struct Chunk {
        Part solids, shadows;
        bool changed = false;
    };

    engine::MeshRenderer* AddPart(std::string name, const engine::MeshPtr& mesh, const engine::MaterialPtr& material);
    void LeaveOutHidden(Part& part, size_t chunk, IndexRange BuildingShape::* range) const;

    TileId _id;
    MapStyle _style;
    std::array<Chunk, TileMesh::chunkCount> _chunks;
    std::vector<BuildingShape> _buildings;
    std::vector<bool> _visible;
};

} // namespace maps
