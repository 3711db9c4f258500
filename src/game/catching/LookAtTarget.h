// Keeps its object turned to a target once everything has moved in the frame, a body's glide between the physics
// steps included: the camera that follows the falling ball, which then holds still in the picture.
#pragma once

#include "engine/core/Component.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class LookAtTarget final : public Component {
public:
    void OnLateFrame() override;

    Ref<GameObject> target; ///< none: it stays as it is
};

} // namespace KorvelithGo
