// The emblems that several subjects draw alike: the five elements, each a medallion of its
// colour, the gem of dust and the common incubator's clay.
#pragma once

#include "tools/art/Svg.h"

#include <span>

namespace art {

struct Element {
    const char* name;
    uint32_t color;
    const char* emblem; ///< a path on a 128-unit square
};

extern const std::span<const Element> elements;

/// The clay of the common incubator, in the bag's pictures of the kinds that the hatching pictures draw in it and in
/// those hatching pictures alike.
inline constexpr Color commonIncubatorClay = Hex(0xC98E6A);

/// Dust, wherever it is won or paid: a violet cut gem about the origin, 192 units wide and 188 high, without glitter.
Svg DustGem();

/// A medallion in the element's colour with its emblem: a drop, gusts, a flame, a leaf or a crescent.
Svg ElementIcon(const Element& element);

} // namespace art
