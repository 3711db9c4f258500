/*
 * Decides which addresses may be handed on and composes the support mail. Both public checks start
 * from Plain and answer with nothing when the text does not fit, so a caller has to test the
 * result before opening it. Subject and body are escaped, not refused.
 */
#include "game/profile/rules/Links.h"

#include <algorithm>
#include <fmt/format.h>

namespace KorvelithGo::Links {
namespace {

bool Plain(std::string_view text) {
    // The cast matters where char is signed: bytes of non-ASCII letters would be negative there
    // and count as control characters.
    return !text.empty() && std::ranges::none_of(text, [](char c) { return (unsigned char)c <= 0x20 || c == 0x7f; });
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower((unsigned char)text[i]) != prefix[i]) return false;
    return true;
}

} // namespace

std::optional<std::string> WebAddress(std::string_view text) {
    if (!Plain(text)) return std::nullopt;
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(text, scheme) && text.size() > scheme.size()) return std::string(text);
    return std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = (unsigned char)c;
        // Works byte by byte, so "&" becomes "%26" and a UTF-8 "é" becomes "%C3%A9".
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::optional<std::string> SupportMail(std::string_view address, std::string_view subject, std::string_view body) {
    const size_t at = address.find('@');
    const bool mailbox = Plain(address) && at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
                         address.find_first_of("?&#/:%") == std::string_view::npos;
    if (!mailbox) return std::nullopt;
    return fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(subject), EscapeUrl(body));
}

} // namespace KorvelithGo::Links
