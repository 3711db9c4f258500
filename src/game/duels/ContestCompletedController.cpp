/*
 * Rebuilds the whole standings list from each contest update, so the only thing carried over is
 * the nickname of an open section, read back from its header's text before the old list is
 * cleared. SetupHeaderItem runs first in every new section, because the battle rows, the reopening
 * and the arrows all depend on the IsCompleted and IsMyself flags it sets. Battles reach their
 * section by matching nicknames. After that, only OnToggleAccordionItem touches a section, to turn
 * its arrow.
 */
#include "game/duels/ContestCompletedController.h"

#include "engine/ui/AccordionSection.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/duels/ContestController.h"
#include "game/duels/ContestProgressController.h"
#include "game/duels/ContestRules.h"
#include "protocol/messages/FContestBattle.h"
#include "protocol/messages/FContestStats.h"
#include "protocol/messages/FContestUpdate.h"
#include "shell/GameObjectEx.h"
#include "state/LocalizationManager.h"
#include "util/Utils.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

constexpr Color ownHeaderColor = Color::Hex(0xFFFFFF);

} // namespace

void ContestCompletedHeaderItem::SetupHeaderItem(const FContestStats& stats, int userBattlesCount) {
    IsCompleted = ContestRules::HasFinished(stats, userBattlesCount);
    IsMyself = stats.isMyself;
    Nickname->SetText(stats.nickname);
    ProgressBar->SetActive(!IsCompleted);
    Score->Object().SetActive(IsCompleted);
    HpPercent->Object().SetActive(IsCompleted);
    // Only a finished header gets an arrow, black or white by owner, because only a finished
    // section is given battle rows to open.
    ArrowExpandBlack->SetActive(IsCompleted && !IsMyself);
    ArrowExpandWhite->SetActive(IsCompleted && IsMyself);
    if (IsCompleted) {
        Score->SetText(fmt::format("{} - {}", stats.winCount, stats.lostCount));
        HpPercent->SetText(fmt::format("{}%", Utils::roundPercent(stats.hpPercentTotal)));
    } else {
        ProgressFiller->SetFillAmount(ContestRules::ProgressShare(stats, userBattlesCount));
    }
    // There is no branch that restores the colours, so this relies on a header fresh from the
    // template.
    if (IsMyself)
        for (Text* text : {&*Nickname, &*Score, &*HpPercent})
            text->SetColor(ownHeaderColor);
    Background->SetActive(IsMyself);
}

void ContestCompletedItem::SetupItem(const FContestBattle& battle) {
    Nickname->SetText(battle.nicknameOpponent);
    const auto [result, color] = ContestProgressItem::ResultOf(battle);
    Result->SetText(result);
    Nickname->SetColor(color);
    Result->SetColor(color);
}

void ContestCompletedController::HandleContestUpdate(const Ptr<FContestUpdate>& update) {
    // Must be read before the children are cleared. If several sections are open, the last one
    // wins.
    std::optional<std::string> open;
    for (GameObject& section : Accordion->Children())
        if (auto* accordion = section.TryGet<engine::AccordionSection>(); accordion && accordion->IsOpen())
            if (auto* header = section.FindInChildren<ContestCompletedHeaderItem>(Search::IncludeInactive))
                open = header->Nickname->GetText();
    GameObjectEx::ClearChildren(*Accordion);
    for (const Ptr<FContestStats>& row : update->stats) {
        GameObject& made = SectionTemplate.Instantiate(Accordion.Get());
        made.SetActive(true);
        auto& header = *made.FindInChildren<ContestCompletedHeaderItem>(Search::IncludeInactive);
        header.SetupHeaderItem(*row, update->userBattlesCount);
        auto& section = made.Get<engine::AccordionSection>();
        // A participant still fighting gets an empty body; the rows appear in the rebuild that
        // first finds all the battles fought.
        if (header.IsCompleted)
            for (const Ptr<FContestBattle>& battle : update->battles)
                if (battle->nickname == row->nickname) {
                    GameObject& item = ItemTemplate.Instantiate(&section.body->Object());
                    item.SetActive(true);
                    item.Get<ContestCompletedItem>().SetupItem(*battle);
                }
        // The listener outlives this loop pass, so it holds a Ref and tests it before use rather
        // than keeping the bare reference.
        const Ref<engine::AccordionSection> held(&section);
        section.onToggled.AddListener(Bind(this, [this, held](bool) {
            if (held) OnToggleAccordionItem(*held);
        }));
        // Comes after the listener is added, so that a toggle raised by the reopening also turns
        // the arrow. With nothing open before, `open` is empty and matches no nickname.
        if (header.IsCompleted && open == row->nickname) section.SetOpen(true);
    }
    // Added last to stay below the sections; the next rebuild clears it along with them.
    BottomPlaceholder.Instantiate(Accordion.Get()).SetActive(true);
    if (contest) contest->EnableButtons(true);
}

void ContestCompletedController::OnToggleAccordionItem(engine::AccordionSection& section) {
    auto* header = section.Object().FindInChildren<ContestCompletedHeaderItem>(Search::IncludeInactive);
    // An unfinished header is left alone, or this would show the arrow that SetupHeaderItem hid.
    if (!header || !header->IsCompleted) return;
    header->ArrowExpandWhite->SetActive(header->IsMyself);
    header->ArrowExpandBlack->SetActive(!header->IsMyself);
    // Sets an absolute angle, 180 degrees when open and 0 when closed, so repeated toggles cannot
    // add up. Both arrows turn, though only one is visible.
    const Vec3 turn{0, 0, section.IsOpen() ? 180.0f : 0.0f};
    header->ArrowExpandWhite->Pose().SetLocalEuler(turn);
    header->ArrowExpandBlack->Pose().SetLocalEuler(turn);
}

} // namespace KorvelithGo
