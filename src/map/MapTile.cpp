#include "map/MapTile.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace maps {

using namespace engine;

namespace {

MeshPtr MeshOf(MapMesh& data) {
    return data.indices.empty() ? nullptr : Mesh::Create(std::move(data));
}

} // namespace

MeshRenderer* MapTile::AddPart(std::string name, const MeshPtr& mesh, const MaterialPtr& material) {
    return mesh ? &Object().AddChild(std::move(name)).Add<MeshRenderer>(mesh, material) : nullptr;
}

void MapTile::Show(TileMesh mesh) {
    AddPart("landuse", MeshOf(mesh.areas), _style.grass);
    AddPart("water", MeshOf(mesh.water), _style.water);
    const MeshPtr lines = MeshOf(mesh.lines);
    AddPart("road edges", lines, _style.roadsOutline);
    AddPart("roads", lines, _style.roads);
    for (size_t i = 0; i < TileMesh::chunkCount; ++i) {
        _chunks[i].solids.renderer = AddPart("buildings", MeshOf(mesh.chunks[i].solids), _style.roof);
        _chunks[i].shadows.renderer = AddPart("shadows", MeshOf(mesh.chunks[i].shadows), _style.shadows);
    }
    _buildings = std::move(mesh.buildings);
    _visible.assign(_buildings.size(), true);
}

Vec3 MapTile::BuildingPosition(int building) const {
    return Pose().PointToWorld(_buildings.at(size_t(building)).position);
}

void MapTile::SetBuildingVisible(int building, bool visible) {
    if (IsBuildingVisible(building) == visible) return;
    _visible[size_t(building)] = visible;
    _chunks[_buildings[size_t(building)].chunk].changed = true;
}

void MapTile::OnLateFrame() {
    for (size_t i = 0; i < _chunks.size(); ++i) {
        if (!std::exchange(_chunks[i].changed, false)) continue;
        LeaveOutHidden(_chunks[i].solids, i, &BuildingShape::solid);
        LeaveOutHidden(_chunks[i].shadows, i, &BuildingShape::shadow);
    }
}

void MapTile::LeaveOutHidden(Part& part, size_t chunk, IndexRange BuildingShape::* range) const {
    if (!part.renderer) return;
    Mesh& mesh = *part.renderer->GetMesh();
    if (part.allIndices.empty()) part.allIndices = mesh.Data().indices;

    MeshData data = mesh.Data();
    data.indices.clear();
    auto next = part.allIndices.begin();
    for (size_t i = 0; i < _buildings.size(); ++i) {
        if (_visible[i] || _buildings[i].chunk != chunk) continue;
        const IndexRange hidden = _buildings[i].*range;
        data.indices.insert(data.indices.end(), next, part.allIndices.begin() + hidden.first);
        next = part.allIndices.begin() + hidden.first + hidden.count;
    }
    data.indices.insert(data.indices.end(), next, part.allIndices.end());
    part.renderer->SetEnabled(!data.indices.empty());
    mesh.SetData(std::move(data));
}

} // namespace maps
