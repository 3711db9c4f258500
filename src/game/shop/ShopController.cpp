/*
 * Keeps the shop dialog in step with the server's configuration and carries out free claims.
 * LoadConfig, CheckFreshness and OnUpdateAvatar ask the server; the first two hand the reply to
 * PopulateProducts, which rebuilds the tiles, while the third refreshes the artifact page alone.
 * The held configuration, the newest artifact list, the ready flag and the in-progress flag are
 * shared by these paths. A claim runs from ClaimFree to OnItemCreaturePurchase, which updates the
 * offers and caches and then opens the creature's screens.
 */
#include "game/shop/ShopController.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/shop/ShopItemController.h"
#include "game/shop/ShopItemDescription.h"
#include "game/shop/ShopRules.h"
#include "protocol/messages/FArtifactPrice.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FCreaturePurchaseResult.h"
#include "protocol/messages/FItemCreatureGroup.h"
#include "protocol/messages/FPurchaseResult.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/FShopConfigRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/ProductGroup.h"
#include "protocol/messages/ProductLot.h"
#include "protocol/messages/SaleSetConfig.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/tabs/TabNavigator.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

// The filter that lets all products through, set at creation and again when the shop hides.
bool AcceptsEvery(ItemType) {
    return true;
}

// Stands in where a caller wants no callback, because PopulateProducts calls the one it is given
// without testing it.
void DoNothing(Ptr<FShopConfig>) {}

void DestroyChildren(GameObject& parent) {
    // Runs from the last child down, so that a removal does not shift the ones still to come.
    // Detaching before Destroy takes the child out of the parent's count at once, before new tiles
    // are added.
    for (int child = parent.ChildCount() - 1; child >= 0; --child) {
        GameObject& doomed = parent.Child(child);
        doomed.SetParent(nullptr);
        doomed.Destroy();
    }
}

/// Captures values only: it runs after the shop has been closed.
void ShowClaimedDetails(Ptr<FCreaturePurchaseResult> entry, bool evolved = false) {
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::CREATURE_DETAILS],
        [entry, evolved](GameObject& screen) {
            GameContext::i->ShopPanel().Object().SetActive(false);
            auto& details = screen.Get<CreatureDetailsScreen>();
            details.OnServerUpdate(
                entry->creature, [](Ptr<FUserCreature>) { GameContext::i->ShowWorldScreen(true); }, false);
            // The evolution show needs entry->oldCreature. It is started as a global routine
            // because the shop's own object has just been switched off.
            if (evolved)
                SmartCoroutine::StartGlobal(
                    CreatureDetailsScreen::ShowEvolve(details, entry->oldCreature, entry->creature, nullptr));
        },
        nullptr);
}

TexturePtr OfferPicture(const std::string& offerId, const FItemCreatureGroup& group) {
    // Must be tested before the plain creature case, since both have a creature set. An upgrade
    // takes the icon named after the creature with "_upgrade" added; an offer without a creature
    // takes an item picture chosen by its id.
    if (group.creature && group.isUpgradeToAncient)
        return Prefabs::creatures().GetIconByName(fmt::format("{}_upgrade", EnumName(*group.creature)), true);
    if (group.creature) return Prefabs::creatures().GetIconByName(*group.creature, false);
    return Sprites::GetItemByName(OfferPictureName(offerId));
}

} // namespace

void ShopController::OnCreate() {
    DialogBehaviour::OnCreate();
    // Set before the configuration is requested, as PopulateProducts calls the filter.
    _filter = AcceptsEvery;
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &ShopController::OnUpdateAvatar));
    UpdateShopConfig(*this, DoNothing);
    // The subscription brings later updates, so the present state is passed by hand to fill in the
    // coins and the artifacts.
    OnUpdateAvatar(UserProfile::avaUpdate);
}

// The filter is stored before the tiles are rebuilt. If no configuration is held yet,
// PopulateProducts returns at once and the filter takes effect when one arrives. It lasts until
// OnHide.
void ShopController::ShowFiltered(Filter filter) {
    _filter = std::move(filter);
    PopulateProducts(_shopConfig, DoNothing);
    Show();
}

void ShopController::ShowWithFadeEffectFiltered(Filter filter) {
    _filter = std::move(filter);
    PopulateProducts(_shopConfig, DoNothing);
    ShowWithFadeEffect();
}

void ShopController::ShowArtifacts() {
    _getShopConfigInProgress = false;
    // More than the 20 s of the freshness rule, so that showing checks at once.
    _prevShopConfigLoadTime = engine::Time::Real() - 25;
    // Both values above must be set before this call, because CheckFreshness decides by them when
    // the shop is shown.
    Show();
    // Page 1 holds the artifacts, the same index that LayOutArtifacts fills.
    tabNavigator->ShowPage(1);
    Object().MoveToFront();
}

// Takes one of three ways: a ready shop answers at once, a running request is waited for, and
// otherwise a new one is sent. The owner is the component on which the wait runs.
void ShopController::UpdateShopConfig(Component& owner, ConfigCallback onUpdate) {
    if (_shopReady) {
        Log::d("ShopController: already initialized");
        onUpdate(_shopConfig);
    } else if (_getShopConfigInProgress) {
        Log::d("ShopController: init in progress");
        SmartCoroutine::Start(&owner, WaitForConfig(std::move(onUpdate)));
    } else {
        LoadConfig(onUpdate);
    }
}

Routine ShopController::WaitForConfig(ConfigCallback onUpdate) {
    // The flag falls on failure too, so the end of the wait does not prove that a configuration
    // came.
    co_await WaitUntil(Bind(this, [this] { return !_getShopConfigInProgress; }));
    PopulateProducts(_shopConfig, DoNothing);
    // With no configuration held, PopulateProducts returns early, the shop stays unready and the
    // callback is not called.
    if (_shopReady) onUpdate(_shopConfig);
}

void ShopController::LoadConfig(const ConfigCallback& onUpdate) {
    // Raised before the request goes out, so that a second caller waits in WaitForConfig instead
    // of sending another one.
    _getShopConfigInProgress = true;
    Log::d("ShopController: getting new shop config...");
    Services::player.GetShopConfig()
        .OnSuccess(Bind(this,
                        [this, onUpdate](Ptr<FShopConfig> config) {
                            Log::d("ShopController: got new shop config");
                            _getShopConfigInProgress = false;
                            _prevShopConfigLoadTime = engine::Time::Real();
                            // Must come before PopulateProducts, which lays out the artifact page
                            // from this list and not from the configuration. An empty reply leaves
                            // the older list in place.
                            if (config) _newestArtifacts = config->artifacts;
                            PopulateProducts(config, onUpdate);
                        }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) { OnConfigFailed(error, true); }));
}

void ShopController::OnConfigFailed(const Ptr<FServiceError>& error, bool notify) {
    Log::w("ShopController: got error on shop config " + error->GetLocalizedMessage());
    // Without this the routines in WaitForConfig would go on waiting. The load time is left alone,
    // so a failed request does not count as a fresh configuration.
    _getShopConfigInProgress = false;
    if (notify) FadeNotification::ShowError(error);
}

void ShopController::CheckFreshness() {
    if (!ShopConfigNeedsCheck(_getShopConfigInProgress, _prevShopConfigLoadTime, engine::Time::Real())) return;
    _getShopConfigInProgress = true;
    const auto request = New<FShopConfigRequest>();
    // The digest of the held configuration lets the server answer with nothing when it has not
    // changed.
    request->shopConfigHash = ShopConfigDigest(_shopConfig);
    Services::player.GetShopConfigIfModified(request)
        .OnSuccess(Bind(this,
                        [this](Ptr<FShopConfig> config) {
                            _getShopConfigInProgress = false;
                            // An empty reply keeps the tiles as they are and just renews the time
                            // of the check.
                            if (config) {
                                Log::d("ShopController: got new shop config");
                                InvalidateShopConfig();
                                _newestArtifacts = config->artifacts;
                                PopulateProducts(config, DoNothing);
                            }
                            _prevShopConfigLoadTime = engine::Time::Real();
                        }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) { OnConfigFailed(error, true); }));
}

void ShopController::OnShow() {
    // Comes before UpdateShopConfig on purpose. If the shop is not ready and a check has begun,
    // the in-progress flag makes that call wait for the check instead of sending a second request.
    // If the shop is ready, the present tiles stay until the reply comes.
    CheckFreshness();
    itemDescription->Close();
    UpdateShopConfig(*this, DoNothing);
    // Inactive objects are included so that pages behind the front tab return to the top as well.
    // Horizontal lists keep their position.
    for (ScrollView* scroll : Object().FindAllInChildren<ScrollView>(Search::IncludeInactive))
        if (scroll->vertical) scroll->ScrollToTop();
}

void ShopController::OnHide() {
    // The rebuild without the filter makes the next plain Show list the full range again.
    _filter = AcceptsEvery;
    PopulateProducts(_shopConfig, DoNothing);
}

// Drops readiness but not the held configuration, which is still shown and still supplies the
// digest. The next UpdateShopConfig then loads or waits instead of answering at once. The routines
// of this component are stopped as well.
void ShopController::InvalidateShopConfig() {
    _shopReady = false;
    StopRoutines();
}

// Gives null while the navigator, the tab or its content is missing. The callers take that as
// nothing to draw and return.
GameObject* ShopController::GetTabPageContentObject(int page) const {
    GameObject* tab = tabNavigator ? tabNavigator->getTabContent(page) : nullptr;
    return tab ? tab->Find("ShopContent", Search::IncludeInactive) : nullptr;
}

ShopItemController& ShopController::MakeTile(const Template& from, GameObject& parent) {
    GameObject& tile = from.Instantiate(&parent);
    tile.SetActive(true);
    return tile.Get<ShopItemController>();
}

// Rebuilds the product and artifact tiles from scratch. On an early return, for want of a
// configuration or of the page, the callback is not called and the shop does not become ready.
void ShopController::PopulateProducts(const Ptr<FShopConfig>& config, const ConfigCallback& onUpdate) {
    if (!config) return;
    // Stored before the page is looked up, so a configuration that arrives too early to be drawn
    // is still kept.
    _shopConfig = config;
    GameObject* page = GetTabPageContentObject(0);
    if (!page) return;
    GameObject& saleSets = *page->Find("SaleSetItems", Search::IncludeInactive);
    GameObject& saleSetContainer = *saleSets.Find("Container", Search::IncludeInactive);
    GameObject& common = *page->Find("CommonItems", Search::IncludeInactive);
    GameObject& upgrades = *page->Find("UpgradeItems", Search::IncludeInactive);
    GameObject& creatures = *page->Find("CreatureItems", Search::IncludeInactive);

    DestroyChildren(saleSetContainer);
    for (const Ptr<SaleSetConfig>& saleSet : config->saleSets)
        MakeTile(itemTemplate, saleSetContainer).UpdateSaleSet(saleSet);
    // The whole block is switched off when there are no sets, not just its empty container.
    saleSets.SetActive(!config->saleSets.empty());

    // The filter applies to these products alone; sale sets, artifacts, upgrades and creature
    // offers are laid out whatever it says.
    DestroyChildren(common);
    for (const Ptr<ProductGroup>& group : config->products)
        if (_filter(group->itemType))
            for (const Ptr<ProductLot>& lot : group->productLots)
                MakeTile(itemTemplate, common).UpdateCommonLot(group->itemType, lot);

    LayOutArtifacts();

    DestroyChildren(upgrades);
    // A missing upgrade or one with a quantity of 0 gets no tile.
    if (config->bagUpgrade && config->bagUpgrade->qty > 0) {
        ShopItemController& tile = MakeTile(itemTemplate, upgrades);
        tile.UpdateUpgradeLot("key.shop.upgrade.bag", config->bagUpgrade, true);
        tile.SetPicture(Sprites::GetItemByName("upgradeBag"));
    }
    if (config->creatureStorageUpgrade && config->creatureStorageUpgrade->qty > 0) {
        ShopItemController& tile = MakeTile(itemTemplate, upgrades);
        tile.UpdateUpgradeLot("key.shop.upgrade.storage", config->creatureStorageUpgrade, false);
        tile.SetPicture(Sprites::GetItemByName("upgradeStorage"));
    }

    DestroyChildren(creatures);
    for (auto& [id, tile] : _creatureProducts)
        if (tile) tile->Object().Destroy();
    // The map must match the new tiles, as OnItemCreaturePurchase finds a claimed offer's tile
    // through it by id.
    _creatureProducts.clear();
    for (const auto& [id, group] : config->creatures) {
        if (group->price != 0) continue; // paid creature offers are not listed
        ShopItemController& tile = MakeTile(itemTemplate, creatures);
        tile.UpdateItemCreatureLot(id, group, "key.shop." + id, "", OfferPicture(id, *group));
        _creatureProducts[id] = tile;
    }

    // Set after the last tile is made, so the callback finds a complete shop.
    _shopReady = true;
    onUpdate(config);
}

void ShopController::LayOutArtifacts() {
    GameObject* page = GetTabPageContentObject(1);
    if (!page) return;
    // Replaces all tiles, whereas OnAvatarArtifacts keeps and refills the ones already there.
    DestroyChildren(*page);
    for (const Ptr<FArtifactPrice>& artifact : _newestArtifacts)
        MakeTile(artifactTemplate, *page).UpdateArtifactLot(artifact);
}

void ShopController::OnUpdateAvatar(const Ptr<FAvaUpdate>& player) {
    coinsText->SetText(std::to_string(player->coins));
    // The open description gets the balance too, so that it agrees with the coins shown above.
    itemDescription->SetBalance(player->coins);
    _getShopConfigInProgress = true;
    Services::player.GetShopConfig()
        .OnSuccess(Bind(this, &ShopController::OnAvatarArtifacts))
        .OnFail(Bind(this, [this](Ptr<FServiceError>) { _getShopConfigInProgress = false; }));
}

void ShopController::OnAvatarArtifacts(const Ptr<FShopConfig>& reply) {
    _getShopConfigInProgress = false;
    if (!reply) return;
    // Only the artifact page follows; the held configuration and its digest stay as they are.
    _newestArtifacts = reply->artifacts;
    GameObject* page = GetTabPageContentObject(1);
    if (!page) return;
    const int wanted = int(_newestArtifacts.size());
    // Surplus tiles go first, from the end. With 5 tiles and 3 artifacts, children 4 and 3 are
    // removed and 0 to 2 are refilled.
    for (int extra = page->ChildCount() - 1; extra >= wanted; --extra) {
        GameObject& doomed = page->Child(extra);
        doomed.SetParent(nullptr);
        doomed.Destroy();
    }
    for (int index = 0; index < wanted; ++index) {
        // The child count is read anew on each pass because MakeTile adds to it. With 3 tiles and
        // 5 artifacts, 0 to 2 are reused and 3 and 4 are made.
        ShopItemController& tile = index < page->ChildCount() ? page->Child(index).Get<ShopItemController>()
                                                              : MakeTile(artifactTemplate, *page);
        tile.UpdateArtifactLot(_newestArtifacts.at(size_t(index)));
    }
}

void ShopController::RemoveSoldOut(const Ptr<ProductLot>& lot) {
    GameObject* page = GetTabPageContentObject(0);
    GameObject* upgrades = page ? page->Find("UpgradeItems", Search::IncludeInactive) : nullptr;
    if (!upgrades) return;
    // The lot is compared as a Ptr, so the caller must pass the one its tile was built from. Just
    // the upgrade block is searched.
    for (ShopItemController* tile : upgrades->FindAllInChildren<ShopItemController>(Search::IncludeInactive))
        if (tile->Offer() && tile->Offer()->lot == lot) tile->Object().Destroy();
}

void ShopController::ClaimFree(const SharedOffer& offer) {
    // An empty token ends the call before a request is sent, which keeps a second tap from
    // claiming the offer twice. Keeping hands the token to the request.
    const InFlight::Token claiming = offer->claiming.Begin();
    if (!claiming) return;
    const std::string id = offer->offerId;
    Services::player.GetFreeFromStore(id)
        .Keeping(claiming)
        .OnSuccess([id](Ptr<FPurchaseResult> result) {
            Log::d("ShopController, GetFreeFromStore: " + id);
            if (GameContext::i) GameContext::i->ShopPanel().OnItemCreaturePurchase(result, id);
        })
        .OnFail([](Ptr<FServiceError> error) { FadeNotification::ShowError(error); });
}

void ShopController::OnItemCreaturePurchase(const Ptr<FPurchaseResult>& result, const std::string& offerId) {
    // When a creature's screens follow, their own fade covers the switch; a second fade would run over theirs.
    GameContext::i->CloseDialogsAndShowWorld(result->creatures.empty());
    // Looked up after the dialogs are closed, because a rebuild from OnHide replaces the tiles in
    // the map. An offer that is no longer listed skips this step, but its creatures are still
    // handled below.
    const auto tile = _creatureProducts.find(offerId);
    if (tile != _creatureProducts.end() && tile->second && _shopConfig && _shopConfig->creatures.contains(offerId)) {
        const Ptr<FItemCreatureGroup> group = _shopConfig->creatures.at(offerId);
        if (group->creature) {
            // A creature offer disappears once claimed. Erasing it from the held configuration
            // keeps later rebuilds from listing it again.
            tile->second->Object().SetActive(false);
            _shopConfig->creatures.erase(offerId);
        } else {
            // An item offer stays listed but disabled, and the flag in the held group carries that
            // over to a tile built later.
            tile->second->DisableItem();
            group->active = false;
        }
    }
    if (result->creadex) Cache::Creadex().ApplyCreadexUpdate(result->creadex);
    for (const Ptr<FCreaturePurchaseResult>& entry : result->creatures) {
        // An old creature means that an owned one has changed, so it is updated in the cache and
        // in the storage screen; otherwise the creature is new and is added.
        if (entry->oldCreature) {
            Cache::UserCreatures().UpdateCreature(entry->creature);
            GameContext::i->Storage().UpdateCreature(entry->creature);
        } else {
            Cache::UserCreatures().AddNewCreature(entry->creature);
            // Counted locally just when the reply brought no creadex, as the one applied above
            // would otherwise be raised a second time.
            if (!result->creadex) Cache::Creadex().IncrementCaughtCount(entry->creature);
        }
        // Tested before the old creature, so a first entry goes through the register screen, and
        // its details follow from the callback without the evolution show.
        if (result->creadex && entry->isFirst) {
            GameContext::i->ShowScreen(
                Prefabs::screens[ClientScreen::REGISTER_CREATURE],
                [entry, creadex = result->creadex](GameObject& screen) {
                    screen.Get<RegisterCreatureScreen>().Prepare(entry->creature->name, entry->creature->ancient,
                                                                 creadex, [entry] { ShowClaimedDetails(entry); });
                },
                nullptr);
        } else if (entry->oldCreature) {
            SoundManager::PlaySound(SoundResources::victory_middle);
            // The details, and on them the evolution show from the old creature to this one.
            ShowClaimedDetails(entry, true);
        } else {
            ShowClaimedDetails(entry);
        }
    }
}

} // namespace KorvelithGo
