// Everything that stands on the map, in map units. See "Buildings" in docs/art.md.
#pragma once

#include "tools/art/Model.h"

namespace art {

Model FarStop();
Model NearStop();
/// A crystal's colours: from a dark facet on the left to a bright one on the right, and from its tip down to its foot.
Picture CrystalColors(bool used);

Model GemGlow();
Model Lure();
Model BallCharge();
Model HealCharge();
Model ResurrectionCharge();
Model EggCharge();
Model FoodCharge();

Model Stadium();
Model Library();
Model Contest();
Model DungeonShop();

Model Obelisk();
Model Altar();
Model Portal();
Model Roost();

Model FireTower();
Model WaterTower();
Model WindTower();
Model EarthTower();
Model DungeonTower();

Model Chest();

} // namespace art
