// Ambient occlusion, baked into vertex colours.
#pragma once

#include "tools/art/Mesh.h"

namespace art {

struct Occlusion {
    float strength = 1;
    bool onGround = true;        ///< whether the plane y = 0 shades the mesh too
    Color shade = Hex(0x6A5E96); ///< what a fully hidden point is multiplied by: cool, never grey
};

/// Darkens each vertex by how much of its sky the mesh hides. A large flat face needs inner vertices to show it.
[[nodiscard]] Mesh Occluded(Mesh mesh, const Occlusion& occlusion = {});

} // namespace art
