// The patterns on a creature's coat.
#pragma once

#include "tools/art/creatures/Figure.h"

namespace art {

void AddMarking(Figure& figure, const Look& look);

} // namespace art
