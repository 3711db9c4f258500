/*
 * Works back from where an arena's prestige stands after a battle to where it stood before, and
 * from both makes the start and end of the circle's animation. PlanCircle gets the earlier state
 * from CalculateEndings, then turns both into fractions with CircleFraction. The table is read
 * through ThresholdOf, so a level outside it is clamped instead of reading out of bounds.
 */
#include "game/battle/CircleAnimationUtil.h"

#include <algorithm>

namespace KorvelithGo::Util {

int ThresholdOf(std::span<const int> thresholds, int level) {
    if (thresholds.empty()) return 0;
    return thresholds[size_t(std::clamp(level, 0, int(thresholds.size()) - 1))];
}

CircleAnimationUtil::Endings CircleAnimationUtil::CalculateEndings(int newPrestige, int newLevel, int prestigeChange,
                                                                   std::span<const int> thresholds) const {
    const int lastIndex = int(thresholds.size()) - 1;
    if (prestigeChange <= 0) {
        // A loss: the old prestige may overflow the new level upward, never past the table's last level.
        int prestige = newPrestige - prestigeChange;
        int level = newLevel;
        while (level < lastIndex && prestige >= ThresholdOf(thresholds, level)) {
            prestige -= ThresholdOf(thresholds, level);
            ++level;
        }
        return {prestige, level};
    }
    if (newPrestige >= prestigeChange) return {newPrestige - prestigeChange, newLevel};
    if (newLevel < 2) return {0, newLevel};
    // The part of the gain that fell in earlier levels, walked down one level at a time, never below level 1.
    int rest = prestigeChange - newPrestige;
    int level = newLevel;
    int threshold = 0;
    // With thresholds {0, 100, 200, 300}, 20 prestige in level 3 after a gain of 250 leaves rest
    // at 230: level 2 takes 200, the last 30 come off level 1's 100, and the result is 70 in level
    // 1.
    while (true) {
        threshold = ThresholdOf(thresholds, level - 1);
        if (level < 3 || rest - threshold <= 0) break;
        rest -= threshold;
        --level;
    }
    return {std::max(0, threshold - rest), level - 1};
}

float CircleFraction(int prestige, int level, std::span<const int> thresholds) {
    const int threshold = ThresholdOf(thresholds, level);
    return threshold == 0 ? 0.0f : float(prestige) / float(threshold);
}

CircleRun PlanCircle(int newPrestige, int newLevel, int prestigeChange, std::span<const int> thresholds) {
    CircleRun run;
    run.before = CircleAnimationUtil().CalculateEndings(newPrestige, newLevel, prestigeChange, thresholds);
    run.start = CircleFraction(run.before.prestige, run.before.level, thresholds);
    float end = 0;
    if (newPrestige <= 0 || newLevel < 1)
        end = 0.01f;
    else if (newLevel > int(thresholds.size()) - 1)
        end = 1;
    else
        end = CircleFraction(newPrestige, newLevel, thresholds);
    // Whole levels shift the fraction: going from level 1 to a third-full level 3 ends at 2.33,
    // and dropping from level 2 to a half-full level 1 ends at -0.5.
    run.end = end + float(newLevel - run.before.level);
    return run;
}

} // namespace KorvelithGo::Util
