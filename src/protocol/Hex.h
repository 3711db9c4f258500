// Bytes as hexadecimal text, for reading captured traffic.
#pragma once

#include "protocol/Collections.h"

#include <span>
#include <string>
#include <string_view>

namespace KorvelithGo {

/// In lower case, without blanks.
std::string ToHex(std::span<const std::uint8_t> bytes);

/// Takes either case and ignores white space. Throws a `WireError` at anything else, and at half a byte.
Bytes FromHex(std::string_view text);

} // namespace KorvelithGo
