// A developer's line about the position feed: where the player is, how precisely, in which state, and how fresh.
#pragma once

#include "map/Coordinates.h"
#include "util/Prelude.h"

#include <optional>

namespace engine {
class Text;
}

namespace KorvelithGo {

class GpsDataUpdater final : public Component {
public:
    Ref<engine::Text> infoText;

    void OnFrame() override;

private:
    std::optional<maps::Coordinates> lastLocation;
    double lastLocationUpdateTime = 0, lastInterval = 0;
};

} // namespace KorvelithGo
