/*
 * Connects arena and encounter messages from the server, and the alliance prompt, to the dialogs
 * that show them. RegisterArena installs the handlers, and the Arenas functions let other code
 * query, close or open the panels. Panels are reached through the current world or game context,
 * so most entry points first check that it exists and otherwise do nothing.
 */
#include "game/arena/Register.h"

#include "game/arena/ActiveObjectsPanel.h"
#include "game/arena/ArenaPanel.h"
#include "game/arena/ArenaViews.h"
#include "game/arena/EncounterPanelController.h"
#include "game/arena/SelectAllianceController.h"
#include "game/world/WorldContext.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAllianceChooseRequest.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FEncounterDetails.h"
#include "service/Stubs.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/Prompts.h"

namespace KorvelithGo {
namespace {

ArenaPanel* ArenaDialog() {
    return WorldContext::i ? &WorldContext::i->GetPanel<ArenaPanel>(Prefabs::ui.arenaPanel) : nullptr;
}

/// A building without defenders opens at once; one with defenders behind a fade.
void OnArenaDetails(const Ptr<FArenaDetails>& details) {
    if (!WorldContext::i) return;
    if (details->defenders.empty()) {
        if (ArenaPanel* panel = ArenaDialog()) panel->Show(details);
        return;
    }
    // The panel is looked up again inside the callback, so a world that is gone by the time it
    // runs opens nothing.
    GameContext::i->FlashingPanelChange([details] {
        if (ArenaPanel* panel = ArenaDialog()) panel->Show(details);
    });
}

void OnEncounterDetails(const Ptr<FEncounterDetails>& details) {
    // The prompt turn is taken last, so an encounter that cannot be shown now does not use it up.
    if (!GameContext::i || !GameContext::i->CanShowSuddenDialog() || !details->TakePromptTurn()) return;
    GameContext::i->FlashingPanelChange([details] { GameContext::i->Encounter().Show(details); });
}

void ShowAllianceChoice(Ptr<FAllianceChooseRequest> request) {
    // Closing without a choice reports the screen as seen; choosing a side does not run that
    // callback.
    GameContext::i->FlashingPanelChange([request] {
        GameContext::i->SelectAlliancePanel().Show(
            request, nullptr,
            [] { Services::player.MarkAllianceChooseScreenSeen().OnFail(FadeNotification::ShowError); }, false);
    });
}

} // namespace

namespace Arenas {

Ptr<FArenaDetails> OpenBuilding() {
    ArenaPanel* panel = ArenaPanel::Open();
    return panel ? panel->Data() : nullptr;
}

void CloseDialog() {
    if (ArenaPanel* panel = ArenaPanel::Open()) panel->Close();
}

void ShowActiveObjects() {
    if (WorldContext::i) WorldContext::i->GetPanel<ActiveObjectsPanel>(Prefabs::ui.activeObjectsList).Show();
}

} // namespace Arenas

void RegisterArena() {
    RegisterArenaViews();
    UpdateHandlers::Add<FArenaDetails>(OnArenaDetails);
    UpdateHandlers::Add<FEncounterDetails>(OnEncounterDetails);
    // This is a single slot, so assigning it replaces an earlier callback.
    Prompts::showAllianceChoice = [](Ptr<FAllianceChooseRequest> request) { ShowAllianceChoice(std::move(request)); };
}

} // namespace KorvelithGo
