/*
 * Small helpers of the creature messages: reading a candy count, rounding resistances, building a
 * request and resetting the feeding state.
 */
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FCreatureRequest.h"
#include "protocol/messages/FResistModifyDetails.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FWildCreature.h"
#include "util/Utils.h"

namespace KorvelithGo {

// Candies are counted by `candyType`, not by the creature's own name; a type missing from the
// update counts as 0.
int FUserCreature::GetCandyCount(const FAvaUpdate& avaUpdate) const {
    return avaUpdate.candies.ValueOr(candyType, 0);
}

int FResistModifyDetails::ResultResistMinPercent() const {
    return Utils::roundPercent(resultResistMin);
}

int FResistModifyDetails::ResultResistMaxPercent() const {
    return Utils::roundPercent(resultResistMax);
}

Ptr<FCreatureRequest> FCreatureRequest::of(const FWildCreature& creature, bool veryFirst) {
    auto request = New<FCreatureRequest>();
    request->id = creature.id;
    request->veryFirst = veryFirst;
    return request;
}

// Clears time and food together, so that neither outlasts the other.
void FCatchingCreature::SetNotFed() {
    feedLeftTime = 0;
    feedFoodType.reset();
}

} // namespace KorvelithGo
