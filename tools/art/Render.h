// Pictures of models, drawn on the CPU so that they come out the same on every machine.
#pragma once

#include "tools/art/Model.h"
#include "tools/art/Picture.h"

#include <optional>

namespace art {

struct View {
    int size = 256;               ///< of the square picture, in pixels
    float yaw = 25;               ///< degrees from the model's front towards its +x side
    float rise = 12;              ///< degrees above the horizon
    float fill = 0.92f;           ///< how much of the picture the model spans
    std::optional<Bounds> framed; ///< frames this box instead, so that several poses share one scale
};

/// Centred, on a clear background.
Picture Render(const Model& model, const View& view = {});
Picture Render(const Model& model, const Pose& pose, const View& view = {});

} // namespace art
