// On the roost's model: now and then, one of its two flourishes.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class RoostRandomAnim final : public Component {
public:
    static constexpr double Interval = 9; ///< seconds

    Ref<Animator> animator;

    void OnEnable() override;
    void OnFrame() override;

private:
    double _awakeTime = 0;
};

} // namespace KorvelithGo
