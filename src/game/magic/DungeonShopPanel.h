// The trader of a dungeon, shown over the map zoomed on its building: the player and the trader, the chest that holds
// the offer, and the offer itself, an artifact for another artifact, items, dust and coins.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "game/magic/MagicRules.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class BuildingData;
class InteractiveButton;

class DungeonShopOfferPanel final : public Component {
public:
    Ref<Text> Title, Description, ArtifactNamePrice, DustPrice, CoinsPrice;
    Ref<Image> Icon, ArtifactIconPrice;
    Ref<GameObject> ItemsPriceContainer;
    Template ItemPriceTemplate;
    Ref<InteractiveButton> BuyButton;

    void Show(Ptr<FDungeonShopDetails> details, Callback<void(Ptr<FArtifactsUpdate>)> onSuccess);
    void UpdateButton();
    void UpdateHatchingInfo(Ptr<FUserHatchingInfo> info);
    bool CanBuy() const;
    bool isTooFar() const;
    void BuyArtifact();
    void Close();

private:
    MagicRules::Holdings PlayerHoldings() const;
    void OnBought(Ptr<FArtifactsUpdate> update);
    void OnBuyFailed(Ptr<FServiceError> error);

    Callback<void(Ptr<FArtifactsUpdate>)> _onSuccess;
    Ptr<FDungeonShopDetails> _details;
    Ptr<FUserHatchingInfo> _hatchingInfo;
    /// The price's item rows, by the offer's names of their items.
    std::vector<std::pair<std::string, Ref<Text>>> _itemPrices;
    /// A purchase is on its way: presses are ignored until its answer, whatever the button shows.
    bool _buying = false;
};

class DungeonShopPanel final : public DialogBehaviour {
public:
    static constexpr float BackgroundAlpha = 197 / 255.0f;

    /// The world screen's panel, made on first use.
    static DungeonShopPanel& Get();

    Ref<GameObject> Background, ErrorBg, Avatar, Trader, ChestAnim, ClosedChest;
    Ref<Text> errorText;
    Ref<DungeonShopOfferPanel> OfferPanel;

    using DialogBehaviour::Show;
    void Show(Ptr<FDungeonShopDetails> details);
    void UpdateDetails(Ptr<FDungeonShopDetails> details, bool tooFar);
    void UpdateLabels();
    void onTooFarChanged(bool tooFar) { UpdateDetails(_data, tooFar); }
    void HideIfShopRemoved(Ref<BuildingData> building);
    void OnChestClick();
    void HandleSuccess(Ptr<FArtifactsUpdate> update);
    static void CreateAvatarObject(GameObject& holder, int appearance);
    bool isTooFar() const;

    void OnStart() override;

protected:
    void OnHide() override;

private:
    Ptr<FDungeonShopDetails> _data;
    bool _prevIsTooFar = false;
};

} // namespace KorvelithGo
