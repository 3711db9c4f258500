/*
 * Runs one dialog in two forms: ShowAll lists the creatures with the eggs as a second page, and
 * ShowCreatures makes a chooser of creatures alone. Both bring up the dialog, hand the filters and
 * tap actions to the creature panel and then switch the egg page on or off. The two panels are
 * looked up at first use and kept. Pushed creatures and lists go straight to the creature panel,
 * which holds the list itself.
 */
#include "game/collection/storage/StorageControllerMain.h"

#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/eggs/EggPanel.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabNavigator.h"
#include "util/Log.h"

namespace KorvelithGo {

void StorageControllerMain::ShowMyCreatures() {
    // It opens on the creatures; the eggs are its second page.
    GameContext::i->Storage().ShowAll(
        [](CreatureTileController& tile) {
            if (tile.IsEmpty()) return;
            // The creature is taken out of the tile at once, because grid cells are recycled and
            // this one may show another creature by the time the panel change runs.
            const Ptr<FUserCreature> creature = tile.UserCreature();
            GameContext::i->FlashingPanelChange([creature] {
                GameContext::i->Storage().HideSilent();
                GameContext::i->ShowScreen<CreatureDetailsScreen>(Prefabs::screens[ClientScreen::CREATURE_DETAILS])
                    .OnServerUpdate(
                        creature,
                        [](const Ptr<FUserCreature>&) {
                            GameContext::i->ShowWorldScreen(false);
                            // Brings back the dialog hidden above, without going through ShowAll,
                            // so the list is neither set up anew nor scrolled to the top.
                            GameContext::i->Storage().ShowSilent();
                        },
                        true);
            });
        },
        CreaturePanel::CREATURE_LIST_SORT_PERSIST_TAG_MONSTRUM);
}

void StorageControllerMain::ShowAgain() {
    StorageControllerMain& storage = GameContext::i->Storage();
    CreaturePanel& list = storage.GetCreaturePanel();
    // A list that the server pushed to a tab that was never opened has no filter and no tap to go with it.
    if (!list.WasOpened() || !list.ShownList()) return ShowMyCreatures();
    // Passes no filter or tap action, so the list goes on with those of its last opening.
    list.UpdateData();
    storage.ShowSilent();
}

CreaturePanel& StorageControllerMain::GetCreaturePanel() {
    // The search covers inactive objects, as the panel's page may be switched off. The result is
    // dereferenced, so the pages must exist before the first call.
    if (!_creaturePanel) _creaturePanel = Object().FindInChildren<CreaturePanel>(Search::IncludeInactive);
    return *_creaturePanel;
}

void StorageControllerMain::ShowAll(TileAction onCreatureClick, const std::string& sortOrderStorageTag) {
    Show();
    GetCreaturePanel().Show(std::move(onCreatureClick), sortOrderStorageTag);
    EnableEggPanel(true);
    // The panels are reused between openings and would otherwise stay where they were last
    // scrolled.
    GameObjectEx::ScrollToTop(GetCreaturePanel().Object());
    if (EggPanel* eggs = GetEggPanel()) {
        eggs->ShowEggs();
        GameObjectEx::ScrollToTop(eggs->Object());
    }
}

void StorageControllerMain::Show(Filter filter, Filter disabledFilter, TileAction onCreatureClick,
                                 const std::string& sortOrderStorageTag) {
    // The short form of the chooser: no heal callback, no marks, no battle tiles or border, and a
    // forced update because no ready list is passed.
    ShowCreatures(std::move(filter), std::move(disabledFilter), std::move(onCreatureClick), nullptr, std::nullopt,
                  false, false, sortOrderStorageTag, true, nullptr);
}

void StorageControllerMain::ShowCreatures(Filter filter, Filter disabledFilter, TileAction onCreatureClick,
                                          TileAction onHealDialogClose,
                                          std::optional<std::vector<std::string>> markedIds, bool tileBattleMode,
                                          bool showBorder, const std::string& sortOrderStorageTag, bool forceUpdate,
                                          Ptr<FUserCreaturesList> creaturesList) {
    Show();
    // The false after showBorder is transferEnabled: creatures cannot be given away from a
    // chooser.
    GetCreaturePanel().Show(std::move(filter), std::move(disabledFilter), std::move(onCreatureClick),
                            std::move(onHealDialogClose), std::move(markedIds), tileBattleMode, showBorder, false,
                            sortOrderStorageTag, forceUpdate, std::move(creaturesList));
    EnableEggPanel(false);
}

void StorageControllerMain::UpdateCreaturesList(Ptr<FUserCreaturesList> list) {
    GetCreaturePanel().UpdateCreaturesList(std::move(list));
}

void StorageControllerMain::UpdateCreature(const Ptr<FUserCreature>& creature) {
    GetCreaturePanel().UpdateData(creature);
}

void StorageControllerMain::UpdateEggs() {
    if (EggPanel* eggs = GetEggPanel()) eggs->RefreshEggsData();
}

EggPanel* StorageControllerMain::GetEggPanel() {
    // Only a panel that was found is kept, so a call made too early returns null and the next one
    // searches again.
    if (!_eggPanel)
        if (EggPanel* found = Object().FindInChildren<EggPanel>(Search::IncludeInactive)) _eggPanel = *found;
    return _eggPanel ? _eggPanel.Get() : nullptr;
}

void StorageControllerMain::EnableEggPanel(bool enable) {
    // A chooser of creatures shows one page, with neither the eggs' title nor their buttons, and cannot be paged there.
    if (EggPanel* eggs = GetEggPanel()) {
        eggs->Object().SetActive(enable);
        // Called for both values, because even with the eggs enabled the dialog opens on the
        // creatures.
        eggs->OnTabHidden();
        if (eggs->BottomSettings) eggs->BottomSettings->SetActive(enable);
        if (eggs->tabTitle) eggs->tabTitle->Object().SetActive(enable);
    }
    // Stands outside the test for the egg panel, so paging is set even when there is none.
    Object().Get<TabNavigator>().ToggleScrollRect(enable);
}

void StorageControllerMain::OnShow() {
    // Called only to fill _creaturePanel, which OnDisable reads without searching.
    GetCreaturePanel();
    Services::player.DialogOpened("Creatures")
        .OnSuccess([](const Ptr<FTutorQuestUpdate>& update) {
            if (update) update->Handle(); // an answer may hold nothing new
        })
        .OnFail([](const Ptr<FServiceError>&) { Log::w("The storage's opening was not reported"); });
}

void StorageControllerMain::OnDisable() {
    DialogBehaviour::OnDisable();
    // Tests the kept reference instead of calling GetCreaturePanel, which would search and
    // dereference while the dialog is being disabled.
    if (_creaturePanel) _creaturePanel->HideHealTitle();
}

} // namespace KorvelithGo
