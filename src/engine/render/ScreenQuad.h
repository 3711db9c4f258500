// Fills the viewport with a picture.
#pragma once

#include "engine/gpu/Program.h"
#include "engine/render/Mesh.h"

namespace engine {

class ScreenQuad {
public:
    /// The texture unit at which the picture must be bound.
    static constexpr int unit = 0;

    ScreenQuad();

    /// `part` is how much of the picture's width and height shows, around its middle.
    void Draw(bool blend, Vec2 part = Vec2(1));

private:
    gpu::Program _program;
};

} // namespace engine
