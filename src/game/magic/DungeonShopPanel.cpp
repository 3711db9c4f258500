/*
 * Runs the trader's screen and the purchase of its offer. DungeonShopPanel sets up the scene for
 * the details it is given, checks the distance every second and opens the offer when the chest is
 * tapped, handing over HandleSuccess as the callback. DungeonShopOfferPanel weighs the price
 * against PlayerHoldings, which feeds both the buy button and the red marks. A successful purchase
 * goes from the server's answer through OnBought to HandleSuccess, which closes the panels,
 * applies the new state and shows the artifact.
 */
#include "game/magic/DungeonShopPanel.h"

#include "game/collection/artifacts/ArtifactDetailsPanel.h"
#include "game/collection/bag/ItemsController.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/MagicRules.h"
#include "game/world/BuildingController.h"
#include "game/world/BuildingData.h"
#include "game/world/CameraControl.h"
#include "game/world/MapPlace.h"
#include "game/world/WorldContext.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "protocol/EnumTraits.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/DungeonShopOffer.h"
#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FDungeonShopDetails.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "service/cache/BagCache.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/kit/Theme.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/resources/TextureResources.h"
#include "shell/widgets/InteractiveButton.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// Missing details count as not too far, so callers that need details test for them separately.
bool ShopTooFar(const FDungeonShopDetails* details) {
    return details && MapPlace::IsFartherThanActivationRadius(details->coords->toGroundLevel());
}

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

} // namespace

// The offer

bool DungeonShopOfferPanel::isTooFar() const {
    return ShopTooFar(_details.Get());
}

// The details must hold an offer, since it is read here without a test; OnChestClick makes sure of
// that.
void DungeonShopOfferPanel::Show(Ptr<FDungeonShopDetails> details, Callback<void(Ptr<FArtifactsUpdate>)> onSuccess) {
    _details = std::move(details);
    _onSuccess = std::move(onSuccess);
    // An earlier answer is dropped, so that free incubators count as unknown until the new request
    // is answered.
    _hatchingInfo = nullptr;
    _buying = false;
    const DungeonShopOffer& offer = *_details->offer;
    Title->SetText(LocalizationManager::ToUpper(LocalizedTitles::Artifact(offer.artifactName)));
    Description->SetText(LocalizedTitles::ArtifactDescriptionLong(EnumName(offer.artifactName)));
    Prefabs::textures().LoadArtifactByName(offer.artifactName,
                                           Bind(this, [this](TexturePtr texture) { Icon->SetTexture(texture); }));
    ArtifactNamePrice->SetText(LocalizationManager::ToUpper(LocalizedTitles::Artifact(offer.prevArtifactName)));
    Prefabs::textures().LoadArtifactByName(
        offer.prevArtifactName, Bind(this, [this](TexturePtr texture) { ArtifactIconPrice->SetTexture(texture); }));
    DustPrice->SetText(fmt::format("{}", offer.dust));
    CoinsPrice->SetText(fmt::format("{}", offer.coins));
    GameObjectEx::ClearChildren(*ItemsPriceContainer);
    // These texts belong to the rows just cleared, so the list is emptied with them.
    _itemPrices.clear();
    for (const auto& [name, count] : offer.items) {
        GameObject& row = GameObjectEx::InstantiateChild(*ItemsPriceContainer, ItemPriceTemplate);
        row.FindInChildren<Image>(Search::IncludeInactive)->SetTexture(Sprites::GetItemByName(name));
        Text& price = *row.FindInChildren<Text>(Search::IncludeInactive);
        price.SetText(fmt::format("{}\n{}", count, LocalizedTitles::ItemForCount(name, count)));
        _itemPrices.emplace_back(name, price);
        row.SetActive(true);
    }
    // The panel does not wait for this: UpdateButton runs below with the incubators unknown, and
    // again when the answer comes.
    Services::userCreature.GetHatchingInfo()
        .OnSuccess(Bind(this, &DungeonShopOfferPanel::UpdateHatchingInfo))
        .OnFail(FadeNotification::ShowError);
    UpdateButton();
    SetActive(true);
    Object().SetActive(true);
    GameObjectEx::ForceRebuildLayouts(Object());
}

void DungeonShopOfferPanel::UpdateHatchingInfo(Ptr<FUserHatchingInfo> info) {
    _hatchingInfo = std::move(info);
    UpdateButton();
}

// The owns test keeps a reference to the current avaUpdate, so the result is for immediate use,
// not for storing. The hatching info is held by a pointer of its own.
MagicRules::Holdings DungeonShopOfferPanel::PlayerHoldings() const {
    const FAvaUpdate& player = *UserProfile::avaUpdate;
    const Ptr<FUserHatchingInfo> hatching = _hatchingInfo;
    return {
        .owns = [&player](
                    ArtifactName name) { return std::ranges::find(player.artifacts, name) != player.artifacts.end(); },
        .itemCount =
            [](ItemType type) {
                // An item that is not in the cached bag counts as 0.
                const Ptr<FBagItem> item = Cache::Bag().GetCachedItem(type);
                return item ? item->count : 0;
            },
        .freeIncubators = [hatching](ItemType type) -> std::optional<int> {
            // No value means not known yet, which is different from 0, none free.
            if (!hatching) return std::nullopt;
            // Of three incubators of this type, one with an egg in it, the result is 2.
            return int(std::ranges::count_if(hatching->incubators, [type](const Ptr<FIncubator>& incubator) {
                return incubator && incubator->itemType == type && !incubator->eggId;
            }));
        },
        .dust = player.dust,
        .coins = player.coins,
    };
}

bool DungeonShopOfferPanel::CanBuy() const {
    // Distance is part of the answer: a player who can pay but stands too far away gets false.
    if (!_details || !_details->offer || isTooFar()) return false;
    return MagicRules::CanPay(*_details->offer, PlayerHoldings());
}

void DungeonShopOfferPanel::UpdateButton() {
    // When distance alone forbids the purchase, the button is off but no price turns red.
    BuyButton->SetInteractable(!_buying && CanBuy());
    if (!_details || !_details->offer) return;
    // What the player lacks is red before the press, which then only says so.
    const MagicRules::Shortfall lacking = MagicRules::Lacking(*_details->offer, PlayerHoldings());
    // The usual colour is set again too, because the same texts stay in use when a shortage ends
    // or another offer is shown.
    const auto mark = [](const Ref<Text>& text, bool isShort, Color usual) {
        if (text) text->SetColor(isShort ? kit::danger : usual);
    };
    mark(ArtifactNamePrice, lacking.exchanged, kit::ink);
    mark(DustPrice, lacking.dust, kit::ink);
    mark(CoinsPrice, lacking.coins, kit::ink);
    for (const auto& [name, text] : _itemPrices)
        mark(text, lacking.items.contains(name), kit::softInk);
}

void DungeonShopOfferPanel::BuyArtifact() {
    // Distance is tested before CanBuy, which is also false when too far; otherwise a distant
    // player would be told that resources are lacking.
    if (_buying || isTooFar()) return;
    if (!CanBuy()) {
        FadeNotification::ShowError(Localized("key.ServiceException.Cause.NOT_ENOUGH_RESOURCES"));
        return;
    }
    // Set before the request leaves, so that a second press ends at the first test.
    _buying = true;
    BuyButton->SetInteractable(false);
    Services::player
        .BuyArtifactInDungeonShop(FClientRequest::CurrentLocation(),
                                  New<FBuildingRequest>(_details->id, _details->coords, std::nullopt))
        .OnSuccess(Bind(this, &DungeonShopOfferPanel::OnBought))
        .OnFail(Bind(this, &DungeonShopOfferPanel::OnBuyFailed));
}

void DungeonShopOfferPanel::OnBought(Ptr<FArtifactsUpdate> update) {
    // The button is not refreshed here; Show works it out afresh the next time the offer opens.
    _buying = false;
    _onSuccess(update);
}

void DungeonShopOfferPanel::OnBuyFailed(Ptr<FServiceError> error) {
    // UpdateButton reads the flag, so it has to be cleared first for the button to work again.
    _buying = false;
    UpdateButton();
    FadeNotification::ShowError(error);
}

void DungeonShopOfferPanel::Close() {
    GameContext::i->FlashingPanelChange(Bind(this, [this] { Object().SetActive(false); }));
}

// The trader

DungeonShopPanel& DungeonShopPanel::Get() {
    return WorldContext::i->GetPanel<DungeonShopPanel>(Prefabs::ui.dungeonShopPanel);
}

bool DungeonShopPanel::isTooFar() const {
    return ShopTooFar(_data.Get());
}

void DungeonShopPanel::OnStart() {
    // The player can walk while the panel is open, so the distance is checked again and again.
    Every(1, Bind(this, &DungeonShopPanel::UpdateLabels), 1);
}

void DungeonShopPanel::Show(Ptr<FDungeonShopDetails> details) {
    ShowSilent();
    PlayOnShowSound();
    _data = details;
    GameObject* building = WorldContext::i->buildingController
                               ? WorldContext::i->buildingController->GetBuildingObject(details->id)
                               : nullptr;
    CameraControl* camera = CameraControl::Main();
    Background->SetActive(true);
    // Without the building's object or a camera there is nothing to zoom to, and the background
    // takes its final alpha, about 0.77, at once instead of fading in over 1.5 seconds.
    if (building && camera) {
        camera->ZoomTo(building, {0, 53, 50});
        GameObjectEx::SetAlpha(*Background, 0);
        StartRoutine(GameObjectEx::Fade(Background, BackgroundAlpha, 1.5f));
    } else {
        GameObjectEx::SetAlpha(*Background, BackgroundAlpha);
    }
    WorldContext::i->SetWidgetActive(false);
    CreateAvatarObject(*Avatar, UserProfile::userInfo->avatarAppearanceDetails);
    // A negative appearance asks for a random figure, so the trader can look different at each
    // opening.
    CreateAvatarObject(*Trader, -1);
    // The starting state for UpdateLabels, which acts on changes from it.
    _prevIsTooFar = isTooFar();
    UpdateDetails(details, _prevIsTooFar);
    OfferPanel->Object().SetActive(false);
    SetActive(true);
    // OnHide undoes this with the same object and method, and also restores the widgets, the zoom
    // and the music changed here.
    EventBus::BUILDING_DESTROY.Subscribe(Bind(this, &DungeonShopPanel::HideIfShopRemoved));
    // The chest stands open while it holds an offer.
    ChestAnim->SetActive(details->offer != nullptr);
    ClosedChest->SetActive(details->offer == nullptr);
    SoundManager::PlayMusic(MusicResources::music_active_objects);
}

void DungeonShopPanel::CreateAvatarObject(GameObject& holder, int appearance) {
    GameObjectEx::ClearChildren(holder);
    if (appearance < 0) {
        Random& random = Random::Shared();
        const auto type = AvatarAppearType(random.Int(0, 4));
        GameObject* figure = Creatures::InstantiateAvatarByType(type, &holder);
        if (!figure) return;
        AvatarItemSetup& style = AvatarItemSetup::Of(*figure);
        AvatarAppearance::Styles styles{};
        // Each row of styles gets its own pick. The upper bound is kept at 1 or more, so that a
        // row of size 0 still gives a range that runs upwards.
        for (int row = 0; row < AvatarAppearance::styleCount; ++row)
            styles[size_t(row)] = random.Int(0, std::max(style.RowSize(row), 1));
        style.UpdateStyle(styles);
        return;
    }
    GameObject* figure = Creatures::InstantiateAvatarByType(FUserInfo::GetAvatarAppearType(appearance), &holder);
    if (figure) AvatarItemSetup::Of(*figure).UpdateStyle(appearance);
}

void DungeonShopPanel::UpdateDetails(Ptr<FDungeonShopDetails> details, bool tooFar) {
    if (!details) return;
    ErrorBg->SetActive(tooFar);
    const double metres = MapPlace::DistanceFromPlayer(details->coords->toGroundLevel());
    // "0.#": one decimal, none when it is a zero.
    std::string kilometres = fmt::format("{:.1f}", MagicRules::TooFarKilometres(metres));
    // So 1.0 is shown as 1, while 1.5 stays as it is.
    if (kilometres.ends_with(".0")) kilometres.resize(kilometres.size() - 2);
    errorText->SetText(LocalizationManager::GetLocalizedValue("key.error.buildingTooFar", kilometres));
    // The buy button depends on the distance, so an open offer is worked out again.
    if (OfferPanel && OfferPanel->Object().IsActiveSelf()) OfferPanel->UpdateButton();
}

void DungeonShopPanel::UpdateLabels() {
    if (!Object().IsActive() || !_data) return;
    if (isTooFar() == _prevIsTooFar) return;
    // The two values differ here, so flipping the stored one makes it equal to the new state
    // without measuring again.
    _prevIsTooFar = !_prevIsTooFar;
    UpdateDetails(_data, _prevIsTooFar);
}

void DungeonShopPanel::HideIfShopRemoved(Ref<BuildingData> building) {
    // The event can bring a building of another type, which leaves the panel open.
    if (building && building->building && building->building->type == BuildingType::DUNGEON_SHOP) HideSilent();
}

void DungeonShopPanel::OnChestClick() {
    if (!_data || isTooFar()) return;
    if (!_data->offer) {
        FadeNotification::ShowError(Localized("key.dungeon_shop.noOffer"));
        return;
    }
    OfferPanel->Show(_data, Bind(this, &DungeonShopPanel::HandleSuccess));
}

void DungeonShopPanel::HandleSuccess(Ptr<FArtifactsUpdate> update) {
    // The purchase stands when its answer comes after the player has closed the panels; only what is shown closes.
    if (OfferPanel->Object().IsActiveSelf()) OfferPanel->Close();
    if (Object().IsActiveSelf()) Hide();
    if (update->avaUpdate) update->avaUpdate->Handle();
    ItemsController::UpdateArtifacts(update);
    // OnHide leaves _data in place, so the artifact can still be named after the panel has closed.
    if (_data && _data->offer)
        GameContext::i->ArtifactsNotificationPanel().Show(_data->offer->artifactName, update->notification);
}

void DungeonShopPanel::OnHide() {
    Background->SetActive(false);
    // Hiding allows for a world that no longer exists, while Show needs one.
    if (WorldContext::i) WorldContext::i->SetWidgetActive(true);
    if (CameraControl* camera = CameraControl::Main()) camera->ExitZoom();
    SoundManager::PlayMusic(MusicResources::music_common);
    EventBus::BUILDING_DESTROY.Unsubscribe(Bind(this, &DungeonShopPanel::HideIfShopRemoved));
}

} // namespace KorvelithGo
