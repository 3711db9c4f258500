// What the resistance change's dialog shows and has chosen: the creature, the server's offer, and the three ids
// chosen to be sacrificed. Made anew for every display, so that the slots start empty.
#pragma once

#include "protocol/Forward.h"

#include <array>
#include <string>

namespace KorvelithGo {

struct ResistDetailsWrapper {
    Ptr<FUserCreature> creature;
    Ptr<FResistModifyDetails> modifyDetails;
    std::array<std::string, 3> sacrificeCreatureIds;

    static int ResultResistMinPercent(const FResistModifyDetails& details);
    static int ResultResistMaxPercent(const FResistModifyDetails& details);

    bool AllSacrificeCreaturesSelected() const;
    /// While the creature's resistance, as a whole percentage, is below the offer's highest.
    bool CanModifyResist() const;
    /// Of the resisted element and the creature's tier, and neither it nor one already chosen.
    bool CanBeSacrificed(const FUserCreature& candidate) const;
};

} // namespace KorvelithGo
