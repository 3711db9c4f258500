// The streets of one district: avenues around it, and lesser ones that cut it into blocks.
#pragma once

#include "sandbox/town/Plan.h"

namespace sandbox {

void LayOutDistrict(Plan& plan);

} // namespace sandbox
