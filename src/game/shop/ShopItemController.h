// One offer of the coin shop: a sale set, an item lot, an upgrade, an artifact or a free creature offer.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/shop/ShopOffer.h"
#include "phone/Language.h"

namespace KorvelithGo {

// A tile can be refilled with any kind of product, and each refill replaces its offer. The last
// Update call with a product decides what a tap sells.
class ShopItemController final : public Component {
public:
    /// The look of every coin price tag.
    static void updatePriceTextFormat(Text& text, bool isOfferPrice);
    static Color getPriceColor(bool isOfferPrice);

    void UpdateSaleSet(Ptr<SaleSetConfig> saleSet);
    void UpdateCommonLot(ItemType type, Ptr<ProductLot> lot);
    void UpdateArtifactLot(Ptr<FArtifactPrice> price);
    void UpdateUpgradeLot(std::string key, Ptr<ProductLot> lot, bool bagUpgrade);
    // The offer's name and its longer description are both looked up from the key.
    void UpdateItemCreatureLot(std::string offerId, Ptr<FItemCreatureGroup> group, std::string key,
                               std::string priceText, TexturePtr picture);
    void SetPicture(TexturePtr picture);
    void DisableItem();
    void UpdateName();
    void OnClick();
    // False as well while the tile has not been filled.
    bool IsFree() const { return _offer && _offer->free; }
    // Null until the first filling. Keep a copy of the pointer to hold on to one offer across
    // refills.
    const SharedOffer& Offer() const { return _offer; }
    bool IsUsable() const { return _usable; }

    Ref<Text> nameText, DescriptionText, priceText;
    Ref<GameObject> priceImg, offerPriceBg, overlay;
    Ref<Image> image;
    Ref<LayoutElement> imageSize;

    void OnStart() override;
    void OnDestroy() override;

private:
    // Starts a new offer of this kind and resets the widgets.
    void Begin(ShopItemType kind);
    void SetPrice(int price, bool isOffer);
    void UpdateArtifactState();
    void SetUsable(bool usable);
    void OnLanguage(const phone::Language&) { UpdateName(); }

    // Shared with the confirm action, which may outlive this tile's use of it.
    SharedOffer _offer;
    bool _usable = true;
};

} // namespace KorvelithGo
