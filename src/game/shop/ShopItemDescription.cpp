/*
 * Shows the purchase confirmation in several forms and runs the action it was given when the
 * player agrees. A purchase view first restores the common layout, then fills in its price and
 * picture, and ends in Open, which sets the button text, checks the price against the balance and
 * stores the action. The view for giving up an artifact does these last steps itself. Opening
 * drops the previous offer, so the opener names the new one through AskAbout afterwards.
 * Confirming does not close the view; that takes a call to Close.
 */
#include "game/shop/ShopItemDescription.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopRules.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FArtifactPrice.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FItemCreatureGroup.h"
#include "protocol/messages/ProductLot.h"
#include "protocol/messages/SaleSetConfig.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/creatures/Creatures.h"
#include "shell/kit/Theme.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/resources/TextureResources.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedText.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

constexpr float largePicture = 560, runePicture = 450, smallPicture = 400;

} // namespace

// Undoes what single views hide: a creature offer takes away the balance and the coin, a sale set
// the description. It must run before a view makes its own changes, or it would overwrite them.
void ShopItemDescription::BasePrepareToShow() {
    BalanceRow->SetActive(true);
    PriceCoinImg->SetActive(true);
    description->Object().SetActive(true);
    saleSetContent->SetActive(false);
}

void ShopItemDescription::SwitchIconView(bool picture) {
    icon->Object().SetActive(picture);
    // The 3D part is optional, so a layout without it still shows pictures.
    if (CreatureImg) CreatureImg->SetActive(!picture);
}

void ShopItemDescription::ShowCreature(CreatureType creatureType, GameObject& container, bool ancient) {
    // Removes the creature shown before, so that two models never stand in the same container.
    GameObjectEx::ClearChildren(container);
    _creatureModel =
        Prefabs::creatures().InstantiateCreature(creatureType, ancient, container, [](GameObject& model, bool loaded) {
            // When loading fails there is no model to place.
            if (!loaded) return;
            if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
                placing->SetPosition(false);
        });
    // The view's own stage frames the creature, standing, so it is not lowered as a hand-placed stage would be.
    _creatureModel->SetLayersRecursively("CreatureDetails");
}

void ShopItemDescription::OnCreatureClick() {
    // Does nothing until a creature has been shown.
    if (_creatureModel) _creatureModel->TriggerAnimation("Exp");
}

void ShopItemDescription::SetIconSize(float side) {
    iconSize->Set({.width = side, .height = side});
}

void ShopItemDescription::ShowSaleSet(const SaleSetConfig& saleSet, TexturePtr picture, const std::string& titleText,
                                      Action onConfirm) {
    BasePrepareToShow();
    SwitchIconView(true);
    price->SetText(std::to_string(saleSet.price));
    // Set before Open, which compares it with the player's coins.
    _coinPrice = saleSet.price;
    icon->SetTexture(std::move(picture));
    SetIconSize(largePicture);
    title->SetText(titleText);
    description->Object().SetActive(false);
    saleSetContent->SetActive(true);
    // Makes one row per entry; the loop below relies on that when it takes the rows by index.
    GameObjectEx::MakeChildren(*saleSetContent, int(saleSet.items.size()), saleItemTemplate);
    for (int row = 0; const auto& [type, count] : saleSet.items) {
        auto& item = saleSetContent->Child(row++).Get<SaleSetItem>();
        item.icon->SetTexture(Sprites::GetItemByName(type));
        // The count is written after an x, so 5 of an item reads x5.
        item.title->SetText(fmt::format("x{}", count));
    }
    Open("key.button.buy", std::move(onConfirm));
}

// Needs an offer with a lot, since the price is read from it unchecked. Upgrades, artifacts and
// plain items differ only in picture size and in where the description comes from.
void ShopItemDescription::ShowLot(const ShopOffer& offer, TexturePtr picture, const std::string& titleText,
                                  Action onConfirm) {
    BasePrepareToShow();
    SwitchIconView(true);
    price->SetText(std::to_string(offer.lot->price));
    _coinPrice = offer.lot->price;
    icon->SetTexture(std::move(picture));
    title->SetText(titleText);
    if (offer.shopItemType == ShopItemType::UPGRADE) {
        SetIconSize(smallPicture);
        // The description's key is the name's key with ".desc" at its end.
        description->SetText(LocalizationManager::GetLocalizedValue(offer.localizeKey + ".desc"));
    } else if (offer.artifactPrice) {
        SetIconSize(largePicture);
        description->SetText(LocalizedTitles::ArtifactDescriptionLong(EnumName(offer.artifactPrice->name)));
    } else {
        SetIconSize(ItemTypeEx::IsRune(offer.itemType) ? runePicture : largePicture);
        description->SetText(LocalizedTitles::ItemDescription(offer.itemType));
    }
    Open("key.button.buy", std::move(onConfirm));
}

void ShopItemDescription::ShowForItemCreature(const ShopOffer& offer, const std::string& priceText, TexturePtr picture,
                                              const std::string& titleText, Action onConfirm) {
    BasePrepareToShow();
    // This price is not in coins, so neither the coin nor the balance has a place beside it.
    BalanceRow->SetActive(false);
    PriceCoinImg->SetActive(false);
    price->SetText(offer.free ? LocalizationManager::GetLocalizedValue("key.shop.donate.free") : priceText);
    // Without a coin price the affordability check leaves the text in its normal colour and the
    // button enabled, whatever the balance.
    _coinPrice = std::nullopt;
    const Ptr<FItemCreatureGroup>& group = offer.itemCreatureGroup;
    // The 3D view needs a group that names a creature and a container to put it in. If one of them
    // is lacking, the flat picture is used.
    const bool inThreeD = group && group->creature && CreatureContainer;
    SwitchIconView(!inThreeD);
    if (inThreeD)
        ShowCreature(*group->creature, *CreatureContainer, group->isUpgradeToAncient);
    else
        icon->SetTexture(std::move(picture));
    SetIconSize(smallPicture);
    title->SetText(titleText);
    description->SetText(LocalizationManager::GetLocalizedValue(offer.localizeKey + ".desc"));
    Open("key.shop.creature.buy", std::move(onConfirm));
}

// Needs both the configuration and the player state, since the dust depends on the artifact's sell
// price and on the player's factor.
void ShopItemDescription::ShowForRemove(ArtifactName artifact, Action onConfirm) {
    const int dust =
        ArtifactDust(UserProfile::config->artifactSellPrice.at(artifact), UserProfile::avaUpdate->artifactDustFactor);
    price->SetText(std::to_string(dust));
    // The number shown is dust to be gained and not a cost, so it must not be compared with the
    // coins.
    _coinPrice = std::nullopt;
    ShowAffordability();
    SetIconSize(largePicture);
    const std::string name(EnumName(artifact));
    Prefabs::textures().LoadArtifactByName(name, Bind(this, [this](TexturePtr texture) { icon->SetTexture(texture); }));
    description->SetText(LocalizationManager::GetLocalizedValue("dialog.artifact.remove.confirm",
                                                                LocalizedTitles::Artifact(artifact), dust));
    Object().SetActive(true);
    _onConfirm = std::move(onConfirm);
    // No shop offer belongs to this view, so a late purchase reply cannot match it and close it.
    _offer.reset();
}

// Common last step of the purchase views. The coin price must already be set for the new view, or
// the check would use the one from the view before.
void ShopItemDescription::Open(std::string buttonKey, Action onConfirm) {
    BuyBottonText->key = std::move(buttonKey);
    BuyBottonText->Localize();
    ShowAffordability();
    Object().SetActive(true);
    _onConfirm = std::move(onConfirm);
    // Forgets the offer of the previous view. The caller sets the new one after this returns.
    _offer.reset();
}

void ShopItemDescription::ShowAffordability() {
    // Short only when a coin price and a balance are both known: at a price of 300, 250 coins are
    // short and 300 are enough. With no player state yet, nothing is marked.
    const bool coinsShort = _coinPrice && UserProfile::avaUpdate && UserProfile::avaUpdate->coins < *_coinPrice;
    price->SetColor(coinsShort ? kit::danger : kit::ink);
    if (buyButton) buyButton->SetInteractable(!coinsShort);
}

// The view stays open while the purchase runs, so a refused one can be tried again; a successful
// reply closes it if it still asks about that offer.
void ShopItemDescription::DoConfirm() {
    if (_onConfirm) _onConfirm();
}

void ShopItemDescription::Close() {
    Object().SetActive(false);
}

bool ShopItemDescription::IsOpen() const {
    return Object().IsActiveSelf();
}

void ShopItemDescription::AskAbout(const SharedOffer& offer) {
    // Held weakly, so the view adds no owner; the confirm action has its own strong reference.
    _offer = offer;
}

bool ShopItemDescription::AsksAbout(const ShopOffer& offer) const {
    // Compares identity and not content: two offers for the same product are different here. An
    // expired offer gives null, which equals no address.
    return IsOpen() && _offer.lock().get() == &offer;
}

// The argument only fills the balance text. Colour and button follow the coins in UserProfile, so
// the profile has to be updated before this call.
void ShopItemDescription::SetBalance(int coins) {
    balance->SetText(std::to_string(coins));
    ShowAffordability();
}

} // namespace KorvelithGo
