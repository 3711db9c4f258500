// The phone's buzz.
#pragma once

#include "phone/Phone.h"

namespace phone {

class Vibrator : public Facility {
public:
    virtual void Vibrate() = 0;
};

} // namespace phone
