// The cookies that the game server has set, in the order in which their names first came.
#pragma once

#include "protocol/Collections.h"

#include <optional>
#include <string>

namespace KorvelithGo {

/// The server is used to getting attributes such as `Path` back as if they were cookies, so they are kept as well.
class CookieJar {
public:
    /// Takes a "Set-Cookie" value, in which commas may separate several cookies.
    void Store(std::string setCookie);
    std::optional<std::string> Find(const std::string& name) const;
    /// The value of the "Cookie" header; empty when there is nothing to send.
    std::string ToHeader() const;

private:
    void TakeExpiryDates(std::string& setCookie);

    OrderedMap<std::string, std::string> _cookies;
};

} // namespace KorvelithGo
