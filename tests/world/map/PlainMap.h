// A map that chooses no tiles by itself, and notes the reloads it is asked for.
#pragma once

#include "map/MapView.h"

#include <vector>

namespace maps {

class PlainMap : public MapView {
public:
    struct Reload {
        double latitude;
        bool rebuilds;
        bool operator==(const Reload&) const = default;
    };

    int GetZoomLevel(const Coordinates&) const override { return 16; }
    void DestroyCurrentMap() override {}
    engine::Routine ReloadMap(Coordinates location, bool, bool initialLoad, bool onOriginChange) override {
        reloads.push_back({location.latitude, initialLoad && onOriginChange});
        co_return;
    }

    std::vector<Reload> reloads;

protected:
    void StartReload(engine::Routine reload) override { StartRoutine(std::move(reload)); }
};

} // namespace maps
