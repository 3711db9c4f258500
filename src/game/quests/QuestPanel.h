// The quest dialog of the main menu: the daily and the weekly quest as they stand, and the tutorial's tasks while the
// player has any. Its pages only show; the obelisk's dialog is where quests are taken.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class TabNavigator;

class QuestPanel final : public DialogBehaviour {
public:
    /// The page of the weekly quest, for the bag's shovel.
    void ShowWeeklyQuestTab();
    static bool ShouldShowTasksTab();

    Ref<TabNavigator> TabNavigator, TabNavigatorWithTasks;

protected:
    void OnShow() override;
    bool DeactivateWorld() const override { return true; }
};

} // namespace KorvelithGo
