// Models as binary glTF. The file is right-handed, as the format demands: z is negated and the winding reversed.
#pragma once

#include "tools/art/Model.h"

#include <string>
#include <string_view>

namespace art {

std::string ToGlb(const Model& model);
/// Reads what ToGlb wrote, for previews and tests. It trusts the file; the game has a loader of its own.
Model FromGlb(std::string_view bytes);

} // namespace art
