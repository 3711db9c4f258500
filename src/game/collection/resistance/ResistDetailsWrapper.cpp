/*
 * Holds the rules of a resistance change: which creatures may be sacrificed, whether all slots are
 * filled, and whether the offer can still raise the resistance.
 */
#include "game/collection/resistance/ResistDetailsWrapper.h"

#include "protocol/messages/FResistModifyDetails.h"
#include "protocol/messages/FUserCreature.h"
#include "util/Utils.h"

#include <algorithm>

namespace KorvelithGo {

int ResistDetailsWrapper::ResultResistMinPercent(const FResistModifyDetails& details) {
    return Utils::roundPercent(details.resultResistMin);
}

int ResistDetailsWrapper::ResultResistMaxPercent(const FResistModifyDetails& details) {
    return Utils::roundPercent(details.resultResistMax);
}

bool ResistDetailsWrapper::AllSacrificeCreaturesSelected() const {
    // An id stays empty until its slot is filled, so one empty id is enough to fail this.
    return std::ranges::none_of(sacrificeCreatureIds, &std::string::empty);
}

bool ResistDetailsWrapper::CanModifyResist() const {
    // Both sides are rounded before they are compared: if both come to 15, the answer is false
    // even when the exact values differ slightly.
    return Utils::roundPercent(creature->resist) < ResultResistMaxPercent(*modifyDetails);
}

bool ResistDetailsWrapper::CanBeSacrificed(const FUserCreature& candidate) const {
    return candidate.elementType == creature->resistFor && candidate.tier == creature->tier &&
           candidate.id != creature->id &&
           std::ranges::find(sacrificeCreatureIds, candidate.id) == sacrificeCreatureIds.end();
}

} // namespace KorvelithGo
