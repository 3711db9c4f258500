// Passes a text on to other applications.
#pragma once

#include "phone/Phone.h"

#include <string>

namespace phone {

class Sharing : public Facility {
public:
    virtual void Share(const std::string& text) = 0;
};

} // namespace phone
