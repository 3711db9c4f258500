/*
 * Paints one bag slot from an item and decides, from the item's type alone, how large its picture
 * is and whether the bag can use it. Greying is a step apart from SetData, so that a list acting
 * as a chooser can leave it out.
 */
#include "game/collection/bag/BagItemSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBagItem.h"
#include "shell/resources/Sprites.h"
#include "state/LocalizedTitles.h"

namespace KorvelithGo {

float BagItemSlot::IconSide(ItemType type) {
    if (ItemTypeEx::IsHeal(type)) return 300;
    if (ItemTypeEx::IsResurrection(type)) return 260;
    return 240;
}

bool BagItemSlot::IsUsableFromBag(ItemType type) {
    using enum ItemType;
    return type == INCENSE || ItemTypeEx::IsHeal(type) || ItemTypeEx::IsResurrection(type) || type == SUPER_VISION ||
           type == SHOVEL || type == EXPERIENCE_BOOSTER;
}

// `quantity` is what this slot shows, which for an unstacked item is 1 whatever bagItem->count
// says.
void BagItemSlot::SetData(const Ptr<FBagItem>& bagItem, int quantity) {
    // A slot whose title was not wired is left as it is, with no item set.
    if (!title) return;
    item = bagItem;
    const ItemType type = bagItem->type;
    title->SetText(LocalizedTitles::Item(type));
    description->SetText(LocalizedTitles::ItemDescription(type));
    icon->SetTexture(Sprites::GetItemByName(type));
    countBg->SetActive(true);
    count->SetText(std::to_string(quantity));
    icon->SetEnabled(true);
    // Runes keep the size of their view.
    if (!ItemTypeEx::IsRune(type)) iconTransform->SetSize(Vec2(IconSide(type)));
    // Free foods are made with removable false, so they show no discard button.
    deleteButton->SetActive(bagItem->removable);
    cooldownBg->SetActive(false);
    SetActive(true);
}

void BagItemSlot::UpdateDisabledState(ItemType type) {
    const bool disabled = !IsUsableFromBag(type);
    for (const Ref<GameObject>& cover : disabledCovers)
        cover->SetActive(disabled);
}

} // namespace KorvelithGo
