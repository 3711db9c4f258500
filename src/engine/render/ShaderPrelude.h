// Completes a shader's source with what all share: transforms, skinning, light, fog and blending.
#pragma once

#include "engine/render/Shader.h"

namespace engine {

std::string VertexStage(const ShaderSource& source, ShaderFeatures features);
std::string FragmentStage(const ShaderSource& source, ShaderFeatures features);

} // namespace engine
