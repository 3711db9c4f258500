// The roost panel: the roost's three nests with the eggs placed there, the choice of a roost egg for a free nest, and
// the banner that refuses everything from farther than the activation radius.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/widgets/InFlight.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class EggItemController;
class RoostData;

class RoostPanelController final : public Component {
public:
    Ref<GameObject> eggsInRoostList, myEggsList, myEggsPanel, eggsSelectionPanel, errorBg;
    Ref<Text> errorText;

    Ptr<FBuildingRequest> _thisBuilding;
    std::vector<Ref<GameObject>> _slots;
    Ptr<FUserHatchingInfo> _hatchingInfo;
    bool prevIsTooFar = false;

    /// The second argument is not used.
    void Show(Ptr<FBuildingRequest> building, RoostData* roostData);
    void Hide();
    void HideEggsSelectionPanel();
    void PutEggsClick() {}
    void onTooFarChanged(bool tooFar) { RefreshData(tooFar); }

    void RefreshData(bool tooFar);
    void UpdateHatchingInfo(Ptr<FUserHatchingInfo> info);
    void slotClick(int slotIndex);
    bool isTooFar() const;
    void ShowError(const std::optional<std::string>& text);
    void UpdateLabels();
    void UpdateEggs();

    void OnStart() override;

private:
    void LoadHatchingInfo();
    void Place(std::string eggId, int slotIndex);
    EggItemController& SlotAt(int index);
    bool _started = false;
    /// An egg has been sent to a nest and not yet answered: the eggs then ask nothing more.
    InFlight _placing;
};

} // namespace KorvelithGo
