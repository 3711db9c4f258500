// Paying coins so that a stop gives one kind of loot for a while: a row for each kind with its price, the kind's
// explanation before the purchase, and taking the present personalization away.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class ActivePointPanel;

class PersonalizedItem final : public Component {
public:
    PersonalizedStop Type{};
    Ref<GameObject> cancelBtn, offerPriceBg;
    Ref<Text> price;
    Ref<Button> applyButton;

    void ResetState();
    /// Not pressable: another kind is the stop's.
    void WhiteImage();
    /// The stop's present kind: pressing it takes the personalization away.
    void SetCancel();

    void OnEnable() override;
};

class PersonalizationDescriptionPanel final : public DialogBehaviour {
public:
    Ref<Text> title, description, price, balanceValue;

    using DialogBehaviour::Show;
    void Show(PersonalizedStop kind, Action onConfirm);
    void DoBuy();

private:
    Action _onConfirm;
};

class PersonalizationPanel final : public DialogBehaviour {
public:
    /// The stop panel's, made on first use.
    static PersonalizationPanel& Of(ActivePointPanel& stopPanel);

    Ref<Text> balanceValue;
    Ref<PersonalizedItem> ballsItem, healsItem, resusrectionsItem, eggsItem, foodItem;
    Ref<ActivePointPanel> activePointPanel;
    Ref<PersonalizationDescriptionPanel> descriptionPanel;

    using DialogBehaviour::Show;
    void Show(Ptr<FBuilding> building);
    void OnUpdateAvatar(Ptr<FAvaUpdate> update);
    void MakeBallPersonalization() { ShowDescriptionPanel(PersonalizedStop::BALLS); }
    void MakeHealsPersonalization() { ShowDescriptionPanel(PersonalizedStop::HEALS); }
    void MakeRessurectionsPersonalization() { ShowDescriptionPanel(PersonalizedStop::RESURRECTIONS); }
    void MakeEggsPersonalization() { ShowDescriptionPanel(PersonalizedStop::EGGS); }
    void MakeFoodPersonalization() { ShowDescriptionPanel(PersonalizedStop::FOODS); }
    void ShowDescriptionPanel(PersonalizedStop kind);
    void ApplyPersonalization(PersonalizedStop kind);
    void CancelPersonalization();
    bool IsProcessing() const { return _processing; }
    /// The answer to a purchase or a cancel: the map takes the record, and the panels only while they show that stop.
    void OnStopChanged(Ptr<FBuilding> building);

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void OnHide() override;

private:
    std::vector<PersonalizedItem*> Rows() const;
    bool Shows(const FBuilding& building) const;

    Ptr<FBuilding> _building;
    bool _processing = false;
};

/// The price of a kind in coins, and whether it is an offer; 0 for a kind that the configuration lacks.
std::pair<int, bool> PersonalizationPrice(PersonalizedStop kind);

} // namespace KorvelithGo
