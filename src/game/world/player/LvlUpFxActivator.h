// The burst around the figure when the player reaches a new level.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class LvlUpFxActivator final : public Component {
public:
    static constexpr double shownSeconds = 4;

    Ref<GameObject> figure; ///< whose "LevelUp" clip plays along, if it has one

    void Play();
};

} // namespace KorvelithGo
