// Where positioned sounds are heard from.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The one enabled last counts; with none, sounds are heard from the origin.
class AudioListener : public Component {
public:
    void OnEnable() override;
};

} // namespace engine
