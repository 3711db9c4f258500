// The standings of a contest, while the player waits for the others and once it is over: one section a participant in
// the server's order, with a progress bar until all its battles are fought, then its score and kept health, opening to
// the list of its battles. A rebuild keeps the same participant's section open.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace engine {
class AccordionSection;
}

namespace KorvelithGo {

class ContestController;

class ContestCompletedHeaderItem final : public Component {
public:
    void SetupHeaderItem(const FContestStats& stats, int userBattlesCount);

    Ref<Text> Nickname, Score, HpPercent;
    Ref<GameObject> ProgressBar;
    Ref<Box> ProgressFiller;
    /// The highlight, which only the player's own header keeps.
    Ref<GameObject> Background;
    Ref<GameObject> ArrowExpandBlack, ArrowExpandWhite;
    bool IsCompleted = false, IsMyself = false;
};

class ContestCompletedItem final : public Component {
public:
    void SetupItem(const FContestBattle& battle);

    Ref<Text> Nickname, Result;
};

class ContestCompletedController final : public Component {
public:
    void HandleContestUpdate(const Ptr<FContestUpdate>& update);
    void EnableButtons(bool) {}
    void OnToggleAccordionItem(engine::AccordionSection& section);

    Ref<GameObject> Accordion;
    /// A section: a header with `ContestCompletedHeaderItem`, and a body for the battle rows.
    Template SectionTemplate, ItemTemplate, BottomPlaceholder;
    Ref<ContestController> contest;
};

} // namespace KorvelithGo
