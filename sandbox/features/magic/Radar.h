// The radar's share of the world refresh: how many of the creatures around it lists, and its enlargement by video.
#pragma once

#include "sandbox/Call.h"

namespace sandbox {

/// Keeps the nearest of `update.inRadar`, as many as the radar holds now, and tells its sizes.
void FillRadar(Call& call, const maps::Coordinates& place, FCreatureUpdate& update);
/// After the radar's video.
void ExtendRadar(Call& call);

} // namespace sandbox
