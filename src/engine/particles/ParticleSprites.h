// The white shapes that particles can take, drawn side by side in one texture so that they batch.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ParticleSprite { Glow, Spark, Ring, Star, Dot, Smoke, Heart, Leaf };

const TexturePtr& ParticleAtlas();
Rect AtlasPlaceOf(ParticleSprite sprite);

} // namespace engine
