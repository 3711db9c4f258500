// The addresses that the info page hands to the phone. Their texts come from language tables that the server can
// fill, so only a plain web address passes, and the support mail is built here from its parts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KorvelithGo::Links {

/// The text itself when it is one http or https address with no blank or control character in it.
std::optional<std::string> WebAddress(std::string_view text);

/// A form value's escaping, with "%20" for a blank.
std::string EscapeUrl(std::string_view text);

/// Nothing when the address is not one plain mailbox.
std::optional<std::string> SupportMail(std::string_view address, std::string_view subject, std::string_view body);

} // namespace KorvelithGo::Links
