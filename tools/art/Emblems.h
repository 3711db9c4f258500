// The emblems that several subjects draw alike: the five elements, each a medallion of its colour.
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

/// A medallion in the element's colour with its emblem: a drop, gusts, a flame, a leaf or a crescent.
Svg ElementIcon(const Element& element);

} // namespace art
