// One request that the sandbox has answered.
#pragma once

#include <string>

namespace sandbox {

struct CallRecord {
    std::string name;      ///< "Service.method", or "funnel", "revision", "version" or "bundle"; tiles are left out
    std::string arguments; ///< JSON: a method's arguments, the fields of a form, or a path
    int status = 0;
    std::string cause; ///< of a refusal
};

} // namespace sandbox
