/*
 * Passes the caller's filter and tap action to a creature list among its children, and lets
 * delayed loot show after it hides.
 */
#include "game/collection/heal/CreaturesHealMain.h"

#include "game/collection/loot/LootController.h"
#include "shell/GameContext.h"

namespace KorvelithGo {

void CreaturesHealMain::Show(CreatureList::Filter filter, CreatureList::TileAction onCreatureClick,
                             const std::string& sortOrderStorageTag, std::string noCreaturesTextKey) {
    Show();
    GetCreatureList().Show(
        std::move(filter), [](const FUserCreature&) { return false; }, std::move(onCreatureClick), sortOrderStorageTag,
        std::move(noCreaturesTextKey), true, nullptr);
}

CreatureList& CreaturesHealMain::GetCreatureList() {
    if (!_creatureList) _creatureList = Object().FindInChildren<CreatureList>(Search::IncludeInactive);
    return *_creatureList;
}

void CreaturesHealMain::Hide() {
    // Hides first, so that the loot does not come up against a chooser still open.
    DialogBehaviour::Hide();
    if (GameContext::i && GameContext::i->lootController) GameContext::i->lootController->DoShowDelayed();
}

void CreaturesHealMain::OnShow() {
    GetCreatureList();
}

void CreaturesHealMain::OnDisable() {
    // Reads the field and not the getter, so disabling never starts a search.
    if (_creatureList) _creatureList->HideHealTitle();
}

} // namespace KorvelithGo
