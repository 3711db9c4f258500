// The shaders that draw the map's meshes. MapMesh.h says what their vertices hold.
#pragma once

namespace maps::shaders {

inline constexpr const char* ground = "MapGround";
inline constexpr const char* line = "MapLine";
inline constexpr const char* solid = "MapSolid";
inline constexpr const char* shadow = "MapShadow";
inline constexpr const char* sky = "MapSky";

/// Does nothing the second time.
void Register();

} // namespace maps::shaders
