// The pieces that buildings are made of, each with as few triangles as will do.
#pragma once

#include "tools/art/Shapes.h"

#include <functional>
#include <vector>

namespace art {

/// A point of a profile, and the colour of the band that leads up to it.
struct Tier {
    float radius, height;
    Color color;
};

/// Spun about the y axis, with crisp edges between its colours. Under 8 sides it is faceted, with a face towards +z.
Mesh Tiers(const std::vector<Tier>& tiers, int sides);
/// Standing on the origin, and open below.
Mesh Box(Vec3 size, Color color);
/// Each face multiplied by the colour for its middle.
Mesh Tiled(const Mesh& mesh, const std::function<Color(Vec3)>& colorAt);
/// In an even number of stripes about the y axis.
Mesh Striped(const Mesh& mesh, int stripes, Color first, Color second);
/// Set on a round wall: a mesh that faces +z, `count` times, the first at `yaw`.
Mesh OnWall(const Mesh& mesh, float radius, float height, int count, float yaw = 0);
/// A mesh that faces +z, with its back.
Mesh TwoFaced(const Mesh& mesh);

/// A flat round-headed door or window.
Mesh Arch(float width, float height, const Paint& paint);
/// The warm light of an arched window.
Mesh Pane(float width, float height);
/// A flag that flies from the y axis towards +x.
Mesh Pennant(float length, float height, Color color);
Mesh StandingStone(Vec3 size, Color color, uint32_t seed);
/// Eight faces about the origin, lighter above.
Mesh Spark(float radius, float height, Color color);
/// Round below and pointed above, standing on the origin.
Mesh Drop(float radius, float height, int sides);
/// Standing on the origin.
Mesh Egg(float height, int sides);
/// A paper lantern about the origin, to be drawn unlit.
Mesh Lantern(float radius, Color color);

} // namespace art
