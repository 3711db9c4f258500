// Something that draws over the whole screen in its turn among the cameras, as a canvas does.
#pragma once

#include "engine/core/Ref.h"
#include "engine/gpu/Device.h"

namespace engine {

class ScreenPass : public Tracked {
public:
    /// Passes and cameras draw in ascending order, a pass after a camera of the same number.
    virtual int Order() const = 0;
    /// Comes first in each drawing of a frame, from the topmost pass down. Tells whether it will hide all that lies
    /// under it, which is then neither prepared nor drawn. `area` is the part of the window that shows the screen.
    virtual bool Prepare(const gpu::Area& area) = 0;
    /// The viewport is `area`, and the state is the default gpu::State.
    virtual void Draw(const gpu::Area& area) = 0;
};

} // namespace engine
