// The incubator chooser, and its tiles: the bag's incubators, free ones first, for an egg to go into.
#pragma once

#include "game/collection/eggs/EggRules.h"

#include "engine/Forward.h"
#include "engine/core/Template.h"

namespace KorvelithGo {

class IncubatorItemController final : public Component {
public:
    Ref<Text> usagesValue;
    Ref<Button> button;
    Ref<GameObject> overlayDragon, overlayCommon, overlay10, overlay20, overlay50, disableState;

    void Init(const FIncubator& incubator, Callback<void(std::string)> onSelect);
};

class IncubatorsSelection final : public Component {
public:
    using OnSelect = Callback<void(std::string)>;

    Ref<GameObject> list;
    Ref<GameObject> emptyNote;
    Template tileTemplate;

    void Show(std::vector<Ptr<FIncubator>> incubators, Action refreshHatchingData, OnSelect onSelect);
    void Hide();
    void UpdateContent(std::vector<Ptr<FIncubator>> incubators);
    void UpdateFromHatchingInfo(const Ptr<FUserHatchingInfo>& info);
    /// The shop on incubators; its closing reloads the eggs.
    void OpenShop();

    void OnEnable() override;
    void OnDisable() override;

private:
    Action _refreshHatchingData;
    OnSelect _onSelect;
};

} // namespace KorvelithGo
