// The plain rules of the artifacts: which ones are used rather than switched, and how a notice looks by its kind.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

bool IsRangeExtender(ArtifactName artifact);

/// The markers of a gained artifact's notice, and whether its name and description show.
struct NoticeMarkers {
    bool isNew = false, spacerTop = false, stronger = false, weaker = false, named = false;
    bool operator==(const NoticeMarkers&) const = default;
};
NoticeMarkers MarkersOf(ArtifactNotificationType type);

} // namespace KorvelithGo
