// The materials of the map, by day or by night. Meshes hold no colours, so the look changes with these alone.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

#include <optional>

namespace maps {

/// To change the look, give each material the properties of its namesake in another style, and the camera that style's
/// fog colour.
struct MapStyle {
    /// Each call makes new materials.
    static MapStyle Day();
    static MapStyle Night();

    /// Houses and trees duck around this point.
    void MakeWayAt(std::optional<engine::Vec3> position) const;

    /// These three lay the pattern "_MainTex" over their colours with the strength "_Fade", and take on "_FresCol"
    /// where they are seen at a grazing angle, more narrowly the higher "_FresnelPower" is.
    engine::MaterialPtr ground, grass, water;
    engine::MaterialPtr roadsOutline, roads;
    engine::MaterialPtr roof;    ///< all of a house, and trees
    engine::MaterialPtr sky;     ///< with its hills, stars and clouds
    engine::MaterialPtr shadows; ///< the same at every hour
    engine::Color fog, fresnel;
};

} // namespace maps
