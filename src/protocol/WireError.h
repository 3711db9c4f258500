// The failure to encode a value, to decode bytes, or to take a value as the class expected.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace KorvelithGo {

struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;

    /// Logs the failure once for each message that it broke. The decoder leaves this to its caller, as it runs on any
    /// thread and the log belongs to the main one.
    void LogUnreadMessages() const;

    std::vector<std::string_view> unreadMessages; ///< class names, the innermost first
};

} // namespace KorvelithGo
