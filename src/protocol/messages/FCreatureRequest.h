// Opens a wild creature for catching.
#pragma once

#include "protocol/gen/FCreatureRequestBase.h"

namespace KorvelithGo {

class FWildCreature;

class FCreatureRequest final : public Gen::FCreatureRequestBase {
public:
    static Ptr<FCreatureRequest> of(const FWildCreature& creature, bool veryFirst);
};

} // namespace KorvelithGo
