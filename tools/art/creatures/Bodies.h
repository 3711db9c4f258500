// The body plans. Each is modelled about a metre tall, with proportions that follow the creature's growth.
#pragma once

#include "tools/art/creatures/Figure.h"

namespace art {

void ShapeBody(Figure& figure);

} // namespace art
