// Where the prestige circle of an arena stood before a battle, from where it stands after it.
#pragma once

#include <span>

namespace KorvelithGo::Util {

class CircleAnimationUtil {
public:
    struct Endings {
        int prestige = 0; ///< within the level before the change
        int level = 0;    ///< the level before the change
        bool operator==(const Endings&) const = default;
    };

    /// `thresholds[L]` is the prestige that level L holds. A level outside the table reads its nearest entry, and an
    /// empty table reads 0; the prestige before never comes out negative.
    Endings CalculateEndings(int newPrestige, int newLevel, int prestigeChange, std::span<const int> thresholds) const;
};

/// The threshold of a level, the index clamped into the table; 0 for an empty one.
int ThresholdOf(std::span<const int> thresholds, int level);

/// How full the circle is at `prestige` in `level`: 0 where the threshold is 0 or missing.
float CircleFraction(int prestige, int level, std::span<const int> thresholds);

/// Where the circle's animation runs: from `start` (a fraction of the old level) to `end`, whose whole part counts the
/// levels gained or lost.
struct CircleRun {
    Util::CircleAnimationUtil::Endings before;
    float start = 0;
    float end = 0;
};
CircleRun PlanCircle(int newPrestige, int newLevel, int prestigeChange, std::span<const int> thresholds);

} // namespace KorvelithGo::Util
