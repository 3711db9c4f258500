// One slot of the bag: an item's picture, name, description and count.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class BagItemSlot final : public Component {
public:
    Ref<Image> icon;
    Ref<RectTransform> iconTransform;
    Ref<Text> title, description, count;
    Ref<GameObject> countBg, deleteButton, cooldownBg, freeLabel;
    Ref<Button> button, deleteControl;
    std::vector<Ref<GameObject>> disabledCovers;
    Ptr<FBagItem> item;

    void SetData(const Ptr<FBagItem>& bagItem, int quantity);
    /// Greys the slot unless the item can be used from the bag.
    void UpdateDisabledState(ItemType type);

    /// Side in canvas units of an item's picture.
    static float IconSide(ItemType type);
    static bool IsUsableFromBag(ItemType type);
};

} // namespace KorvelithGo
