// The egg tile of every egg list: the egg's picture, its incubator's overlay and how far it has come.
#pragma once

#include "game/collection/eggs/EggRules.h"

#include "engine/Forward.h"

#include <array>

namespace KorvelithGo {

class EggItemController final : public Component {
public:
    Ref<Text> progressValue;
    Ref<GameObject> hathingProgress;
    Ref<Box> progressFiller;
    std::array<Ref<Image>, 4> eggImages; ///< pictures 1 to 4
    /// Any other egg, such as a roost's, in its own picture.
    Ref<Image> otherEggImage;
    Ref<GameObject> overlayDragon, overlayCommon, overlay10, overlay20, overlay50, overlayBroken;
    Ref<Image> backgroundImg;
    Ref<GameObject> freeLabel;
    Ref<Button> button;

    void FillItem(const FEgg& egg, bool fillingForRoost);
    /// An empty slot of a roost.
    void makeEmptyRoostIncubator();
    /// A slot of a roost whose incubator is used up.
    void MakeBroken();

    /// The five overlays by the table of EggOverlays.
    static void setIncubatorVisibility(GameObject& dragon, GameObject& common, GameObject& ten, GameObject& twenty,
                                       GameObject& fifty, bool isHatching, bool hasIncubator, bool isEggForRoost,
                                       std::optional<ItemType> incubatorType);
    static void ShowOverlays(const IncubatorOverlays& shown, GameObject& dragon, GameObject& common, GameObject& ten,
                             GameObject& twenty, GameObject& fifty);
    /// Exactly the picture of the type; a type without one of the four shows in `other`.
    static void ShowEggPicture(std::span<const Ref<Image>> pictures, Image& other, ItemType type);
};

} // namespace KorvelithGo
