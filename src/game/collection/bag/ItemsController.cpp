#include "game/collection/bag/ItemsController.h"

#include "game/catching/CatchCreatureController.h"

#include "engine/ui/Toggle.h"
#include "game/collection/artifacts/ArtifactDetailsPanel.h"
#include "game/collection/artifacts/DollPanel.h"
#include "game/collection/bag/ItemsListPanel.h"
#include "game/shop/ShopController.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemArtifact.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "util/Log.h"

namespace KorvelithGo {

void ItemsController::Show() {
    ItemsListPanel& list = *itemsList;
    list.creatureController = nullptr;
    list._filter = nullptr;
    list._onSelect = list._onRemove = nullptr;
    list._noItemsTextKey.reset(); // the plain bag says nothing when it is empty but shows its count
    shop->SetActive(false);
    DialogBehaviour::Show();
    list.Show();
    pageSwitch->SetActive(true);
    ShowPage(0);
}

void ItemsController::OnCreate() {
    DialogBehaviour::OnCreate();
    itemsTab->onValueChanged.AddListener(Bind(this, [this](bool on) {
        if (on) ShowPage(0);
    }));
    dollTab->onValueChanged.AddListener(Bind(this, [this](bool on) {
        if (on) ShowPage(1);
    }));
}

void ItemsController::ShowPage(int page) {
    itemsPage->SetActive(page == 0);
    doll->Object().SetActive(page == 1);
    itemsTab->SetOnSilently(page == 0);
    dollTab->SetOnSilently(page == 1);
}

void ItemsController::Show(BagFill::Filter filter, std::optional<std::string> noItemsTextKey, ItemAction onSelect,
                           ItemAction onRemove, bool activateShop) {
    Log::d("ItemsController Show");
    ItemsListPanel& list = *itemsList;
    list.creatureController = nullptr;
    list._filter = std::move(filter);
    list._noItemsTextKey = std::move(noItemsTextKey);
    list._onSelect = std::move(onSelect);
    list._onRemove = std::move(onRemove);
    shop->SetActive(activateShop);
    DialogBehaviour::Show();
    list.Show();
    // A chooser keeps to the items.
    pageSwitch->SetActive(false);
    ShowPage(0);
    if (list.IsActive()) list.Redraw(); // a chooser shown again over itself draws its new filter
}

void ItemsController::ShowFood(ItemAction onSelect, ItemAction onRemove, CatchCreatureController* creatureController) {
    Show([](const FBagItem& item) { return ItemTypeEx::IsFood(item.type) || ItemTypeEx::IsBall(item.type); },
         std::nullopt, std::move(onSelect), std::move(onRemove), false);
    if (!creatureController) return;
    itemsList->creatureController = creatureController;
    itemsList->Redraw(); // with the foods it lacks
}

void ItemsController::ShowArtifacts() {
    Show();
    ShowPage(1);
}

void ItemsController::UpdateArtifacts(const Ptr<FArtifactsUpdate>& update) {
    if (!GameContext::i) return;
    GameContext::i->ItemsPanel().doll->Prepare(update);
}

void ItemsController::OpenShop() {
    BackButtonBehaviour::SetPriorityOrder("/ItemsPanel", "/ShopPanel");
    const BagFill::Filter accepts = itemsList->_filter;
    ShopController& shopPanel = GameContext::i->ShopPanel();
    // A type is offered when one piece of it would be shown: a chooser of what the bag holds still offers what it
    // lacks.
    shopPanel.ShowFiltered([accepts](ItemType type) { return !accepts || accepts(FBagItem(type, 1, false, false)); });
    // What was bought shows in the list on the way back.
    shopPanel.onClose = Bind(this, [this] { itemsList->Redraw(); });
}

void ItemsController::HandleLoot(const FLoot& loot) {
    for (const Ptr<FLootItemArtifact>& artifact : loot.ItemsOf<FLootItemArtifact>()) {
        if (!artifact->notification) continue;
        GameContext::i->ArtifactsNotificationPanel().Show(artifact->artifact, artifact->notification);
        return;
    }
}

} // namespace KorvelithGo
