// One entry of the bag. Two are equal when all their fields are.
#pragma once

#include "protocol/gen/FBagItemBase.h"

namespace KorvelithGo {

class FBagItem final : public Gen::FBagItemBase {
public:
    FBagItem() = default;
    FBagItem(ItemType item, int quantity, bool isRemovable, bool isStack);

    std::string ToString() const override;
};

} // namespace KorvelithGo
