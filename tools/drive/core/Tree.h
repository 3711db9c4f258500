// The screen in words, for someone who writes a journey or reads why one failed.
#pragma once

#include <string>

namespace drive {

/// One line for each thing that shows or can be pressed, below the panels that hold it; then what can be tapped in the
/// world. With `everything`, also mere containers and what lies behind a backdrop.
std::string DescribeScreen(bool everything = false);

} // namespace drive
