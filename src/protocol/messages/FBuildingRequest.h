// Names a building in a call.
#pragma once

#include "protocol/gen/FBuildingRequestBase.h"

namespace KorvelithGo {

class FBuildingRequest final : public Gen::FBuildingRequestBase {
public:
    FBuildingRequest() = default;
    FBuildingRequest(std::string buildingId, Ptr<GeoCoords> position, std::optional<std::string> dungeon);
};

} // namespace KorvelithGo
