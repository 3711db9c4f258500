// A creature on the map or on the radar.
#pragma once

#include "protocol/gen/FWildCreatureBase.h"

namespace KorvelithGo {

class FWildCreature final : public Gen::FWildCreatureBase {
public:
    std::string ToString() const override;

    bool skip = false; ///< marks one that the map already shows; not on the wire
};

} // namespace KorvelithGo
