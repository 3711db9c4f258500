// The screen in words, for someone who writes a journey or reads why one failed.
#pragma once

#include <string>

namespace drive {

/// One line for each thing that shows or can be pressed, below the panels that hold it; then the figures of the world
/// in view, and what can be tapped there. With `everything`, also mere containers and what lies behind a backdrop.
std::string DescribeScreen(bool everything = false);

} // namespace drive
