// The world's short effects: a ring where the player taps the ground, and while the extended vision lasts, a wave
// that spreads from its centre now and then.
#pragma once

#include "engine/core/Template.h"
#include "map/Coordinates.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class EffectController final : public Component {
public:
    static constexpr float tapShownFor = 1, scoutShownFor = 10; // seconds

    /// After every player state: a new or longer extended vision plays its sound and starts the waves anew.
    void ShowActiveEffects();
    void ShowSuperVisionEffect();
    void ShowScoutEffect(const maps::Coordinates& coords, float scoutRadius);

    Template radarEffectPrefab, MapTapPrefab;
    int64_t lastSuperVisionLeftTime = 0;

    void OnStart() override;

private:
    void OnMapTap(const maps::Coordinates& coords);

    RoutineHandle _scheduledSupervisionCoroutine;
};

/// Spreads and fades out over its lifetime, from nothing to its full scale.
class GroundPulse final : public Component {
public:
    float seconds = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 _scale{1};
    double _born = 0;
};

} // namespace KorvelithGo
