// The way into a battle while the dialogs that lead there are still to come: it asks the sandbox for the offered
// encounter, the player's best fighter against it, and the fight, as the encounter dialog will. And which objects
// hold the fighters.

#include "engine/core/Scene.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleController.h"
#include "protocol/messages/FEncounterDetails.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FStartEncounterRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "service/Services.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Commands.h"

namespace drive {
namespace {

using namespace KorvelithGo;

void FightEncounter(Session& session, Words&) {
    auto started = std::make_shared<bool>(false);
    auto refused = std::make_shared<std::string>();
    const auto fail = [refused](Ptr<FServiceError> error) { *refused = error->cause; };
    Services::encounter.GetEncounterDetails()
        .OnSuccess([started, refused, fail](Ptr<FEncounterDetails> details) {
            Services::encounter.GetPossibleEncounterAttacker(details->id, details->creatureElementType)
                .OnSuccess([started, fail, details](Ptr<FUserCreature> attacker) {
                    auto request = New<FStartEncounterRequest>();
                    request->defenderId = details->id;
                    request->attackerId = attacker->id;
                    Services::encounter.StartEncounter(request)
                        .OnSuccess([started](Ptr<FEncounterUpdate> encounter) {
                            Battles::StartEncounter(encounter);
                            *started = true;
                        })
                        .OnFail(fail);
                })
                .OnFail(fail);
        })
        .OnFail(fail);
    session.Expect([=] { return *started || !refused->empty(); }, [] { return "no encounter started"; });
    if (!refused->empty()) Fail("the sandbox refused the encounter: {}", *refused);
}

} // namespace

void AddBattleCommands(CommandTable& table) {
    table.Add({"battle encounter", "", "fights the encounter that the sandbox offers, with the strongest creature",
               FightEncounter});
}

} // namespace drive
