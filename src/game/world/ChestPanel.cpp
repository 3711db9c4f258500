/*
 * Shows one chest at a time over a hidden world, asks the server for its contents and hands the
 * outcome to the caller's callback. ShowChest resets the state left by the previous chest and
 * raises `_showing`; OnPick sends that number along with the request, and the answer is matched
 * against it. A success starts the timer that ends in Close, while a refusal closes at once.
 */
#include "game/world/ChestPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/world/ChestController.h"
#include "game/world/CreatureController.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldLoot.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FOpenChestResult.h"
#include "service/Stubs.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"

namespace KorvelithGo {

// The creature controller goes inactive with the world, so a report arriving meanwhile vibrates at
// once in its ServerUpdate.
void ChestPanel::ShowWorld(bool show) {
    if (!WorldContext::i) return;
    WorldContext::i->SetWidgetActive(show);
    if (GameObject* figure = WorldContext::i->Character()) figure->SetActive(show);
    if (WorldContext::i->creatureController) WorldContext::i->creatureController->Object().SetActive(show);
}

void ChestPanel::ShowChest(GameObject& chest, Callback<void(bool)> onExit) {
    _chest = &chest;
    ++_showing;
    _onExit = std::move(onExit);
    isSuccessOpen = false;
    _levelUpLoot = nullptr;
    SetActive(true);
    Object().MoveToFront();
    responseTxt->SetText("");
    ShowWorld(false);
    openButton->SetActive(true);
    dropAnimation->Reset();
    _onPickPress = false;
}

void ChestPanel::OnPick() {
    // One request per showing: the flag is reset only by ShowChest.
    if (_onPickPress || errorContainer->IsActiveSelf() || !_chest) return;
    openButton->SetActive(false);
    _onPickPress = true;
    if (auto* animator = _chest->FindInChildren<Animator>(Search::IncludeInactive)) animator->SetTrigger("Open");
    // The contents are the player's even if the panel has gone, or moved on, by the time they come.
    Services::map.OpenChestResult(_chest->Get<ChestData>().chest)
        .OnSuccess([panel = Ref<ChestPanel>(this), showing = _showing](Ptr<FOpenChestResult> result) {
            OnResult(panel, showing, result);
        })
        .OnFail(Bind(this, [this, showing = _showing, chest = _chest](Ptr<FServiceError> error) {
            OnRefused(showing, chest, error);
        }));
}

bool ChestPanel::StillShows(unsigned showing) const {
    return IsActive() && showing == _showing;
}

void ChestPanel::OnResult(Ref<ChestPanel> panel, unsigned showing, Ptr<FOpenChestResult> result) {
    // If chest 1 is closed and the panel now shows number 2, an answer carrying 1 goes straight to
    // WorldLoot.
    if (panel && panel->StillShows(showing)) return panel->OnOpened(result);
    if (result->loot) WorldLoot::Show(result->loot);
    if (result->levelUpLoot) WorldLoot::ShowLater(result->levelUpLoot);
}

void ChestPanel::OnOpened(Ptr<FOpenChestResult> result) {
    isSuccessOpen = true;
    dropAnimation->SetActive(true);
    SoundManager::PlaySound(SoundResources::chest_open);
    _levelUpLoot = result->levelUpLoot;
    _closing = After(closeAfter, Bind(this, [this] { Close(true); }));
    if (result->loot) {
        SoundManager::PlaySound(SoundResources::item_appeared);
        dropAnimation->ShowResult(result->loot);
    }
}

void ChestPanel::OnRefused(unsigned showing, Ref<GameObject> chest, Ptr<FServiceError> error) {
    if (StillShows(showing)) Close(false);
    if (chest) chest->SetActive(false);
    FadeNotification::ShowError(error);
}

void ChestPanel::Close(bool isPick) {
    // An early close ends the timer, which would otherwise close whichever chest is shown then.
    _closing.Cancel();
    ShowWorld(true);
    SetActive(false);
    // Taken out before it is shown, so a second Close has none to show again.
    if (const Ptr<FLoot> levelUp = std::exchange(_levelUpLoot, nullptr)) WorldLoot::Show(levelUp);
    // Closing by hand passes false, but once the contents have come the caller still gets true and
    // hides the chest. The callback is moved out first, so it runs once.
    if (_onExit) std::exchange(_onExit, nullptr)(isPick || isSuccessOpen);
}

void ChestPanel::MakeClose() {
    if (IsActive()) Close(false);
}

} // namespace KorvelithGo
