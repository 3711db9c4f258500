// The trader's building on the map: a tap asks the server for its offer, which opens the trader's panel.
#pragma once

#include "game/world/BuildingData.h"

namespace KorvelithGo {

class DungeonShopData final : public BuildingData {
public:
    void OnPointerClick(const PointerEvent& eventData) override;

protected:
    void UpdateState(const Ptr<FBuilding>&) override {}
};

} // namespace KorvelithGo
