#include "game/world/WorldObjects.h"

#include "game/world/ActivePointPanel.h"
#include "game/world/ChestController.h"
#include "game/world/CreatureController.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldLoot.h"
#include "game/world/WorldObjectViews.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FChestUpdate.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FPickItemsResponse.h"
#include "shell/dialogs/DailyStreakPanel.h"
#include "shell/resources/Prefabs.h"
#include "state/SessionReset.h"

namespace KorvelithGo {
namespace {

/// The stop panel, when the world screen has made it and it is open.
ActivePointPanel* OpenStopPanel() {
    if (!WorldContext::i || !WorldContext::i->IsPanelVisible(Prefabs::ui.activePointPanel)) return nullptr;
    return &WorldContext::i->GetPanel<ActivePointPanel>(Prefabs::ui.activePointPanel);
}

void OnPickedItems(const Ptr<FPickItemsResponse>& picked) {
    // The loot of a spin answered once the panel shows another stop goes to the feed.
    if (ActivePointPanel* panel = OpenStopPanel(); panel && panel->TakesPickedLoot())
        panel->dropAnim->ShowResult(picked->loot);
    else
        WorldLoot::Show(picked->loot);
    if (picked->loot->streakIndex) DailyStreakPanel::Show(*picked->loot->streakIndex);
    if (picked->levelUpLoot) WorldLoot::ShowLater(picked->levelUpLoot);
}

/// Before the map takes the record, the stop panel shows it if it shows that stop.
void OnBuildingFirst(const Ptr<FBuilding>& building) {
    if (ActivePointPanel* panel = OpenStopPanel()) panel->TryUpdateBuilding(building);
}

void OnChests(const Ptr<FChestUpdate>& update) {
    if (WorldContext::i && WorldContext::i->chestController) WorldContext::i->chestController->ServerUpdate(update);
}

void OnCreatures(const Ptr<FCreatureUpdate>& update) {
    if (WorldContext::i && WorldContext::i->creatureController)
        WorldContext::i->creatureController->ServerUpdate(update);
}

} // namespace

void RegisterWorldObjects() {
    RegisterWorldObjectViews();
    UpdateHandlers::Add<FPickItemsResponse>(OnPickedItems);
    UpdateHandlers::Add<FBuilding>(OnBuildingFirst, UpdateStep::Before);
    UpdateHandlers::Add<FChestUpdate>(OnChests);
    UpdateHandlers::Add<FCreatureUpdate>(OnCreatures);
    SessionReset::Add(CreatureData::ForgetStart);
}

} // namespace KorvelithGo
