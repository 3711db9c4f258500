// A band of light, in the graphic's colour, that sweeps over its object and keeps within the outline of its Box.
#pragma once

#include "engine/ui/Graphic.h"

#include <optional>

namespace engine {

/// Add it after the box, so that it is drawn over it.
class Shine final : public Graphic {
public:
    Shine() { SetColor(colors::white.WithAlpha(0.55f)); }

    /// From the left edge, also when it is playing.
    void Play();
    void Stop() { _startedAt.reset(); }
    /// A loop plays until it is stopped, its pauses included.
    bool IsPlaying() const;

    /// Seconds of game time, for one sweep and between two.
    float duration = 0.9f, pause = 1.6f;
    bool loop = false;
    float width = 180;

    void Paint(Painter& painter) override;

private:
    /// From 0 to 1 during a sweep, and more after it.
    float Progress() const;

    std::optional<double> _startedAt;
};

} // namespace engine
