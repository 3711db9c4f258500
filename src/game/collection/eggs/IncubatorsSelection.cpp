/*
 * Fills the chooser with one tile for each incubator of the bag and reports the id of the one
 * tapped. Show keeps the two callbacks, activates the chooser and fills the list; while it is
 * enabled, each hatching update refills the list through the same UpdateContent, with the callback
 * kept from Show. The shop opened from here gets the other callback, to run when it closes.
 */
#include "game/collection/eggs/IncubatorsSelection.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collection/eggs/EggItemController.h"
#include "game/shop/ShopController.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "state/EventBus.h"

namespace KorvelithGo {

void IncubatorItemController::Init(const FIncubator& incubator, Callback<void(std::string)> onSelect) {
    const bool free = IsFree(incubator);
    disableState->SetActive(!free);
    usagesValue->SetText(UsagesText(incubator.usagesLeft));
    button->SetInteractable(free);
    const bool roost = incubator.roostBuildingId && !incubator.roostBuildingId->empty();
    EggItemController::ShowOverlays(IncubatorTileOverlays(roost, incubator.itemType), *overlayDragon, *overlayCommon,
                                    *overlay10, *overlay20, *overlay50);
    // Without this, a second Init on the same tile would leave the earlier incubator's listener in
    // place, and one tap would report two ids.
    button->onClick.RemoveAllListeners();
    // The id is copied into the listener, which may run long after the reference to the message
    // has gone.
    if (free) button->onClick.AddListener([onSelect, id = incubator.incubatorId] { onSelect(id); });
}

void IncubatorsSelection::Show(std::vector<Ptr<FIncubator>> incubators, Action refreshHatchingData, OnSelect onSelect) {
    // Both callbacks are stored before the list is filled, because UpdateContent hands _onSelect
    // to every tile it makes.
    _refreshHatchingData = std::move(refreshHatchingData);
    _onSelect = std::move(onSelect);
    Object().SetActive(true);
    Object().MoveToFront();
    UpdateContent(std::move(incubators));
}

void IncubatorsSelection::Hide() {
    Object().SetActive(false);
}

void IncubatorsSelection::UpdateContent(std::vector<Ptr<FIncubator>> incubators) {
    GameObjectEx::ClearChildren(*list);
    SortIncubators(incubators);
    int shown = 0;
    for (const Ptr<FIncubator>& incubator : incubators) {
        // Roost incubators get no tile and are not counted, so a list holding only those still
        // brings up the empty note.
        if (incubator->roostBuildingId && !incubator->roostBuildingId->empty()) continue;
        GameObject& tile = tileTemplate.Instantiate(list.Get());
        tile.SetActive(true);
        tile.Get<IncubatorItemController>().Init(*incubator, _onSelect);
        ++shown;
    }
    emptyNote->SetActive(shown == 0);
}

void IncubatorsSelection::UpdateFromHatchingInfo(const Ptr<FUserHatchingInfo>& info) {
    UpdateContent(info->incubators);
}

void IncubatorsSelection::OpenShop() {
    BackButtonBehaviour::SetPriorityOrder("/EggDetails", "/ShopPanel");
    ShopController& shop = GameContext::i->ShopPanel();
    shop.ShowFiltered([](ItemType type) { return ItemTypeEx::IsIncubator(type); });
    shop.onClose = _refreshHatchingData;
}

void IncubatorsSelection::OnEnable() {
    // Subscribed only while enabled: a hidden chooser ignores updates, and its next Show brings a
    // fresh list.
    EventBus::ON_HATCHING_INFO_UPDATED.Subscribe(Bind(this, &IncubatorsSelection::UpdateFromHatchingInfo));
}

void IncubatorsSelection::OnDisable() {
    EventBus::ON_HATCHING_INFO_UPDATED.Unsubscribe(Bind(this, &IncubatorsSelection::UpdateFromHatchingInfo));
}

} // namespace KorvelithGo
