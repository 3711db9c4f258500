// The cloud layer: it stays under the camera, and turns slowly.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class CloudsController final : public Component {
public:
    void OnLateFrame() override;
};

class RotateClouds final : public Component {
public:
    float speed = 1; ///< degrees a second

    void OnLateFrame() override;
};

} // namespace KorvelithGo
