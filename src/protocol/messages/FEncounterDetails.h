// A wild creature that challenges the player, and when the player may be asked to fight it.
#pragma once

#include "protocol/gen/FEncounterDetailsBase.h"

namespace KorvelithGo {

class FEncounterDetails final : public Gen::FEncounterDetailsBase {
public:
    /// Real seconds since the start, at the last prompt or the last close of the encounter dialog.
    static inline float _lastEncounterTime = 0;
    /// Seconds of play that a normal encounter needs; negative until drawn, and drawn once a process.
    static inline int _encounterNeededActiveUserTime = -1;

    static void UpdateLastEncounterTime();

    /// Once the screen allows a sudden dialog: whether this offer comes late enough after the last one, and for a
    /// normal one, after enough play. If so, it counts as the last prompt from now. Throws "Invalid range" while the
    /// configuration has no needed time to draw from. Defined in state/EncounterPrompt.cpp.
    bool TakePromptTurn() const;
};

} // namespace KorvelithGo
