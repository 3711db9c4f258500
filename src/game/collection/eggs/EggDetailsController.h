// The egg details dialog: one egg with its progress, and the start of its hatching in a chosen incubator.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/widgets/InFlight.h"

#include <array>
#include <functional>

namespace KorvelithGo {

class IncubatorsSelection;

class EggDetailsController final : public DialogBehaviour {
public:
    using EggSupplier = std::function<Ptr<FEgg>()>;

    Ref<IncubatorsSelection> incubatorSelection;
    Ref<Box> progressFiller;
    Ref<GameObject> startButton;
    std::array<Ref<GameObject>, 4> eggModels; ///< pictures 1 to 4
    Ref<Image> otherEggModel;                 ///< any other egg, in its own picture
    Ref<Text> description, progressValue;
    Ref<GameObject> eggImage, hatchingImage;
    Ref<GameObject> overlaySimple, overlay10, overlay20, overlay50, overlayDragon;

    std::vector<Ptr<FIncubator>> _incubators;
    Action _refreshHatchingData;
    EggSupplier _eggSupplier;

    void ShowEggDetails(EggSupplier eggSupplier, std::vector<Ptr<FIncubator>> incubators, Action refreshHatchingData);
    void OnStartIncubation();
    /// The periodic redraw, from the supplier.
    void UpdateEgg();
    void UpdateEgg(const Ptr<FEgg>& egg);

    void OnStart() override;

protected:
    void OnHide() override;

private:
    void Start(std::string incubatorId);
    bool _started = false;
    /// The egg has been sent to an incubator and not yet answered: the chooser's incubators then ask nothing more.
    InFlight _incubating;
};

} // namespace KorvelithGo
