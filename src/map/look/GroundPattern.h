// The fine detail of the ground.
#pragma once

#include "engine/render/Picture.h"

namespace maps {

/// A picture that repeats without a seam: grass in red, cobbles in green and ripples in blue, each around a half.
engine::Picture GroundPattern();

} // namespace maps
