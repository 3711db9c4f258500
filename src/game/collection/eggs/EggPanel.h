// The egg tab of the storage: the player's eggs by kind, and the choice of an incubator and then of an egg for it.
#pragma once

#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"

#include "engine/core/Template.h"
#include "shell/widgets/InFlight.h"

namespace KorvelithGo {

class EggItemController;
class IncubatorsSelection;

/// Marks the title bar shown while an egg is chosen for an incubator.
class EggSelectionTitle final : public Component {
public:
    Ref<Button> button;
};

class EggPanel final : public TabPanel {
public:
    Ref<GameObject> NoEggsTitle, SimpleEggsTitle, SimpleEggs, SuperEggsTitle, SuperEggs;
    Ref<Text> noEggsText;
    Template eggTemplate;

    Ref<IncubatorsSelection> _incubatorSelection;
    Ref<EggSelectionTitle> _eggSelectionTitle;
    Ptr<FUserHatchingInfo> _hatchingInfo;
    /// Set while the next tap on an egg puts it into this incubator.
    std::optional<std::string> _selectedIncubatorId;
    /// An egg has been sent to an incubator and not yet answered: taps on eggs then ask nothing more, so that the
    /// incubator is never asked for twice.
    InFlight _incubating;

    void ShowEggs();
    void RefreshEggsData();
    void UpdateHatchingInfo(Ptr<FUserHatchingInfo> info);
    void ShowIncubatorSelection();
    void SetEggsClickMode(bool selection, std::optional<std::string> incubatorId);
    void UpdateLabelsVisibility(bool noEggs);
    void UpdateEggs();
    /// The pager left this tab, or the storage closed.
    void OnTabHidden();

    void SetBottomSettings(GameObject& settings) override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnEggClick(const Ptr<FEgg>& egg);
    void StartHatching(const std::string& eggId, const std::string& incubatorId);
    Ptr<FEgg> FindEgg(const std::string& id) const;

    Ref<Button> _incubatorsButton;
    bool _started = false;
};

} // namespace KorvelithGo
