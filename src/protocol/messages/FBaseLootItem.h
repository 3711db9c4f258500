// A quantity of one kind of loot.
#pragma once

#include "protocol/gen/FBaseLootItemBase.h"

namespace KorvelithGo {

class FBaseLootItem : public Gen::FBaseLootItemBase {
public:
    /// Equal for items that show as one row.
    std::string GetLootGroup() const;
};

} // namespace KorvelithGo
