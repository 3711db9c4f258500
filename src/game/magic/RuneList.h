// The magic dialog's first page: a row for each rune with its count and conversion, and the altar's button.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"
#include "shell/widgets/InFlight.h"

namespace KorvelithGo {

class BuildingData;
class InteractiveButton;

class AltarRuneRowView final : public Component {
public:
    Ref<Image> runeType;
    Ref<Text> runesCountText, description;
    Ref<InteractiveButton> convertButton;

    ItemType Type() const { return _type; }
    void SetData(ItemType type, int count);
    void Convert();
    void ServerUpdate(Ptr<FBagUpdate> bagUpdate);

private:
    ItemType _type{};
    /// A conversion has been asked for and not yet answered: the button then asks nothing more, so that the runes of
    /// one press are spent once.
    InFlight _converting;
};

class RuneListController final : public TabPanel {
public:
    Ref<GameObject> runesList, viewport;
    Template rowTemplate;
    Ref<InteractiveButton> putAltarButton, remooveAltarButton;

    void ToogleAltar();
    void UpdateRunes(Ptr<FBagUpdate> bag);
    void OnUpdateAvatar(Ptr<FAvaUpdate> update);
    void OnBuildingDestroy(Ref<BuildingData> building);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();

    /// The altar's removal has been asked for and not yet answered: the remove button then asks nothing more.
    InFlight _removing;
};

} // namespace KorvelithGo
