/*
 * Registers the battle screen with its effect templates and offers four ways into a battle. Each
 * way shows the registered screen and, in the callback that receives the screen object, starts the
 * matching routine of its BattleController. RegisterBattle has to run first, because the entries
 * look the screen up in the same Prefabs slot that it fills.
 */
#include "game/battle/Battle.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleView.h"
#include "game/battle/FightEffects.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightUpdate.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void RegisterBattle() {
    Prefabs::screens[ClientScreen::BATTLE].Register(BuildBattleScreen);
    GameEffects::RegisterTemplates();
}

namespace Battles {

void StartEncounter(Ptr<FEncounterUpdate> encounter) {
    // The lambda holds its own copy of the pointer, so it does not depend on this call's arguments
    // when the screen arrives. The other entries do the same.
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::BATTLE], [encounter](GameObject& screen) {
        auto& battle = screen.Get<BattleController>();
        SmartCoroutine::Start(&battle, battle.StartEncounter(encounter));
    });
}

void StartArena(Ptr<FBuildingRequest> arenaRequest, Ptr<FFightUpdate> fight) {
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::BATTLE], [arenaRequest, fight](GameObject& screen) {
        auto& battle = screen.Get<BattleController>();
        SmartCoroutine::Start(&battle, battle.StartArenaBattle(arenaRequest, fight));
    });
}

void StartWizard(Ptr<FFightUpdate> fight) {
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::BATTLE], [fight](GameObject& screen) {
        auto& battle = screen.Get<BattleController>();
        SmartCoroutine::Start(&battle, battle.StartWizardBattle(fight));
    });
}

void StartContest(Ptr<FFightUpdate> fight) {
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::BATTLE], [fight](GameObject& screen) {
        auto& battle = screen.Get<BattleController>();
        SmartCoroutine::Start(&battle, battle.StartContestBattle(fight));
    });
}

} // namespace Battles
} // namespace KorvelithGo
