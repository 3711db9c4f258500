// The coin shop: sale sets, item lots, upgrades and free creature offers on the first page, artifacts on the second.
// It keeps the server's configuration, rechecks it by digest when shown a while after the last load, and follows
// every player state.
#pragma once

#include "engine/core/Template.h"
#include "game/shop/ShopOffer.h"
#include "shell/dialogs/DialogBehaviour.h"

#include <functional>
#include <map>

namespace KorvelithGo {

class ShopItemController;
class ShopItemDescription;
class TabNavigator;

class ShopController final : public DialogBehaviour {
public:
    using Filter = std::function<bool(ItemType)>;
    using ConfigCallback = Callback<void(Ptr<FShopConfig>)>;

    /// Lists only the item groups that `filter` passes, until it hides.
    void ShowFiltered(Filter filter);
    void ShowWithFadeEffectFiltered(Filter filter);
    void ShowArtifacts();
    /// `onUpdate` gets the held configuration once the shop is ready, after loading it when it must.
    void UpdateShopConfig(Component& owner, ConfigCallback onUpdate);
    /// Keeps the configuration and the tiles, but loads afresh before the next use.
    void InvalidateShopConfig();
    void PopulateProducts(const Ptr<FShopConfig>& config, const ConfigCallback& onUpdate);
    GameObject* GetTabPageContentObject(int page) const;
    void OnUpdateAvatar(const Ptr<FAvaUpdate>& player);
    /// Claims a free offer; the reply is applied also when the shop has been refilled meanwhile.
    static void ClaimFree(const SharedOffer& offer);
    void OnItemCreaturePurchase(const Ptr<FPurchaseResult>& result, const std::string& offerId);
    /// Takes away the tiles of an upgrade that has none left.
    void RemoveSoldOut(const Ptr<ProductLot>& lot);

    bool IsReady() const { return _shopReady; }
    const Ptr<FShopConfig>& HeldConfig() const { return _shopConfig; }

    Ref<Text> coinsText;
    Template itemTemplate, artifactTemplate;
    Ref<TabNavigator> tabNavigator;
    Ref<ShopItemDescription> itemDescription;

    void OnCreate() override;

protected:
    void OnShow() override;
    void OnHide() override;
    bool DeactivateWorld() const override { return true; }

private:
    Routine WaitForConfig(ConfigCallback onUpdate);
    void CheckFreshness();
    void LoadConfig(const ConfigCallback& onUpdate);
    void OnConfigFailed(const Ptr<FServiceError>& error, bool notify);
    void LayOutArtifacts();
    void OnAvatarArtifacts(const Ptr<FShopConfig>& reply);
    ShopItemController& MakeTile(const Template& from, GameObject& parent);

    Ptr<FShopConfig> _shopConfig;
    /// The artifact page is drawn from the newest list received, which an avatar update may bring.
    std::vector<Ptr<FArtifactPrice>> _newestArtifacts;
    double _prevShopConfigLoadTime = -1;
    bool _getShopConfigInProgress = false;
    std::map<std::string, Ref<ShopItemController>> _creatureProducts;
    Filter _filter;
    bool _shopReady = false;
};

} // namespace KorvelithGo
