// The tier badge of the detail views.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CreatureTierController final : public Component {
public:
    /// Tiers other than 1 to 3 show no badge behind the label.
    void Init(int tier);

    Ref<GameObject> bgImage1, bgImage2, bgImage3;
    Ref<Text> label;
};

} // namespace KorvelithGo
