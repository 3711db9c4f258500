#include "game/catching/GotchaPanel.h"

#include "game/collection/loot/LootController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catching/CatchRules.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "game/world/notices/NotificationsController.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FCatchCreatureResult.h"
#include "protocol/messages/FUserCreature.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"

namespace KorvelithGo {
namespace {

void ShowRow(const Ref<GameObject>& row, const Ref<Text>& text, int value, std::string_view unit) {
    if (row) row->SetActive(value > 0);
    if (text) text->SetText(std::to_string(value) + std::string(unit));
}

/// Captures values only: it runs after the catching scene is gone.
void ShowDetails(Ptr<FCatchCreatureResult> result) {
    if (GameContext::i->lootController && result->loot) GameContext::i->lootController->ShowLootResult(result->loot);
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::CREATURE_DETAILS],
        [result](GameObject& screen) {
            screen.Get<CreatureDetailsScreen>().OnServerUpdate(
                result->userCreature,
                [result](Ptr<FUserCreature>) {
                    ShowWorldAfterCatch();
                    if (LootController* feed = GameContext::i->lootController.Get()) {
                        if (result->levelUpLoot) feed->ShowLootResult(result->levelUpLoot);
                        feed->DoShowDelayed();
                    }
                },
                false);
        },
        nullptr);
}

/// The player's new state, the new creature and its page of the book.
void ApplyCapture(const FCatchCreatureResult& r) {
    UpdateHandlers::Handle(r.avaUpdate);
    if (r.userCreature) {
        Cache::UserCreatures().AddNewCreature(r.userCreature);
        if (r.creadex)
            Cache::Creadex().ApplyCreadexUpdate(r.creadex);
        else
            Cache::Creadex().IncrementCaughtCount(r.userCreature);
    }
}

} // namespace

void AnnounceCapture(const Ptr<FCatchCreatureResult>& result) {
    if (!result || !result->caught || !result->userCreature) return;
    ApplyCapture(*result);
    // With no catching scene to show them, what the catch and a level that it brought give come into the feed now,
    // and into the bag also where there is no feed.
    if (result->loot) LootController::Receive(result->loot);
    if (result->levelUpLoot) LootController::Receive(result->levelUpLoot);
    if (NotificationsController* queue = GameContext::i->notificationsController.Get())
        queue->QueueNotification({.type = NotificationsController::DelayedNotificationType::MONSTER,
                                  .qty = 1,
                                  .creatureType = result->userCreature->name,
                                  .creadex = result->creadex,
                                  .creature = result->userCreature});
}

void ShowWorldAfterCatch() {
    if (Prefabs::screens[ClientScreen::WORLD].Get()) {
        GameContext::i->ShowWorldScreen(true);
        return;
    }
    // Without the world's screens (the scene tested alone) the player waits on the loading screen.
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::LOADING]);
}

void GotchaPanel::Show(Ptr<FCatchCreatureResult> result) {
    _gotchaResult = result;
    SetActive(true);
    const FCatchCreatureResult& r = *result;
    if (dustValue) dustValue->SetText(std::to_string(r.dust));
    if (candiesValue) candiesValue->SetText(std::to_string(r.candies));
    if (candyImg && r.candyType) candyImg->SetTexture(Sprites::GetCandyByName(*r.candyType));
    ShowRow(expMonsterNewRow, expMonsterNew, r.expCreatureNew, " XP");
    ShowRow(expMonsterRow, expMonster, r.expCreatureExisting, " XP");
    ShowRow(expAccurateRaw, expAccurate, r.expAccurate, " XP");
    ShowRow(expSpinRow, expSpin, r.expSpin, " XP");
    ShowRow(strikeRow, strike, r.streakDust, "");
    // The total is written close up, unlike the rows.
    if (totalExp) totalExp->SetText(std::to_string(TotalExperience(r)) + "XP");

    ApplyCapture(r);
}

void GotchaPanel::Close() {
    // Without a stored result there is no creature to show.
    if (!_gotchaResult) {
        ShowWorldAfterCatch();
        return;
    }
    const Ptr<FCatchCreatureResult> result = _gotchaResult;
    if (!result->creadex || !result->userCreature) {
        ShowDetails(result);
        return;
    }
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::REGISTER_CREATURE],
        [result](GameObject& screen) {
            screen.Get<RegisterCreatureScreen>().Prepare(result->userCreature->name, result->userCreature->ancient,
                                                         result->creadex, [result] { ShowDetails(result); });
        },
        nullptr);
}

} // namespace KorvelithGo
