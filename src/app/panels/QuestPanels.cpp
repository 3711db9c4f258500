// The session root's getters of the quests' dialogs.

#include "game/quests/ObeliskPanelController.h"
#include "game/quests/QuestPanel.h"
#include "game/quests/QuestResultController.h"
#include "game/quests/TutorQuests.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

// The quest dialogs have their prefabs in the nested group `ui.quest`.
ObeliskPanelController& GameContext::Obelisk() {
    return GetPanel<ObeliskPanelController>(Prefabs::ui.quest.obeliskPanel);
}

// `class` is needed because the method hides its type. The prefab is the quests' own `infoPanel`,
// a different field from `ui.infoPanel`.
QuestPanel& GameContext::QuestPanel() {
    return GetPanel<class QuestPanel>(Prefabs::ui.quest.infoPanel);
}

// The method carries its type's name, hence the `class` keyword in the argument.
QuestResultController& GameContext::QuestResultController() {
    return GetPanel<class QuestResultController>(Prefabs::ui.quest.questResultScreen);
}

TutorQuestDetailsController& GameContext::TutorQuestDetailsPanel() {
    return GetPanel<TutorQuestDetailsController>(Prefabs::ui.quest.tutorQuestDetails);
}

// Named after its type, unlike TutorQuestDetailsPanel(), and so in need of `class`.
TutorQuestCompletedController& GameContext::TutorQuestCompletedController() {
    return GetPanel<class TutorQuestCompletedController>(Prefabs::ui.quest.tutorQuestCompleted);
}

} // namespace KorvelithGo
