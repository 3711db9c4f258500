/*
 * Connects incoming quest messages to the screens, caches and profile that show or keep them. Each
 * handler takes one message type and forwards it to a controller reached through GameContext or
 * WorldContext, checking first that the context exists. A quest update may carry a completed quest
 * inside it, which is handled as a message of its own. RegisterQuests ties the handlers to their
 * types, so a second call would add them again.
 */
#include "game/quests/Register.h"

#include "game/collection/bag/ItemsController.h"
#include "game/collection/loot/LootController.h"
#include "game/quests/ObeliskPanelController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestResultController.h"
#include "game/quests/QuestViews.h"
#include "game/quests/TutorQuests.h"
#include "game/world/WorldContext.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FActiveObjectsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/FQuestCompleted.h"
#include "protocol/messages/FQuestUpdate.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

void OnObeliskDetails(const Ptr<FObeliskDetails>& details) {
    if (GameContext::i) GameContext::i->Obelisk().Show(details);
}

// Null while there is no world or it has no quest controller; the update's completed part is still
// handled then.
QuestController* MapQuests() {
    return WorldContext::i && WorldContext::i->questController ? WorldContext::i->questController.Get() : nullptr;
}

void OnQuestUpdate(const Ptr<FQuestUpdate>& update) {
    if (QuestController* quests = MapQuests()) quests->OnQuestUpdate(update);
    if (update->completed) update->completed->Handle();
}

void ShowInFeed(const Ptr<FLoot>& loot) {
    if (!loot) return;
    // Without a feed to show it, the loot goes straight into the cached bag.
    if (GameContext::i && GameContext::i->lootController)
        GameContext::i->lootController->ShowLootResult(loot);
    else
        Cache::Bag().ApplyToCache(loot);
}

void OnQuestCompleted(const Ptr<FQuestCompleted>& completed) {
    // The player's state is handled before the result screen opens, so the screen finds the new
    // values.
    if (completed->avaUpdate) completed->avaUpdate->Handle();
    if (GameContext::i) GameContext::i->QuestResultController().Show(completed);
    if (completed->activeObjects) UserProfile::activeObjects = completed->activeObjects;
    ShowInFeed(completed->loot);
    ShowInFeed(completed->levelUpLoot);
    if (completed->loot) ItemsController::HandleLoot(*completed->loot);
}

/// After the list is stored and announced: a finished task's reward is offered.
void OfferTutorReward(const Ptr<FTutorQuestUpdate>&) {
    if (GameContext::i) GameContext::i->TutorQuestCompletedController().TryShowCompleted();
}

} // namespace

void RegisterQuests() {
    RegisterQuestViews();
    UpdateHandlers::Add<FObeliskDetails>(OnObeliskDetails);
    UpdateHandlers::Add<FQuestUpdate>(OnQuestUpdate);
    UpdateHandlers::Add<FQuestCompleted>(OnQuestCompleted);
    // The offer picks its task from the stored list, so it must run after the storing.
    UpdateHandlers::Add<FTutorQuestUpdate>(OfferTutorReward, UpdateStep::After);
}

} // namespace KorvelithGo
