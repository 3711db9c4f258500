/*
 * Carries each tile through cache read, download and meshing, without holding up the main thread
 * unless lock step is on. A job begins with a cache read on a worker; a miss leads to a download,
 * whose bytes go to a worker again to be decoded, meshed and stored. Update moves the jobs on,
 * drops those that have ended and then runs their callbacks. Workers get copies of what they need,
 * so the tile, the stage and the job list are left to Update.
 */
#include "map/load/TileLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/net/Http.h"
#include "map/MapTile.h"
#include "map/TileCache.h"

#include <fmt/format.h>

namespace maps {

using namespace engine;

namespace {

constexpr int workerCount = 2;
constexpr double retryDelay = 1; // seconds

std::optional<TileMesh> Build(std::string_view bytes, TileId id, const LayerSet& layers) {
    const auto contents = DecodeTile(bytes);
    return contents ? std::optional(MeshTile(*contents, id, layers)) : std::nullopt;
}

// Time-outs are known only by the wording of the error, and the match minds upper and lower case.
// Other failures, such as a 404, end the job at once.
bool IsWorthAnotherTry(const HttpReply& reply) {
    const auto says = [error = reply.error.value_or("")](const char* text) { return error.find(text) != error.npos; };
    return reply.status == 429 || says("timed out") || says("timeout");
}

} // namespace

/// The way of one tile's data.
class TileLoader::Job {
public:
    Job(Workers& workers, MapTile& tile, HttpRequest request, LayerSet layers, Action whenLoaded)
        : onLoaded(std::move(whenLoaded)), _workers(workers), _tile(tile), _id(tile.Id()), _request(std::move(request)),
          _layers(std::move(layers)) {
        // The lambda owns its copies and never refers to the job, which may be gone before the
        // worker is through.
        _work = _workers.Run([cache = _cache, id = _id, wanted = _layers] {
            const auto bytes = cache.Read(id);
            return bytes ? Build(*bytes, id, wanted) : std::nullopt;
        });
    }

    /// Goes as far as it can; true once it has ended, well or not.
    bool Advance(bool waitForWorker) {
        // The tile can vanish while its data is on the way. The job then counts as ended, so its
        // callback still runs.
        if (!_tile) {
            _download.Cancel();
            return true;
        }
        switch (_stage) {
        case Stage::ReadingCache:
        // Without waitForWorker the future is only looked at, since get() in TakeWork would block
        // the frame until the result is there.
        case Stage::Building: return (waitForWorker || IsWorkDone()) && TakeWork();
        case Stage::Downloading: return _download.IsDone() && TakeReply(_download.Result());
        case Stage::Resting:
            if (Time::Real() >= _retryAt) Download();
            return false;
        }
        return true;
    }

    const Action onLoaded;

private:
    enum class Stage { ReadingCache, Downloading, Resting, Building };

    bool IsWorkDone() const { return _work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    bool TakeWork() {
        // get() empties the future, so a result can be taken once: each way on from here ends the
        // job or changes the stage. An exception held by the future comes out here too, and Update
        // then ends the job.
        if (auto mesh = _work.get()) {
            _tile->Show(std::move(*mesh));
        } else if (_stage == Stage::ReadingCache) { // absent or damaged
            Download();
            return false;
        } else {
            Warn("it is no vector tile");
        }
        return true;
    }

    void Download() {
        _stage = Stage::Downloading;
        _download = Http::Send(_request);
    }

    bool TakeReply(const HttpReply& reply) {
        if (!reply.IsSuccess()) {
            Warn(reply.error.value_or(fmt::format("HTTP status {}", reply.status)));
            _stage = Stage::Resting;
            // After a time-out at second 10, the next request goes out in the first Update from
            // second 11 on.
            _retryAt = Time::Real() + retryDelay;
            return !IsWorthAnotherTry(reply);
        }
        _stage = Stage::Building;
        _work = _workers.Run(
            [cache = _cache, id = _id, wanted = _layers, bytes = std::string(reply.body.begin(), reply.body.end())] {
                auto mesh = Build(bytes, id, wanted);
                // Stored only once it has proved to decode, so that a damaged reply is not read
                // back from the disk later.
                if (mesh) cache.Store(id, bytes);
                return mesh;
            });
        return false;
    }

    /// Without the address, which may hold the access key.
    void Warn(std::string_view reason) const {
        Logger::Warning(fmt::format("Map tile {} was not loaded: {}", _id.Path(), reason));
    }

    Workers& _workers;
    Ref<MapTile> _tile;
    TileId _id;
    HttpRequest _request;
    LayerSet _layers;
    TileCache _cache;
    // Tells which of the fields below is in use: _work while reading or building, _download while
    // downloading, _retryAt while resting.
    Stage _stage = Stage::ReadingCache;
    std::future<std::optional<TileMesh>> _work;
    HttpCall _download;
    double _retryAt = 0;
};

TileLoader& TileLoader::Get() {
    return Scene::Current().Service<TileLoader>();
}

TileLoader::TileLoader() : _workers(std::make_unique<Workers>(workerCount)) {
    Scene::Current().Join(Phase::Replies, Bind(this, &TileLoader::Update));
}

// Defined here, where Job and Workers are complete types, as destroying the list and the
// unique_ptr requires.
TileLoader::~TileLoader() = default;

void TileLoader::Load(MapTile& tile, HttpRequest request, LayerSet layers, Action onLoaded) {
    _jobs.emplace_back(*_workers, tile, std::move(request), std::move(layers), std::move(onLoaded));
}

int TileLoader::Outstanding() const {
    return int(_jobs.size());
}

void TileLoader::Update() {
    // Callbacks wait until the walk is over, since one that calls Load adds to the list being
    // walked. They also find the ended jobs already gone from Outstanding().
    std::vector<Action> reports;
    _jobs.remove_if([&](Job& job) {
        bool ended = true; // also when it throws
        Guarded([&] { ended = job.Advance(_lockStep); });
        if (ended) reports.push_back(job.onLoaded);
        return ended;
    });
    for (const Action& report : reports)
        Guarded(report);
}

} // namespace maps
