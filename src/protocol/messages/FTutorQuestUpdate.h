// All the player's tutorial quests.
#pragma once

#include "protocol/gen/FTutorQuestUpdateBase.h"

#include <algorithm>

namespace KorvelithGo {

class FTutorQuestUpdate final : public Gen::FTutorQuestUpdateBase {
public:
    bool ShouldShowNewMarkerOnCaptureScreen() const {
        return std::ranges::any_of(tutorQuests,
                                   [](const auto& quest) { return quest->IsNew() && quest->showOnCaptureScreen; });
    }

    bool HasNewQuest = false; ///< set by `Handle`; not on the wire
};

} // namespace KorvelithGo
