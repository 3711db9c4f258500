// The weekly quest: a treasure map in fragments.
#pragma once

#include "protocol/gen/FWeeklyQuestBase.h"

namespace KorvelithGo {

class FWeeklyQuest final : public Gen::FWeeklyQuestBase {
public:
    bool isActive() const { return !openFragments.empty(); }
};

} // namespace KorvelithGo
