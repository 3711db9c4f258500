/*
 * Draws the particle sprites by formula into one atlas on first use and tells where each one lies.
 * `DrawAtlas` sends the centre of each pixel through `Paint`, which picks the function for the
 * sprite. The order of the enum numbers the cells, and `AtlasPlaceOf` has to count them in the
 * same way as `DrawAtlas`.
 */
#include "engine/particles/ParticleSprites.h"

namespace engine {
namespace {

// There must be a cell for each sprite: eight now.
constexpr int columns = 4, rows = 2, cellSide = 128;

// Each shape is a function of a point from (-1, -1) to (1, 1), and is clear at the border.

/// A crisp edge, for the distance outside a shape.
float Filled(float distance) {
    // Fades across 1/24, which is nearly 3 of the 64 pixels in a unit.
    return SmoothStep(0.5f - distance * 24);
}

float Glow(Vec2 p) {
    const float near = Clamp01(1 - glm::length(p));
    return Clamp01(SmoothStep(near) * near * 1.35f);
}

float Spark(Vec2 p) {
    // The roots sum to 1 on a curve that bends inwards between the axes, which makes four thin
    // points.
    const float rays = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
    return std::max(SmoothStep((1 - rays) * 7), Glow(p * 1.3f) * 0.7f);
}

float Ring(Vec2 p) {
    const float radius = glm::length(p), inner = InverseLerp(0.45f, 0.9f, radius);
    return Filled(radius - 0.94f) * std::max(Filled(0.86f - radius), inner * inner * 0.5f);
}

float Star(Vec2 p) {
    constexpr float sector = 2 * pi / 5;
    // Folds the ten mirrored halves of the points onto one, so that a single edge describes the
    // star.
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + sector / 2, sector) - sector / 2);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(p);
    const Vec2 tip(0, 0.8f), edge = Vec2(std::sin(sector / 2), std::cos(sector / 2)) * 0.38f - tip;
    const Vec2 away = folded - tip - edge * Clamp01(glm::dot(folded - tip, edge) / glm::dot(edge, edge));
    const bool outside = edge.x * (folded.y - tip.y) > edge.y * folded.x;
    // Taking 0.12 from the distance rounds the corners and brings the tip from 0.8 to 0.92.
    return Filled((outside ? glm::length(away) : 0) - 0.12f);
}

float Smoke(Vec2 p) {
    float clear = 1 - SmoothStep((0.75f - glm::length(p)) * 3);
    for (int puff = 0; puff < 6; ++puff) {
        const float angle = float(puff) * 1.07f, radius = 0.42f + 0.06f * float(puff % 3);
        // Multiplying what each puff lets through merges them without seams. The farthest reach is
        // 0.42 + 0.54 = 0.96, still inside the cell.
        clear *= 1 - SmoothStep((radius - glm::distance(p, Vec2(std::cos(angle), std::sin(angle)) * 0.42f)) * 4);
    }
    return 1 - clear;
}

float Heart(Vec2 p) {
    constexpr float half = 0.5f;
    p = {std::abs(p.x), p.y + 0.1f};
    const Vec2 turned = Vec2(p.y + p.x, p.y - p.x) * std::sqrt(0.5f);
    const float square = std::max(std::abs(turned.x), std::abs(turned.y)) - half;
    // A square standing on its corner joined with a circle on its upper side; the mirrored x
    // supplies the other lobe.
    return Filled(std::min(square, glm::distance(turned, Vec2(half, 0)) - half));
}

float Leaf(Vec2 p) {
    // Two mirrored circles of radius 1.17 overlap in a lens 0.42 wide to each side.
    return Filled(glm::length(Vec2(std::abs(p.x) + 0.75f, p.y)) - 1.17f);
}

Color Paint(ParticleSprite sprite, Vec2 p) {
    const auto grey = [](float shade, float alpha) { return Color{shade, shade, shade, alpha}; };
    switch (sprite) {
    case ParticleSprite::Glow: return grey(1, Glow(p));
    case ParticleSprite::Spark: return grey(1, Spark(p));
    case ParticleSprite::Ring: return grey(1, Ring(p));
    case ParticleSprite::Star: return grey(1 + 0.1f * p.y, Star(p));
    case ParticleSprite::Dot: return grey(1, Filled(glm::length(p) - 0.9f));
    case ParticleSprite::Smoke: return grey(0.96f + 0.1f * p.y, Smoke(p));
    case ParticleSprite::Heart: return grey(0.96f + 0.14f * p.y, Heart(p));
    case ParticleSprite::Leaf: return grey(p.x < 0 ? 1 : 0.84f, Leaf(p));
    }
    return colors::clear;
}

Picture DrawAtlas() {
    Picture atlas({columns * cellSide, rows * cellSide});
    for (int y = 0; y < atlas.Size().y; ++y)
        for (int x = 0; x < atlas.Size().x; ++x) {
            const Vec2 p = (Vec2(x % cellSide, y % cellSide) + 0.5f) * (2.0f / cellSide) - 1.0f;
            // Smoke is number 5, so it lies in column 1 of row 1.
            atlas.Set(x, y, Paint(ParticleSprite(y / cellSide * columns + x / cellSide), p));
        }
    atlas.FlipRows();
    return atlas;
}

} // namespace

const TexturePtr& ParticleAtlas() {
    static const TexturePtr atlas = Texture::FromPicture(DrawAtlas(), "particles");
    return atlas;
}

Rect AtlasPlaceOf(ParticleSprite sprite) {
    const Vec2 cell(int(sprite) % columns, int(sprite) / columns), cells(columns, rows);
    return {cell / cells, (cell + 1.0f) / cells};
}

} // namespace engine
