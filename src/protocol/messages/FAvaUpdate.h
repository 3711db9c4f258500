// The player's whole state. Times are milliseconds unless noted; time left counts from its arrival.
#pragma once

#include "protocol/gen/FAvaUpdateBase.h"

namespace KorvelithGo {

class FAvaUpdate final : public Gen::FAvaUpdateBase {
public:
    bool InDungeon() const { return dungeonId.has_value(); }

    /// Judged in whole seconds since the current state arrived. Defined in state/MessageState.cpp.
    bool hasActiveBuff(BuffType type) const;

    bool CanUseRangeExtender() const;
    /// One more than is left, so that a countdown never shows 0 while it runs.
    float GetRangeExtenderCooldownSecondsLeft() const;
};

} // namespace KorvelithGo
