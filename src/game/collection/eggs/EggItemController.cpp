/*
 * Turns an egg, or the state of a roost slot, into the visible parts of one tile. FillItem draws
 * an egg, makeEmptyRoostIncubator and MakeBroken draw slots without a usable incubator, and all
 * three switch the same objects on and off. The static helpers hold the picture and overlay logic,
 * and setIncubatorVisibility also serves the egg details dialog.
 */
#include "game/collection/eggs/EggItemController.h"

#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "shell/resources/Sprites.h"

namespace KorvelithGo {

void EggItemController::ShowOverlays(const IncubatorOverlays& shown, GameObject& dragon, GameObject& common,
                                     GameObject& ten, GameObject& twenty, GameObject& fifty) {
    // Each of the five is set on every call, so an overlay from the tile's previous state can't
    // stay lit.
    common.SetActive(shown.common);
    ten.SetActive(shown.ten);
    twenty.SetActive(shown.twenty);
    fifty.SetActive(shown.fifty);
    dragon.SetActive(shown.dragon);
}

void EggItemController::setIncubatorVisibility(GameObject& dragon, GameObject& common, GameObject& ten,
                                               GameObject& twenty, GameObject& fifty, bool isHatching,
                                               bool hasIncubator, bool isEggForRoost,
                                               std::optional<ItemType> incubatorType) {
    ShowOverlays(EggOverlays(isHatching, hasIncubator, isEggForRoost, incubatorType), dragon, common, ten, twenty,
                 fifty);
}

void EggItemController::ShowEggPicture(std::span<const Ref<Image>> pictures, Image& other, ItemType type) {
    const int shown = EggPicture(type);
    // The type's picture number is one more than its index: 2 enables index 1 alone, and 0
    // disables them all so that `other` takes over.
    for (int index = 0; index < int(pictures.size()); ++index)
        pictures[size_t(index)]->SetEnabled(index + 1 == shown);
    other.SetEnabled(shown == 0);
    if (shown == 0) other.SetTexture(Sprites::GetItemByName(type));
}

void EggItemController::FillItem(const FEgg& egg, bool fillingForRoost) {
    hathingProgress->SetActive(true);
    // makeEmptyRoostIncubator disables this text and the filler below, so both have to be enabled
    // again when the tile gets an egg.
    progressValue->SetEnabled(true);
    ShowEggPicture(eggImages, *otherEggImage, egg.eggType);
    progressFiller->SetEnabled(true);
    progressFiller->SetFillAmount(EggFill(egg));
    hathingProgress->SetActive(egg.isHatching);

    const bool hasIncubator = egg.incubatorId.has_value();
    backgroundImg->SetEnabled(egg.isHatching && hasIncubator);
    setIncubatorVisibility(*overlayDragon, *overlayCommon, *overlay10, *overlay20, *overlay50, egg.isHatching,
                           hasIncubator, egg.isEggForRoost, egg.incubatorType);
    // These two win over the table, so a hatching egg in a 10 km incubator shows both the common and the 10 overlay.
    overlayDragon->SetActive(egg.isHatching && egg.isEggForRoost && hasIncubator);
    overlayCommon->SetActive(egg.isHatching && !egg.isEggForRoost);
    // Undoes an earlier MakeBroken on the same tile.
    overlayBroken->SetActive(false);

    // Distances below 0.1 count as none: a total of 0.05 leaves the text blank, while 2 shows the
    // progress.
    progressValue->SetText(egg.eggType == ItemType::EGG_KM_0 || egg.totalDistance < 0.1f ? "" : egg.GetProgressTxt());
    // While filling for a roost the label stays off and the offer isn't even looked up.
    freeLabel->SetActive(!fillingForRoost && IncubatorVideoOffer(egg) != nullptr);
}

void EggItemController::makeEmptyRoostIncubator() {
    hathingProgress->SetActive(false);
    progressValue->SetEnabled(false);
    for (const Ref<Image>& picture : eggImages)
        picture->SetEnabled(false);
    otherEggImage->SetEnabled(false);
    progressFiller->SetEnabled(false);
    backgroundImg->SetEnabled(true);
    // An empty slot is described to the table as a roost egg that isn't hatching and has no
    // incubator.
    setIncubatorVisibility(*overlayDragon, *overlayCommon, *overlay10, *overlay20, *overlay50, false, false, true,
                           std::nullopt);
    overlayBroken->SetActive(false);
    freeLabel->SetActive(false);
}

void EggItemController::MakeBroken() {
    // Changes the background and the overlays only; the pictures, the progress and the free label
    // stay as the previous call left them.
    backgroundImg->SetEnabled(false);
    ShowOverlays({}, *overlayDragon, *overlayCommon, *overlay10, *overlay20, *overlay50);
    overlayBroken->SetActive(true);
}

} // namespace KorvelithGo
