// The session root's getters of the encounter dialog and the alliance choice.

#include "game/arena/EncounterPanelController.h"
#include "game/arena/SelectAllianceController.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

EncounterPanelController& GameContext::Encounter() {
    return GetPanel<EncounterPanelController>(Prefabs::ui.encounterPanel);
}

SelectAllianceController& GameContext::SelectAlliancePanel() {
    return GetPanel<SelectAllianceController>(Prefabs::ui.selectAlliancePanel);
}

} // namespace KorvelithGo
