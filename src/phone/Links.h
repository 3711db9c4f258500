// Hands a web or mail address to whichever application takes it.
#pragma once

#include "phone/Phone.h"

#include <string>

namespace phone {

class Links : public Facility {
public:
    /// Addresses come from the server too, so any but an http, https or mailto one is refused, with a warning.
    bool Open(const std::string& url);
    static bool CanOpen(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace phone
