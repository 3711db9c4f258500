/*
 * Decides by fixed cases which artifacts are used and what a notice shows.
 */
#include "game/collection/artifacts/ArtifactRules.h"

namespace KorvelithGo {

bool IsRangeExtender(ArtifactName artifact) {
    return artifact == ArtifactName::ARTIFACT_INCREASE_RANGE_1 || artifact == ArtifactName::ARTIFACT_INCREASE_RANGE_6;
}

NoticeMarkers MarkersOf(ArtifactNotificationType type) {
    switch (type) {
    // No marker and no name: the title and any dust are left to tell it.
    case ArtifactNotificationType::GAIN_SAME: return {};
    case ArtifactNotificationType::GAIN_BETTER:
        return {.isNew = true, .spacerTop = true, .stronger = true, .named = true};
    case ArtifactNotificationType::GAIN_WORSE: return {.spacerTop = true, .weaker = true};
    case ArtifactNotificationType::GAIN_NEW: return {.isNew = true, .named = true};
    }
    // Reached only by a value outside the cases above.
    return {};
}

} // namespace KorvelithGo
