/*
 * Makes the materials for one hour and tells houses, trees and their shadows where to duck.
 * StyleOf registers the shaders first, since materials ask for them by name, then creates the
 * materials, puts the flat ones in drawing order and sets their properties. Each style has its own
 * materials and one palette texture, which all but the shadows read; the ground pattern is made
 * once and shared by every style.
 */
#include "map/look/MapStyle.h"

#include "map/look/GroundPattern.h"
#include "map/look/MapShaders.h"
#include "map/look/Palette.h"

namespace maps {

using namespace engine;

namespace {

// So far off that the distance in the shaders leaves everything at full size.
const Vec4 nowhere(1e9f);

const TexturePtr& Pattern() {
    static const TexturePtr pattern = [] {
        TexturePtr texture = Texture::FromPicture(GroundPattern(), "ground pattern");
        // The ground's texture coordinates grow with the metres and run far beyond 1.
        texture->SetWrap(Texture::Wrap::Repeat);
        return texture;
    }();
    return pattern;
}

/// Everything flat lies at one height, so it writes no depth and is drawn in order: after the solids, which spares the
/// pixels behind them, and before the game's own marks on the ground.
void LayFlat(std::initializer_list<MaterialPtr> lowestFirst) {
    // Here the ground gets opaque + 100 and the shadows, sixth in the list, opaque + 105. As none
    // of them writes depth, a later one covers an earlier one.
    for (int place = queue::opaque + 100; const MaterialPtr& material : lowestFirst) {
        material->state.queue = place++;
        material->state.depthWrite = false;
    }
}

MapStyle StyleOf(Hour hour) {
    shaders::Register();
    const bool day = hour == Hour::Day;
    const TexturePtr palette = Texture::FromPicture(PaintPalette(hour), "map palette");
    const auto painted = [&](const char* shader, Blend blend = Blend::Opaque) {
        MaterialPtr material = Material::Create(shader, blend);
        material->SetTexture("_Palette", palette);
        return material;
    };
    MapStyle style{.ground = painted(shaders::ground),
                   .grass = painted(shaders::ground),
                   .water = painted(shaders::ground),
                   .roadsOutline = painted(shaders::line, Blend::Alpha),
                   .roads = painted(shaders::line, Blend::Alpha),
                   .roof = painted(shaders::solid),
                   .sky = painted(shaders::sky),
                   .shadows = Material::Create(shaders::shadow, Blend::Alpha),
                   .fog = FogColor(hour),
                   .fresnel = Color::Hex(day ? 0xE6F5B8 : 0x5560C0, 0.14f)};
    LayFlat({style.ground, style.grass, style.water, style.roadsOutline, style.roads, style.shadows});

    for (const MaterialPtr& material : {style.ground, style.grass, style.water}) {
        material->SetTexture("_MainTex", Pattern());
        material->SetColor("_FresCol", style.fresnel);
        material->SetNumber("_FresnelPower", 4);
        material->SetNumber("_Fade", 0.18f);
    }
    style.water->SetVector("_Drift", {0.9f, 0.25f, 0, 0}); // metres a second
    // Selects the edge's paint and the full width, which the narrower roads are then drawn over.
    style.roadsOutline->SetNumber("_Edge", 1);
    style.roof->SetColor("_Window", day ? Color::Hex(0x6F9CC8, 0.7f) : Color::Hex(0x1C1C48, 0.7f));
    style.roof->SetColor("_LitWindow", day ? Color::Hex(0x7FB2DA, 0.75f) : Color::Hex(0xFFD580));
    style.shadows->SetColor("_Color", Color::Hex(0x10204A, 0.2f));
    // The sky stands where the fog ends, so fog would hide it; its lowest paints run into the
    // fog's colour by themselves.
    style.sky->state.fog = false;
    // Everything stands at full height until a caller names a point.
    style.MakeWayAt(std::nullopt);
    return style;
}

} // namespace

MapStyle MapStyle::Day() {
    return StyleOf(Hour::Day);
}

MapStyle MapStyle::Night() {
    return StyleOf(Hour::Night);
}

// It is const because it changes the materials and not the pointers, so another style holding the
// same materials ducks too. Both must get the same point, or the shadows would not fit their
// houses.
void MapStyle::MakeWayAt(std::optional<Vec3> position) const {
    for (const MaterialPtr& material : {roof, shadows})
        material->SetVector("_Figure", position ? Vec4(*position, 1) : nowhere);
}

} // namespace maps
