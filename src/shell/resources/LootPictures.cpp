// The pictures of the kinds of loot.

#include "engine/ui/Image.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FLootItemArtifact.h"
#include "protocol/messages/FLootItemBuff.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDistance.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemInstantUseItem.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRecipe.h"
#include "protocol/messages/FLootItemWizardBattle.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/TextureResources.h"

namespace KorvelithGo {
namespace {

/// Null for a kind that has a picture of its own.
TexturePtr PictureOf(const FBaseLootItem& item) {
    if (const auto* it = dynamic_cast<const FLootItemBuff*>(&item)) return Sprites::GetBuff(it->buff->type);
    if (const auto* it = dynamic_cast<const FLootItemCandy*>(&item)) return Sprites::GetCandyByName(it->candyType);
    if (dynamic_cast<const FLootItemCoins*>(&item)) return Sprites::GetCommonTexture("coin_78x78");
    if (dynamic_cast<const FLootItemDistance*>(&item)) return Sprites::GetCommonTexture("_default");
    if (dynamic_cast<const FLootItemDust*>(&item)) return Sprites::GetCommonTexture("dust");
    if (dynamic_cast<const FLootItemExp*>(&item)) return Sprites::GetCommonTexture("exp");
    if (const auto* it = dynamic_cast<const FLootItemInstantUseItem*>(&item))
        return Sprites::GetInstantUseItem(it->item);
    if (const auto* it = dynamic_cast<const FLootItemItem*>(&item)) return Sprites::GetItemByName(it->item);
    if (const auto* it = dynamic_cast<const FLootItemRecipe*>(&item))
        return Sprites::GetRecipeByName(EnumName(it->recipe));
    if (dynamic_cast<const FLootItemWizardBattle*>(&item)) return Prefabs::sprites.wizardBattleIcon.Get();
    return nullptr;
}

} // namespace

void FBaseLootItem::SetSprite(Image& rawImage) const {
    if (const auto* artifact = dynamic_cast<const FLootItemArtifact*>(this)) {
        // The picture may come after the row that shows it has gone.
        return Prefabs::textures().LoadArtifactByName(
            artifact->artifact, Bind(&rawImage, [&rawImage](TexturePtr picture) { rawImage.SetTexture(picture); }));
    }
    if (TexturePtr picture = PictureOf(*this)) rawImage.SetTexture(std::move(picture));
}

} // namespace KorvelithGo
