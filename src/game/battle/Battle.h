// The battle feature: its screen, its effects, and the ways into a battle that the dialogs use.
#pragma once

#include "protocol/Ptr.h"

namespace KorvelithGo {

class FBuildingRequest;
class FEncounterUpdate;
class FFightUpdate;

void RegisterBattle();

namespace Battles {
/// Switches to the battle screen and starts the fight from its fade.
void StartEncounter(Ptr<FEncounterUpdate> encounter);
void StartArena(Ptr<FBuildingRequest> arenaRequest, Ptr<FFightUpdate> fight);
void StartWizard(Ptr<FFightUpdate> fight);
void StartContest(Ptr<FFightUpdate> fight);
} // namespace Battles

} // namespace KorvelithGo
