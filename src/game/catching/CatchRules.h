// The plain rules of a catch: which ball comes to hand, how the caught ball shakes, the praise of a throw, and the
// colour of the sight ring.
#pragma once

#include "engine/math/Color.h"
#include "protocol/Collections.h"
#include "protocol/Forward.h"

#include <optional>
#include <string>

namespace KorvelithGo {

/// The requested kind while there is one of it, else the first of simple, normal and good that is there.
std::optional<ItemType> GetAvailableType(const OrderedMap<ItemType, int>& items, std::optional<ItemType> requested);

struct Shake {
    const char* trigger;
    float seconds; ///< added to the shake's wait
};

/// `chance` is compared in double precision, so 0.33f counts as above 0.33. `r` runs from 0 to 1.
Shake ChooseShake(float chance, float r);

/// The text key for a throw of that quality: the entry with the least threshold above it; none for a quality of 0.
std::optional<std::string> PraiseKey(const SortedMap<float, std::string>& popups, float quality);

/// The part of the shrink that has passed, from 0 to just under 1.
float SightPhase(double now, double start, float decreaseSeconds);

struct SightTone {
    engine::Color color;
    std::string label; ///< "very_hard", "hard", "medium" or "easy"
};

/// Between the two entries around the chance; a chance outside 0 to 1 takes the nearest end.
SightTone GetSightTone(float chance);

/// The reward panel's total: new kind, known kind, accuracy and spin.
int TotalExperience(const FCatchCreatureResult& result);

} // namespace KorvelithGo
