// The particles on a creature that eats: hearts for a better chance, a swirl of dust, a calming spiral, or candies.
#pragma once

#include "engine/Forward.h"
#include "engine/render/Texture.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CreatureFeedReaction final : public Component {
public:
    void SetTypes(ItemType food, CreatureType candyType);

    Ref<ParticleSystem> heartsPrimary, heartsSecondary, major, dots;
    /// The pictures that `major`'s particles take for each food; the candy's comes from its kind.
    TexturePtr spiralMaterial, dustMaterial;

private:
    void Repaint(TexturePtr picture);
};

} // namespace KorvelithGo
