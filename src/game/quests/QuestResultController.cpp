#include "game/quests/QuestResultController.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/collection/loot/LootController.h"
#include "game/quests/QuestRules.h"
#include "game/world/WorldContext.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FHatchedEggs.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FQuestCompleted.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/TextureResources.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

void QuestResultDataItem::SetData(const Ptr<FBaseLootItem>& lootItem) {
    const std::optional<LootController::LootItemViewData> data = LootController::buildViewData(lootItem);
    lootItem->SetSprite(*lootItemIcon);
    lootItemText->SetText(data ? data->title : std::string());
    const bool counted = data && data->qty > 1;
    ShowQuantity(counted);
    if (counted) lootItemQuantity->SetText(data->qtyStr);
}

void QuestResultDataItem::ShowQuantity(bool shown) {
    quantityBadge->SetActive(shown);
    lootItemQuantity->SetActive(shown);
}

void QuestResultDataItem::SetTextWidth(float width) {
    if (!textLayout) return;
    // The widths are those of a row 1000 units wide; ours leaves its text 600 beside the picture.
    constexpr float scale = 0.6f;
    Sizing sizing = textLayout->Get();
    sizing.min.x = width * scale;
    textLayout->Set(sizing);
}

void QuestResultController::Show(const Ptr<FQuestCompleted>& questResult) {
    _questResult = questResult;
    Object().SetActive(true);
    Object().MoveToFront();
    if (questResult->goldenEgg && questResult->goldenEgg->egg && questResult->goldenEgg->egg->chooseCreature) {
        item1->SetActive(true);
        item1->lootItemIcon->SetTexture(nullptr);
        Prefabs::textures().LoadArtifactByName(std::string(goldenEggArtifact),
                                               Bind(item1.Get(), [item = item1](TexturePtr picture) {
                                                   item->lootItemIcon->SetTexture(std::move(picture));
                                               }));
        item1->lootItemText->SetText(
            LocalizationManager::GetLocalizedValue("key.artifact.chooseCreatureWeeklyQuestReward"));
        // An earlier result's second row and count have nothing to do with the egg.
        item1->ShowQuantity(false);
        item2->SetActive(false);
        item1->SetTextWidth(1000);
        return;
    }
    const QuestRules::ResultRows rows = QuestRules::PickResultRows(questResult->loot ? *questResult->loot : FLoot());
    // Empty loot shows the screen with neither row, and the rest of the result is handled all the same.
    item1->SetActive(bool(rows.first));
    if (rows.first) item1->SetData(rows.first);
    if (rows.second) {
        item2->SetActive(true);
        item2->SetData(rows.second);
        item1->SetTextWidth(500);
        item2->SetTextWidth(500);
        return;
    }
    item2->SetActive(false);
    item1->SetTextWidth(1000);
}

namespace {

// The loot feed flies over the panels, and so over this card too, with the very rewards that the card lists. While
// the card is up the feed flies under the panels instead, so that the card stays readable.
void LayLootFeed(bool underPanels) {
    if (!GameContext::i || !GameContext::i->lootController || !GameContext::i->globalPanelsContainer) return;
    GameObject& feed = GameContext::i->lootController->Object();
    const int panels = GameContext::i->globalPanelsContainer->SiblingIndex();
    // Either way the feed takes the panels' place, which puts it just under or just over them.
    if ((feed.SiblingIndex() < panels) != underPanels) feed.SetSiblingIndex(panels);
}

} // namespace

void QuestResultController::OnEnable() {
    LayLootFeed(true);
}

void QuestResultController::OnDisable() {
    LayLootFeed(false);
}

void QuestResultController::Close() {
    Object().SetActive(false);
    if (!_questResult || !_questResult->goldenEgg) return;
    if (WorldContext::i && WorldContext::i->IsPanelVisible(Prefabs::ui.mainMenuDialog))
        WorldContext::i->GetPanel<MainMenuDialog>(Prefabs::ui.mainMenuDialog).HideSilent();
    _questResult->goldenEgg->Handle();
}

} // namespace KorvelithGo
