// A desktop cannot buzz, so this counts.
#pragma once

#include "phone/Vibrator.h"

namespace phone {

class DesktopVibrator : public Vibrator {
public:
    int buzzes = 0;

    void Vibrate() override { ++buzzes; }
};

} // namespace phone
