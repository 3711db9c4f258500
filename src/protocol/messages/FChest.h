// A chest on the map.
#pragma once

#include "protocol/gen/FChestBase.h"

namespace KorvelithGo {

class FChest final : public Gen::FChestBase {
public:
    bool skip = false; ///< marks one that the map already shows; not on the wire
};

} // namespace KorvelithGo
