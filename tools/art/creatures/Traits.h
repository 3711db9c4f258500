// The slots that the table can fill: where on a body each goes, and how its motif is arranged there.
#pragma once

#include "tools/art/creatures/Figure.h"

namespace art {

/// Throws on a slot, a kind or a colour that does not exist.
void AddTraits(Figure& figure);

} // namespace art
