// An arena or a library, opened.
#pragma once

#include "protocol/gen/FArenaDetailsBase.h"
#include "protocol/messages/FBuildingRequest.h"

namespace KorvelithGo {

// Derives from the opened building's own fields whether remote control charges remain, and
// declares a maker of building requests.
class FArenaDetails final : public Gen::FArenaDetailsBase {
public:
    bool HasRemoteBuildingControlCharges() const {
        // With a maximum of 3, 2 used still allows one more and 3 used allows none.
        return remoteBuildingControlChargesUsed < remoteBuildingControlChargesMaxCount;
    }

    Ptr<FBuildingRequest> CreateBuildingRequest() const;
};

} // namespace KorvelithGo
