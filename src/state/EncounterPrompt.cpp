// The timing of encounter prompts. The screen's part of the rule, and the dialog, are the encounter feature's.

#include "engine/core/Time.h"
#include "protocol/messages/FEncounterDetails.h"
#include "state/UserProfile.h"
#include "util/Rnd.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

void FEncounterDetails::UpdateLastEncounterTime() {
    _lastEncounterTime = float(engine::Time::Real());
}

bool FEncounterDetails::TakePromptTurn() const {
    const float sinceLast = float(engine::Time::Real()) - _lastEncounterTime;
    if (extraEncounter) {
        if (sinceLast < float(UserProfile::config->encounterDelayBeforeExtraEncounter)) return false;
    } else {
        if (_encounterNeededActiveUserTime < 0) {
            _encounterNeededActiveUserTime = Rnd::FromRange(UserProfile::config->encounterNeededActiveUserTime);
        }
        const auto needed = float(_encounterNeededActiveUserTime);
        if (sinceLast < needed || TimeHelper::GetUserActiveTimeDuration() < needed) return false;
    }
    UpdateLastEncounterTime();
    return true;
}

} // namespace KorvelithGo
