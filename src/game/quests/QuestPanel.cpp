/*
 * Switches between two tab navigators, one with the tasks tab and one without.
 */
#include "game/quests/QuestPanel.h"

#include "protocol/messages/FTutorQuestUpdate.h"
#include "shell/tabs/TabNavigator.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

bool QuestPanel::ShouldShowTasksTab() {
    return UserProfile::tutorQuests && !UserProfile::tutorQuests->tutorQuests.empty();
}

void QuestPanel::OnShow() {
    const bool withTasks = ShouldShowTasksTab();
    TabNavigator->SetActive(!withTasks);
    TabNavigatorWithTasks->SetActive(withTasks);
}

void QuestPanel::ShowWeeklyQuestTab() {
    Show();
    // The tasks tab comes first where it exists and moves the weekly page from 1 to 2, as
    // BuildQuestDialog lists them.
    if (ShouldShowTasksTab())
        TabNavigatorWithTasks->ShowPage(2);
    else
        TabNavigator->ShowPage(1);
}

} // namespace KorvelithGo
