// The flat pictures that go with creatures. Icons and the ancient layers share one size, to be laid over each other.
#pragma once

#include "tools/art/Model.h"
#include "tools/art/Svg.h"
#include "tools/art/creatures/Species.h"

namespace art {

Picture Icon(const Model& model, const Species& species);
/// With the arrow of the shop's offer to make the creature ancient.
Picture UpgradeIcon(Picture icon);
Picture Silhouette(const Picture& icon);
/// In the colours of a family's first stage; its shape tells the element.
Svg Candy(const Species& first);
Picture AncientBottom(Color element);
Picture AncientTop(Color element);
/// The bands of light that run over an ancient creature.
Picture AncientWave();

} // namespace art
