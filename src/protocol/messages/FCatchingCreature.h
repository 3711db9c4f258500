// A wild creature while it is being caught.
#pragma once

#include "protocol/gen/FCatchingCreatureBase.h"

namespace KorvelithGo {

class FCatchingCreature final : public Gen::FCatchingCreatureBase {
public:
    void SetNotFed();
};

} // namespace KorvelithGo
