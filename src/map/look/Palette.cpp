/*
 * Keeps the colours of all paints, by day and by night, in one table and turns it into a small
 * picture for the shaders. Each paint has a column, found by its value in Paint; the rows hold its
 * tone in the sun, its tone in the shade and its ground pattern. FogColor returns the same
 * constants that the lowest sky and the hills have for their shade, which lets them meet the
 * fogged land without an edge.
 */
#include "map/look/Palette.h"

#include "map/mesh/Paint.h"

namespace maps {
namespace {

using engine::Color;
using enum Paint;

constexpr uint32_t dayFog = 0xD5EFEA, nightFog = 0x39397C;
// Black therefore means no paint: PaintPalette leaves the column empty, and the line and sky
// shaders hide what has an alpha of 0. A tone meant to look black needs another value, such as
// 0x000001.
constexpr uint32_t absent = 0;

struct Tones {
    // One number serves for both tones, so {0x9BD874} is the same in sun and shade. That suits the
    // ground and the lines, whose shaders read only the sun's row.
    uint32_t sun, shade = sun;
};

// One line of the table. The check below the table wants as many lines as there are paints, so a
// new Paint needs a line here, and none may appear twice in place of another.
struct Swatch {
    Paint paint;
    Tones day, night;
    // Red, green and blue weigh the matching channels of the ground pattern, so a red of 0.4 shows
    // the grass at two fifths of its strength. Clear means no pattern. Only the ground shader
    // reads it.
    Color pattern = engine::colors::clear;
};

// The alpha tells how often the pattern repeats, so that one picture serves grass and cobbles alike.
constexpr Color blades{1, 0, 0, 0.2f}, cobbles{0, 1, 0, 0.8f}, ripples{0, 0, 1, 0.4f}, grains{0.4f, 0, 0, 0.6f};

// clang-format off
constexpr Swatch swatches[] = {
    {Lawn,        {0x9BD874},           {0x27356B},           blades},
    {Park,        {0x74C565},           {0x1F4068},           blades},
    {Wood,        {0x56AE62},           {0x1A3659},           blades},
    {Field,       {0xD3DF7E},           {0x343C6E},           blades},
    {Pitch,       {0x86D36A},           {0x234870},           blades},
    {Paving,      {0xEBD9B0},           {0x45448A},           cobbles},
    {Yard,        {0xC9D8A4},           {0x343877},           grains},
    {Sand,        {0xF5E2A4},           {0x4E4A8A},           grains},
    {Water,       {0x45C8DC},           {0x1C58A8},           ripples},

    // Borders are all edge, so that they never show on a road that crosses them.
    {Kerb,        {absent},             {absent}},
    {KerbEdge,    {0xD6C194},           {0x5858A8}},
    {Shore,       {absent},             {absent}},
    {ShoreEdge,   {0xD9F5E4},           {0x5FA5DC}},
    {Stream,      {0x45C8DC},           {0x1C58A8}},
    {StreamEdge,  {0xC9F0DC},           {0x4483C4}},
    {Rail,        {0xDDD6CC},           {0x4B4888}},
    {RailEdge,    {0x9C948F},           {0x6663A8}},
    {Trail,       {0xF1E3B8},           {0x5156A8}},
    {TrailEdge,   {0xBFC583},           {0x6677C8}},
    {Street,      {0xFFF6DC},           {0x5A5FC0}},
    {StreetEdge,  {0xCDB582},           {0x93B4FF}},
    {Avenue,      {0xFFEDBC},           {0x6C68D2}},
    {AvenueEdge,  {0xD0A868},           {0xB4C6FF}},

    {WallCream,   {0xFFF4DA, 0xC9BCB8}, {0x6462A8, 0x33326C}},
    {WallWhite,   {0xFFFDF6, 0xBFC2D2}, {0x6669B4, 0x323572}},
    {WallBlush,   {0xFFE6D6, 0xCBB0B8}, {0x6E60AA, 0x39306C}},
    {RoofClay,    {0xF9B29A, 0xC4787A}, {0x6E56A6, 0x342862}},
    {RoofPeach,   {0xFDD6A6, 0xD29A7C}, {0x665EAC, 0x322E68}},
    {RoofSlate,   {0xA8C6EA, 0x6C86BA}, {0x4E62B8, 0x273272}},
    {RoofMint,    {0x9EDCC8, 0x5CA0A4}, {0x4468A8, 0x223666}},
    {RoofLilac,   {0xD6B8E4, 0x957CB6}, {0x6858BC, 0x342C74}},
    {RoofTop,     {0xF3E9DC, 0xC4BCC0}, {0x54529E, 0x343070}},

    {Trunk,       {0xA87A52, 0x6E4C3E}, {0x3E3460, 0x252044}},
    {LeafFresh,   {0x9BDE5E, 0x389458}, {0x3A7C9C, 0x182E5A}},
    {LeafDeep,    {0x62C45C, 0x277C56}, {0x2F6A94, 0x152852}},
    {LeafBlossom, {0xFFD0DE, 0xD97CA6}, {0xA478D0, 0x46347E}},
    {LeafGold,    {0xF8DC64, 0xC8903E}, {0x6C84B4, 0x2C3468}},
    {Needles,     {0x4DB472, 0x1E6A58}, {0x2A628C, 0x12244C}},

    // Whatever stands on the horizon has the fog for its shade.
    {SkyLow,      {0xA2DBF8, dayFog},   {0x342F7C, nightFog}},
    {SkyHigh,     {0x3F9CEE, 0xA2DBF8}, {0x100E32, 0x342F7C}},
    {FarHills,    {0x8FC4DE, dayFog},   {0x2B2A6C, nightFog}},
    {NearHills,   {0x8CCFAE, dayFog},   {0x232660, nightFog}},
    {Cloud,       {0xFFFFFF, 0xCDE6F8}, {0x504B9E, 0x332F7A}},
    {Star,        {absent},             {0xFFF8E0, 0x7C7CC8}},
};
// clang-format on
static_assert(std::size(swatches) == size_t(Count));

} // namespace

Color FogColor(Hour hour) {
    return Color::Hex(hour == Hour::Day ? dayFog : nightFog);
}

engine::Picture PaintPalette(Hour hour) {
    // The shaders get a column as a colour channel times 255, so a paint's value must not exceed
    // 255.
    engine::Picture palette({int(Count), 3});
    for (const Swatch& swatch : swatches) {
        const Tones tones = hour == Hour::Day ? swatch.day : swatch.night;
        // By day this skips Star, for example, whose column then stays as the new picture had it;
        // at night it gets both tones.
        if (tones.sun == absent) continue;
        // The column comes from the paint's value, so the table's lines may stand in any order.
        // Rows 0, 1 and 2 here are the shaders' rows 2, 1 and 0, so another row would shift the
        // numbers there.
        palette.Set(int(swatch.paint), 0, Color::Hex(tones.sun));
        palette.Set(int(swatch.paint), 1, Color::Hex(tones.shade));
        palette.Set(int(swatch.paint), 2, swatch.pattern);
    }
    return palette;
}

} // namespace maps
