// What a figure wears and carries.
#pragma once

#include "tools/art/figures/Rig.h"

namespace art {

/// The outline of a coat, in metres.
struct Cut {
    float hemHeight, hemRadius;
    float cuffRadius;
    int capePoints; ///< round the edge of the cape on its shoulders
};

/// With its cape, scarf, belt and sleeves, and the hands that come out of those.
void AddCoat(Outfit& outfit, const Rig& rig, const Cut& cut);
void AddLegs(Outfit& outfit, const Rig& rig, bool curledToes);
void AddBackpack(Outfit& outfit, const Rig& rig);

enum class Headwear { CrookedHat, CurledHat, TailedHood, EaredHood, CrestedHood };
void AddHeadwear(Outfit& outfit, const Rig& rig, Headwear headwear);

enum class Staff { None, Crystal, Lantern, Banner };
void AddStaff(Outfit& outfit, const Rig& rig, Staff staff);
void AddShield(Outfit& outfit, const Rig& rig);

} // namespace art
