// The phone's display: its measures, and how the game wants it held.
#pragma once

#include "engine/math/Math.h"
#include "phone/Phone.h"

namespace phone {

struct ScreenSettings {
    bool neverSleeps = false;
    bool fullScreen = true;
    bool lockedToPortrait = false;
};

class Screen : public Facility {
public:
    virtual engine::Vec2i SizeInPixels() const = 0;
    /// Zero when the phone does not know.
    virtual float Dpi() const = 0;
    virtual void Apply(const ScreenSettings& settings) = 0;
};

} // namespace phone
