// The skeleton that all figures share, and the meshes that hang on it.
#pragma once

#include "tools/art/Model.h"

#include <array>

namespace art {

/// Pairs are left, then right; the right is at +x.
struct Rig {
    /// Adds the bones. One who carries a staff has the right arm bent.
    Rig(Model& model, bool withStaff);

    static constexpr float Sign(int side) { return side ? 1 : -1; }
    Vec3 Shoulder(int side) const;
    Vec3 Elbow(int side) const;
    Vec3 Hand(int side) const;
    bool Carries(int side) const { return hasStaff && side == 1; }

    static constexpr Vec3 headCenter{0, 1.27f, 0.01f};
    static constexpr Vec3 headRadii{0.335f, 0.3f, 0.3f};
    static constexpr float legSpacing = 0.105f, kneeHeight = 0.31f;

    bool hasStaff;
    int hips, chest, head, eyes, pack;
    int tip;     ///< of the hat or the hood
    int tresses; ///< long hair
    std::array<int, 2> arms, forearms, thighs, shins;
};

/// One mesh for each material.
struct Outfit {
    Mesh skin, hair, eyes, jacket, trousers, shoes, backpack;
    Mesh fixed; ///< what no choice changes
};

/// Following `first` at the height `from` and `second` at the height `to`.
Mesh Jointed(Mesh mesh, int first, float from, int second, float to);

} // namespace art
