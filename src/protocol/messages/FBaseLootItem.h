// A quantity of one kind of loot.
#pragma once

#include "protocol/gen/FBaseLootItemBase.h"

namespace engine {
class Image;
}

namespace KorvelithGo {

class FBaseLootItem : public Gen::FBaseLootItemBase {
public:
    /// Equal for items that show as one row.
    std::string GetLootGroup() const;

    /// Puts the picture of its kind into the image; an artifact's once it has been fetched, if the image still exists
    /// then, and a reward buff's never. Defined in shell/resources/LootPictures.cpp.
    void SetSprite(engine::Image& rawImage) const;
};

} // namespace KorvelithGo
