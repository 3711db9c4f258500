/*
 * Sells a stop's personalization for coins and takes it away again. A press on a row leads to
 * ShowDescriptionPanel, which opens the explanation with its buy button or, for the kind the stop
 * already has, the deletion question. Confirming sends a request through Services::map, and a
 * successful answer ends in OnStopChanged, which passes the new record on to the stop panel and
 * the map. _building holds the stop that Show was given, and _processing admits one purchase at a
 * time. Balances come from UserProfile::avaUpdate.
 */
#include "game/magic/PersonalizationPanel.h"

#include "game/shop/ShopController.h"
#include "game/shop/ShopDontateDescription.h"
#include "shell/GameContext.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopItemController.h"
#include "game/world/ActivePointPanel.h"
#include "game/world/BuildingController.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FPrice.h"
#include "service/Services.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Asset.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

constexpr GameObjectAsset panelAsset{"UI/PersonalizationPanel"};

// Empty for a building without a pitstop as well as for a stop without a personalization, so
// callers need no check of their own.
std::optional<PersonalizedStop> KindOf(const FBuilding& building) {
    return building.pitstop ? building.pitstop->personalized : std::nullopt;
}

Ptr<FBuildingRequest> RequestOf(const FBuilding& building) {
    return New<FBuildingRequest>(building.id, building.coords, building.dungeonId);
}

} // namespace

std::pair<int, bool> PersonalizationPrice(PersonalizedStop kind) {
    const auto& prices = UserProfile::config->personalizationPrices;
    if (!prices.contains(kind) || !prices.at(kind)) return {0, false};
    return {prices.at(kind)->price, prices.at(kind)->isOffer};
}

// A row

void PersonalizedItem::OnEnable() {
    const auto [coins, offer] = PersonalizationPrice(Type);
    ShopItemController::updatePriceTextFormat(*price, offer);
    offerPriceBg->SetActive(offer);
}

// Puts the row back to a kind that can be bought. WhiteImage and SetCancel change parts of this
// state, so Show runs this on each row before either of them.
void PersonalizedItem::ResetState() {
    cancelBtn->SetActive(false);
    const auto [coins, offer] = PersonalizationPrice(Type);
    price->SetText(fmt::format("{}", coins));
    ShopItemController::updatePriceTextFormat(*price, offer);
    offerPriceBg->SetActive(offer);
    applyButton->SetInteractable(true);
}

void PersonalizedItem::WhiteImage() {
    applyButton->SetInteractable(false);
}

void PersonalizedItem::SetCancel() {
    cancelBtn->SetActive(true);
    offerPriceBg->SetActive(false);
    applyButton->SetInteractable(true);
}

// The explanation

void PersonalizationDescriptionPanel::Show(PersonalizedStop kind, Action onConfirm) {
    // Kept after a press too: the explanation stays open when a purchase fails, and DoBuy can then
    // confirm again.
    _onConfirm = std::move(onConfirm);
    title->SetText(LocalizedTitles::PersonalizationTitle(kind));
    description->SetText(LocalizedTitles::PersonalizationDescription(kind));
    price->SetText(fmt::format("{}", PersonalizationPrice(kind).first));
    balanceValue->SetText(fmt::format("{}", UserProfile::avaUpdate->coins));
    DialogBehaviour::Show();
}

void PersonalizationDescriptionPanel::DoBuy() {
    if (_onConfirm) _onConfirm();
}

// The panel

PersonalizationPanel& PersonalizationPanel::Of(ActivePointPanel& stopPanel) {
    auto& panel = WorldContext::i->GetPanel<PersonalizationPanel>(panelAsset, &stopPanel.Object());
    panel.activePointPanel = stopPanel;
    return panel;
}

void PersonalizationPanel::OnCreate() {
    DialogBehaviour::OnCreate();
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &PersonalizationPanel::OnUpdateAvatar));
    OnUpdateAvatar(UserProfile::avaUpdate);
}

void PersonalizationPanel::OnDestroy() {
    // The subscription from OnCreate must not outlive the panel that it calls into.
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &PersonalizationPanel::OnUpdateAvatar));
}

void PersonalizationPanel::OnUpdateAvatar(Ptr<FAvaUpdate> update) {
    const std::string coins = fmt::format("{}", update->coins);
    balanceValue->SetText(coins);
    if (descriptionPanel) descriptionPanel->balanceValue->SetText(coins);
}

// Rows that the view has not filled in are left out, so callers may use each pointer without a
// check.
std::vector<PersonalizedItem*> PersonalizationPanel::Rows() const {
    std::vector<PersonalizedItem*> rows;
    for (const Ref<PersonalizedItem>* row : {&ballsItem, &healsItem, &resusrectionsItem, &eggsItem, &foodItem})
        if (*row) rows.push_back(row->Get());
    return rows;
}

void PersonalizationPanel::Show(Ptr<FBuilding> building) {
    _building = std::move(building);
    DialogBehaviour::Show();
    OnUpdateAvatar(UserProfile::avaUpdate);
    for (PersonalizedItem* row : Rows())
        row->ResetState();
    const std::optional<PersonalizedStop> current = KindOf(*_building);
    if (!current) return;
    // For a stop with EGGS each row is dimmed first, then the eggs row alone becomes pressable
    // again with its cancel button. The order matters, as SetCancel has to win over WhiteImage.
    for (PersonalizedItem* row : Rows())
        row->WhiteImage();
    for (PersonalizedItem* row : Rows())
        if (row->Type == *current) row->SetCancel();
}

void PersonalizationPanel::ShowDescriptionPanel(PersonalizedStop kind) {
    if (!_building) return;
    // An empty optional equals no kind, so a stop without a personalization goes on to the
    // explanation.
    if (KindOf(*_building) == kind) {
        CancelPersonalization();
        return;
    }
    descriptionPanel->Show(kind, Bind(this, [this, kind] { ApplyPersonalization(kind); }));
}

void PersonalizationPanel::ApplyPersonalization(PersonalizedStop kind) {
    if (_processing || !_building) return;
    const int price = PersonalizationPrice(kind).first;
    // With 80 coins and a price of 100 nothing is bought; the shop configuration is fetched and
    // the dialog gets the whole 100, not the missing 20.
    if (UserProfile::avaUpdate->coins < price) {
        GameContext::i->ShopPanel().UpdateShopConfig(
            *this, Bind(this, [price](Ptr<FShopConfig> config) { ShopDontateDescription::Show(config, price); }));
        return;
    }
    // Set before the request leaves, so a second press on buy returns at the top; success and
    // failure both clear it, or no later purchase could start.
    _processing = true;
    Services::map.PersonalizeBuilding(RequestOf(*_building), kind)
        .OnSuccess(Bind(this,
                        [this, price](Ptr<FBuilding> building) {
                            _processing = false;
                            // Lowered at once; the next avatar update brings the server's figure.
                            UserProfile::avaUpdate->coins -= price;
                            // Changing the field raises no event, so the texts are redrawn
                            // directly: 500 coins less a price of 200 show 300.
                            OnUpdateAvatar(UserProfile::avaUpdate);
                            OnStopChanged(building);
                        }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            _processing = false;
            FadeNotification::ShowError(error);
        }));
}

void PersonalizationPanel::CancelPersonalization() {
    if (!_building) return;
    ModalDialog::Show(LocalizationManager::GetLocalizedValue("key.modal.doYouWantToDeletePersonalization"),
                      Bind(this, [this] {
                          Services::map.CancelBuildingPersonalization(RequestOf(*_building))
                              .OnSuccess(Bind(this, &PersonalizationPanel::OnStopChanged))
                              .OnFail(FadeNotification::ShowError);
                      }));
}

// _building survives hiding, so the id alone would not tell whether the stop is on screen.
bool PersonalizationPanel::Shows(const FBuilding& building) const {
    return Object().IsActiveSelf() && _building && _building->id == building.id;
}

void PersonalizationPanel::OnStopChanged(Ptr<FBuilding> building) {
    // The answer may come once the panels show another stop, or none: they change only for the stop it answers.
    if (Shows(*building)) Hide();
    if (activePointPanel) activePointPanel->TryUpdateBuilding(building);
    if (WorldContext::i && WorldContext::i->buildingController)
        WorldContext::i->buildingController->OnBuildingUpdate(building);
    FadeNotification::Show(LocalizationManager::GetLocalizedValue("key.notification.done"));
}

// Closes what may have been opened from here: the explanation, the shop's dialog and the deletion
// question, which would otherwise stay over a panel that is gone.
void PersonalizationPanel::OnHide() {
    if (descriptionPanel) descriptionPanel->HideSilent();
    ShopDontateDescription::Close();
    ModalDialog::CloseModal();
}

} // namespace KorvelithGo
