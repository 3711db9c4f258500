// A row of cards in a sideways scroll: centred while it fits, and running from the left edge, to be scrolled, once it
// holds more than three.
#pragma once

#include "engine/ui/RectTransform.h"

namespace KorvelithGo {

inline void AlignSidewaysRow(RectTransform& row, size_t cards) {
    const float x = cards > 3 ? 0 : 0.5f;
    row.SetAnchors({x, row.AnchorMin().y}, {x, row.AnchorMax().y});
    row.SetPivot({x, row.Pivot().y});
    row.SetAnchoredPosition({0, row.AnchoredPosition().y});
}

} // namespace KorvelithGo
