/*
 * Holds the colours and cloths to choose from, draws a cloth as a picture and lays meshes out on
 * it. Weave paints the pattern, placket, hem and swatches; Dyed, Tailored and Patterned set
 * texture coordinates that point into those areas. Both sides use the same layout constants, so
 * paint and coordinates move together when one changes.
 */
#include "tools/art/figures/Wardrobe.h"

namespace art {

// The header's extern gives these constants external linkage. An entry's position is its choice
// number, so reordering changes what a number shows.
const Tint skinTints{"Skin", {0xFFDDC2, 0xFFEADB, 0xF9C9A0, 0xE8B184, 0xD29968, 0xB47A50, 0x8F5B3D, 0x6E4636}};
const Tint hairTints{"Hair", {0x8F5433, 0xF7CE68, 0xE8742F, 0x3D3550, 0xC93F4A, 0xFF9CC2, 0x4FB8D9, 0xEDEAF7}};
const Tint eyeTints{"Eyes", {0x4FB0FF, 0xB8743A, 0x5CCB6B, 0xFFB833, 0x3FDCCB, 0xA3AEC9, 0xFF7096, 0xB784FF}};

const Garment jackets{"Jacket",
                      {{{0x4A63D8, 0xFFCB4D, 0xFF7A66, Pattern::Stars},
                        {0xE5484D, 0xFFF1D6, 0xFFC043, Pattern::Diamonds},
                        {0x17A398, 0xFFE7A3, 0xFF8A5C, Pattern::Scales},
                        {0xF7B538, 0xFFF6E3, 0x3B8BE0, Pattern::Chevrons},
                        {0xFF8FB8, 0xFFF8F0, 0x5CCFBC, Pattern::Dots},
                        {0x4C9148, 0xEBD9A0, 0xE8643C, Pattern::Plaid},
                        {0xF7F2EA, 0x58A6F0, 0xF2B33D, Pattern::Stripes},
                        {0x5B3FA3, 0xE8D6FF, 0xE8467C, Pattern::Moons}}}};
const Garment trousers{"Trousers",
                       {{{0xF5E6C8, 0xC9A26B, 0xC9A26B},
                         {0x3F4A85, 0x8FA3E8, 0x8FA3E8, Pattern::Stripes},
                         {0x96603C, 0xE0B784, 0xE0B784, Pattern::Plaid},
                         {0xD94A50, 0xFFF1D6, 0xFFF1D6, Pattern::Stripes},
                         {0x5E9E4A, 0xD6EBA0, 0xD6EBA0, Pattern::Chevrons},
                         {0x62B8F0, 0xFFFFFF, 0xFFFFFF, Pattern::Dots},
                         {0xF2B33D, 0xA8612B, 0xA8612B, Pattern::Diamonds},
                         {0x3A3352, 0x9A7BE0, 0x9A7BE0}}}};
const Garment shoes{"Shoes",
                    {{{0x9C6038, 0xF2DDB5, 0xFFC843},
                      {0xD9434B, 0xFFF6E8, 0xFFC843},
                      {0x3F6FD1, 0xCFE6FF, 0xFFFFFF},
                      {0xF7C03E, 0xFFF6E3, 0xE8643C},
                      {0x3E9660, 0xD9EBA8, 0xFFC843},
                      {0xF7F2EA, 0xFF9CC2, 0xE8467C},
                      {0x9466DB, 0xEBDCFF, 0xFFC843},
                      {0x423A57, 0x8F88AD, 0xDDE2F2}}}};
const Garment backpacks{"Backpack",
                        {{{0xC98A4B, 0x8F5636, 0x2FB5A8},
                          {0xE8643C, 0xFFE2B0, 0x4A63D8, Pattern::Chevrons},
                          {0x6BAA48, 0xF2DDA0, 0xD9534B, Pattern::Plaid},
                          {0x4A9BEB, 0xFFF6E3, 0xFFC043, Pattern::Dots},
                          {0xFFCB4D, 0xB5652E, 0x6BAA48, Pattern::Stripes},
                          {0xFF9CC2, 0xFFF6F0, 0x9466DB, Pattern::Scales},
                          {0xF5EBD7, 0x2FB5A8, 0xF2693B, Pattern::Diamonds},
                          {0x4B4080, 0xFFC843, 0xD93A64, Pattern::Stars}}}};

namespace {

constexpr int textureSize = 128;
/// Where things are in the texture.
constexpr float placketWidth = 0.055f, hemTop = 0.63f, hemBottom = 0.72f, swatchTop = 0.78f;
constexpr float repeat = 0.2f;

/// Negative inside the pattern's marks; `at` and the result are in repeats.
float DistanceToMark(Pattern pattern, Vec2 at) {
    // Every second row is shifted by half a repeat: at.y = 1.3 adds 0.5 to x. Below, min joins
    // shapes and max keeps their overlap, so a moon is one disc less another.
    const Vec2 staggered = glm::fract(at + Vec2(std::floor(at.y) / 2, 0)) - 0.5f, corner = glm::abs(staggered);
    const Vec2 square = glm::abs(glm::fract(at) - 0.5f);
    switch (pattern) {
    case Pattern::Plain: return 1;
    case Pattern::Stars:
        return (std::pow(std::pow(corner.x, 0.62f) + std::pow(corner.y, 0.62f), 1 / 0.62f) - 0.33f) * 0.6f;
    case Pattern::Dots: return glm::length(corner) - 0.17f;
    case Pattern::Diamonds: return corner.x + corner.y * 0.7f - 0.19f;
    case Pattern::Stripes: return square.y - 0.15f;
    case Pattern::Chevrons: return std::abs(glm::fract(at.y + square.x * 0.8f) - 0.5f) - 0.1f;
    case Pattern::Plaid: return std::min(square.x, square.y) - 0.09f;
    case Pattern::Scales:
        return std::max(std::abs(glm::length(staggered + Vec2(0, 0.3f)) - 0.48f) - 0.045f, -0.3f - staggered.y);
    case Pattern::Moons:
        return std::max(glm::length(corner) - 0.26f, 0.22f - glm::length(staggered - Vec2(0.13f, -0.08f)));
    }
    return 1;
}

/// How much of a texel lies inside an edge that is `distance` away.
float Coverage(float distance) {
    // The edge fades over about 1.25 texels: a distance of 0 gives 0.5, and 0.5 / 102.4 = 0.0049
    // outside gives 0.
    return Clamp01(0.5f - distance * textureSize * 0.8f);
}

/// Both sides of a garment share the cloth, as mirror images, so it has no seam.
Mesh Wrapped(Mesh mesh, Vec2 from, Vec2 to) {
    const Bounds bounds = mesh.Extent();
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 at = vertex.position;
        // The first share is 0 at the front (+z), 0.5 at either side and 1 at the back, whatever
        // the sign of x. The second is 0 at the mesh's top and 1 at its bottom, so the cloth
        // stretches to fit.
        const Vec2 share(std::abs(std::atan2(at.x, at.z)) / pi, InverseLerp(bounds.max.y, bounds.min.y, at.y));
        vertex.uv = from + (to - from) * share;
    }
    return mesh;
}

} // namespace

Picture Weave(const Cloth& cloth) {
    const Color main = Hex(cloth.main), trim = Hex(cloth.trim);
    // These follow the order of Swatch, since Dyed finds a swatch by its enum value.
    const std::array swatches{main, trim, Hex(cloth.accent), main * Hex(0x9A8FB8)};
    const bool isBold = cloth.pattern == Pattern::Plaid || cloth.pattern == Pattern::Scales;
    return Picture::Drawn(textureSize, textureSize, [&](Vec2 at) {
        if (at.y > swatchTop) return swatches[size_t(at.x * swatches.size())];
        // The distance comes back in repeats, so it is scaled to the texture before Coverage.
        // Plaid and scales are laid on at half strength; placket and hem cover any pattern in
        // full.
        const float mark = Coverage(DistanceToMark(cloth.pattern, at / repeat) * repeat) * (isBold ? 0.45f : 0.9f);
        return Lerp(main, trim, std::max(mark, Coverage(std::min(at.x - placketWidth, hemTop - at.y))));
    });
}

// Every vertex gets the same point, the middle of its swatch: Accent is at (2.5 / 4, 0.89).
Mesh Dyed(Mesh mesh, Swatch swatch) {
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = {(float(swatch) + 0.5f) / 4, (1 + swatchTop) / 2};
    return mesh;
}

Mesh Tailored(Mesh mesh) {
    // Stopping at hemBottom leaves a band of trim above the swatches, so filtering doesn't draw
    // them in. The placket reaches about 8 degrees to each side of the front.
    return Wrapped(std::move(mesh), Vec2(0.01f), {0.99f, hemBottom});
}

Mesh Patterned(Mesh mesh, Vec2 share) {
    // Starting half a repeat in clears the placket (0.1 against 0.055) and puts the mirror line in
    // the middle of a cell. A full share ends at a height of 0.61, just short of the hem at 0.63.
    const Vec2 from(repeat / 2, 0.01f);
    return Wrapped(std::move(mesh), from, from + share * Vec2(4 * repeat, 3 * repeat));
}

} // namespace art
