/*
 * Parses hexadecimal text into bytes, two digits for each.
 */
#include "protocol/Hex.h"

#include "protocol/WireError.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace KorvelithGo {

Bytes FromHex(std::string_view text) {
    std::string digits(text);
    // The parameter is unsigned because std::isspace is undefined for negative values.
    std::erase_if(digits, [](unsigned char character) { return std::isspace(character); });
    if (digits.size() % 2 != 0) throw WireError("odd number of hexadecimal digits");

    Bytes bytes(digits.size() / 2);
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        const char* pair = &digits[2 * position];
        // Parsing stops at the first bad digit: "1g" ends one character early, so the end pointer
        // reveals it.
        if (std::from_chars(pair, pair + 2, bytes[position], 16).ptr != pair + 2) {
            throw WireError(fmt::format("byte {} is not hexadecimal", position));
        }
    }
    return bytes;
}

} // namespace KorvelithGo
