// Brings tiles their data: from the disk cache or the tile server, by way of worker threads that decode and mesh it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/net/HttpRequest.h"
#include "map/mesh/TileMesh.h"

#include <list>
#include <memory>

namespace engine {
class Workers;
}

namespace maps {

class MapTile;

class TileLoader final : public engine::Tracked {
public:
    /// The scene's one.
    static TileLoader& Get();
    TileLoader();
    ~TileLoader() override;

    void Load(MapTile& tile, engine::HttpRequest request, LayerSet layers, engine::Action onLoaded);

    /// The tiles that have not reported yet, whether they wait for a worker, a reply or another try.
    int Outstanding() const;
    /// Makes runs repeatable: each frame then waits for the workers, so their results arrive in the order asked.
    void SetLockStep(bool lockStep) { _lockStep = lockStep; }

private:
    class Job;

    void Update();

    std::unique_ptr<engine::Workers> _workers;
    std::list<Job> _jobs;
    bool _lockStep = false;
};

} // namespace maps
