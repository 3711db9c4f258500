// The confirmation before a purchase in the coin shop: the picture, the title, a description or a sale set's
// contents, the price and the balance, and the button that runs what the opener handed in. It closes only when told.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "game/shop/ShopOffer.h"

#include <memory>
#include <optional>

namespace KorvelithGo {

class CreatureWrapper;
class LocalizedText;

class ShopItemDescription final : public Component {
public:
    void ShowSaleSet(const SaleSetConfig& saleSet, TexturePtr picture, const std::string& titleText, Action onConfirm);
    /// Item lots, upgrades and artifacts.
    void ShowLot(const ShopOffer& offer, TexturePtr picture, const std::string& titleText, Action onConfirm);
    void ShowForItemCreature(const ShopOffer& offer, const std::string& priceText, TexturePtr picture,
                             const std::string& titleText, Action onConfirm);
    /// Asks to give an artifact up for dust.
    void ShowForRemove(ArtifactName artifact, Action onConfirm);
    /// The picture, or else the 3D creature, where there is room for one.
    void SwitchIconView(bool picture);
    void ShowCreature(CreatureType creatureType, GameObject& container, bool ancient);
    /// A tap on the shown creature.
    void OnCreatureClick();
    void BasePrepareToShow();
    void DoConfirm();
    void Close();
    bool IsOpen() const;
    /// The offer that the view just shown asks about; a view of no offer (giving an artifact up) keeps none.
    void AskAbout(const SharedOffer& offer);
    /// Whether it is open on that offer: a purchase answered once the player has gone on to another leaves it be.
    bool AsksAbout(const ShopOffer& offer) const;
    void SetBalance(int coins);

    Ref<GameObject> BalanceRow, saleSetContent, PriceCoinImg;
    Ref<GameObject> CreatureImg, CreatureContainer;
    Ref<Text> balance, price, title, description;
    Ref<Image> icon;
    Ref<LayoutElement> iconSize;
    Ref<LocalizedText> BuyBottonText;
    /// Greyed while the player's coins fall short of the price; it still clicks, so that the refusal is told.
    Ref<Button> buyButton;
    Template saleItemTemplate;

private:
    void Open(std::string buttonKey, Action onConfirm);
    void SetIconSize(float side);
    /// The price in red and the confirm button greyed while the coins do not cover it.
    void ShowAffordability();

    Action _onConfirm;
    /// Of the view shown, when it is paid in coins.
    std::optional<int> _coinPrice;
    Ref<CreatureWrapper> _creatureModel;
    std::weak_ptr<ShopOffer> _offer;
};

/// One row of a sale set's contents.
class SaleSetItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> title;
};

} // namespace KorvelithGo
