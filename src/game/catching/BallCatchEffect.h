// The burst of light from the ball at a capture, in the colours of the ball's kind.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

class BallCatchEffect final : public Component {
public:
    void Play(std::optional<ItemType> type);
    /// Throws for anything but a ball.
    void ChangeColor(ItemType type);
    /// A colour is read as R, G, B, A from the most significant byte down.
    static void SetColor(ParticleSystem* system, uint32_t rgba);
    static void SetColorRange(ParticleSystem* system, uint32_t from, uint32_t to);

    Ref<ParticleSystem> Glow, Circles, Stars, SmallStars;
};

} // namespace KorvelithGo
