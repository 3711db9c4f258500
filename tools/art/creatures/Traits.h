// Gives a shaped body the traits that the table lists for it.
#pragma once

#include "tools/art/creatures/Figure.h"

namespace art {

/// Throws on a slot, a kind or a colour that does not exist.
void AddTraits(Figure& figure);

} // namespace art
