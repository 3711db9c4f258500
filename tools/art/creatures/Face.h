// Snouts, eyes and mouths.
#pragma once

#include "tools/art/creatures/Figure.h"

namespace art {

void AddSnout(Figure& figure, const Look& look);
void AddEyes(Figure& figure, const Look& look);
void AddMouth(Figure& figure, const Look& look);
void AddBlush(Figure& figure, const Look& look);

} // namespace art
