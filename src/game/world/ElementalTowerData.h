// A building whose tap does nothing: the elemental towers, which stand on the map for their look.
#pragma once

#include "game/world/BuildingData.h"

namespace KorvelithGo {

class ElementalTowerData final : public BuildingData {
protected:
    void UpdateState(const Ptr<FBuilding>&) override {}
};

} // namespace KorvelithGo
