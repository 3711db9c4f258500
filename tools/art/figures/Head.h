// A figure's head: its face and its hair.
#pragma once

#include "tools/art/figures/Rig.h"

namespace art {

enum class Hairdo { Tousled, Plaits, Swept, SidePlait };

/// The skull, the ears, the nose and the cheeks.
void AddHead(Outfit& outfit, const Rig& rig, bool withEars);
/// The eyes, the brows and the mouth. They lie flat on the head, so they go on after the shade has been baked.
void AddFace(Outfit& outfit, const Rig& rig, bool withLashes, bool determined);
void AddHair(Outfit& outfit, const Rig& rig, Hairdo hairdo);

} // namespace art
