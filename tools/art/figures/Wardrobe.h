// What a player can choose from: colours for the body, and cloths for the clothes.
#pragma once

#include "tools/art/Mesh.h"
#include "tools/art/Picture.h"

#include <array>
#include <string>

namespace art {

/// An appearance has three bits for each choice.
inline constexpr int choiceCount = 8;

enum class Pattern { Plain, Stars, Dots, Diamonds, Stripes, Chevrons, Plaid, Scales, Moons };

struct Cloth {
    uint32_t main, trim, accent;
    Pattern pattern = Pattern::Plain;
};

struct Tint {
    std::string name;
    std::array<uint32_t, choiceCount> colors;
};

struct Garment {
    std::string name;
    std::array<Cloth, choiceCount> cloths;

    /// A cloth's resource path is this and its index.
    std::string PathPrefix() const { return "Avatar/Styles/" + name; }
};

extern const Tint skinTints, hairTints, eyeTints;
extern const Garment jackets, trousers, shoes, backpacks;

/// The pattern, with a placket down its left edge and a hem below it; and under those a row of swatches.
Picture Weave(const Cloth& cloth);

enum class Swatch { Main, Trim, Accent, Lining };

/// All in one of the cloth's colours.
Mesh Dyed(Mesh mesh, Swatch swatch);
/// With the cloth round its y axis: the placket at the front, and the hem at the bottom.
Mesh Tailored(Mesh mesh);
/// The same, with nothing but the pattern; `share` is how much of the cloth's width and height it takes.
Mesh Patterned(Mesh mesh, Vec2 share = Vec2(1));

} // namespace art
