// The display of a phone 1080 pixels wide, however large the window is. The settings are only recorded.
#pragma once

#include "engine/render/Screen.h"
#include "phone/Screen.h"

namespace phone {

class DesktopScreen : public Screen {
public:
    float dpi = 420;
    ScreenSettings settings;

    engine::Vec2i SizeInPixels() const override { return engine::Screen::Size(); }
    float Dpi() const override { return dpi; }
    void Apply(const ScreenSettings& wanted) override { settings = wanted; }
};

} // namespace phone
