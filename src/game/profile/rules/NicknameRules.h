// What the device checks of a new nickname before the server judges it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KorvelithGo::NicknameRules {

/// "NICKNAME_INVALID_CHAR" when `text` is not empty and the server's pattern finds no match anywhere in it. The
/// pattern works on characters, not bytes. One that does not compile, or that runs too long, lets the text through
/// for the server to judge.
std::optional<std::string> ValidateRegex(std::string_view text, std::string_view pattern);

/// "NICKNAME_TOO_SHORT" for an empty text. The entry's own limit keeps it from growing too long.
std::optional<std::string> ValidateLength(std::string_view text);

} // namespace KorvelithGo::NicknameRules
