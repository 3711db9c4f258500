// Where the game's errors go to be collected.
#pragma once

#include "phone/Phone.h"

#include <optional>
#include <string>

namespace phone {

class IErrorReporter : public Facility {
public:
    /// Says whom the reports from now on are about.
    virtual void Setup(const std::string& portalUrl, const std::optional<std::string>& portalId,
                       const std::optional<std::string>& userId) = 0;
    virtual void Report(const std::string& message, const std::string& stackTrace) = 0;
};

} // namespace phone
