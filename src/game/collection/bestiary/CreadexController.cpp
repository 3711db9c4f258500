/*
 * Fills the bestiary grid from the cached creadex, with one slot per entry, numbered from 1 in
 * list order. Shown plainly, the panel drops any filter and action left from an earlier choice;
 * shown with them, a tap reports the entry's name instead. Without an action a slot calls
 * OpenPage, which hides the grid, shows the page and hands it a callback. That callback stores the
 * scroll position and calls Return, so the grid reappears where it stood.
 */
#include "game/collection/bestiary/CreadexController.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collection/bestiary/CreadexDetailsController.h"
#include "game/collection/bestiary/CreadexSlotController.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FCreadexEntry.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"

#include <fmt/format.h>

namespace KorvelithGo {

CreadexController& CreadexController::Panel() {
    return GameContext::i->GetPanel<CreadexController>(Prefabs::ui.creadexPanel);
}

void CreadexController::Show() {
    _filter = nullptr;
    _onSelect = nullptr;
    DialogBehaviour::Show();
}

void CreadexController::Show(Filter filter, SelectAction onSelect) {
    // Both rules are stored before the dialog is shown, so a grid built during the showing already
    // follows them.
    _filter = std::move(filter);
    _onSelect = std::move(onSelect);
    DialogBehaviour::Show();
    // Shown already, it still takes the chooser's rules.
    if (const Ptr<FCreadex> cached = Cache::Creadex().GetCachedValue()) UpdateCreadex(cached);
}

void CreadexController::OnEnable() {
    Cache::Creadex().Update(Bind(this, &CreadexController::UpdateCreadex));
}

void CreadexController::OnShow() {
    if (!scroll) return;
    if (auto* view = scroll->TryGet<ScrollView>()) {
        // The place is set just before Return and cleared at its end, so an ordinary opening
        // starts at the top.
        if (_returnPlace)
            view->SetNormalizedPosition(*_returnPlace);
        else
            view->ScrollToTop();
    }
}

void CreadexController::OpenPage(Ptr<FCreadexEntry> entry, int number, Ptr<FCreadex> creadex) {
    GameContext::i->FlashingPanelChange(Bind(this, [this, entry, number, creadex] {
        const auto* view = scroll ? scroll->TryGet<ScrollView>() : nullptr;
        const Vec2 place = view ? view->NormalizedPosition() : Vec2(0, 1);
        HideSilent();
        // A page opened from another page closes to the grid as well.
        GameContext::i->ShowScreen<CreadexDetailsController>(Prefabs::screens[ClientScreen::CREADEX])
            .Prepare(entry, number, creadex, [place] {
                GameContext::i->ShowWorldScreen(false);
                Panel()._returnPlace = place;
                Panel().Return();
            });
    }));
}

void CreadexController::Return() {
    ShowSilent();
    _returnPlace.reset();
}

void CreadexController::UpdateCreadex(Ptr<FCreadex> creadex) {
    GameObjectEx::ClearChildren(*gridPanel);
    CreadexSlotController::ClickAction onTap;
    // The lambda holds its own copy of the action, so slots keep the one they were built with.
    // With no action, onTap stays empty.
    if (_onSelect) onTap = [select = _onSelect](const Ptr<FCreadexEntry>& entry) { select(entry->name); };
    // Quantities of 2, 0 and 5 number the slots 1 to 3 and give "2 / 3".
    int number = 0, caught = 0;
    for (const Ptr<FCreadexEntry>& entry : creadex->entries) {
        ++number;
        if (entry->caughtQuantity > 0) ++caught;
        auto& slot = itemPanel.Instantiate(gridPanel.Get()).Get<CreadexSlotController>();
        slot.UpdateItem(number, entry, creadex, onTap);
        slot.SetLocked(_filter && !_filter(*entry));
        slot.Object().SetActive(true);
    }
    monstersCountText->SetText(fmt::format("{} / {}", caught, creadex->entries.size()));
}

} // namespace KorvelithGo
