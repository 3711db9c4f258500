/*
 * Turns the text of Set-Cookie headers into stored pairs, and the pairs back into one Cookie
 * header. Store works on its own copy in a fixed order: flags go first, then dates, then commas
 * become semicolons so that one split serves both separators. The pairs outlast the call, so a
 * later value replaces an earlier one of the same name.
 */
#include "service/transport/CookieJar.h"

#include "engine/format/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace KorvelithGo {
namespace {

namespace strings = engine::strings;

constexpr size_t none = std::string::npos;

void RemoveHttpOnly(std::string& text) {
    constexpr std::string_view flag = "HttpOnly";
    // The separator goes with the flag: "a=1; HttpOnly,b=2" becomes "a=1; b=2". At the very end of
    // the text the character read is the terminating null, so the flag stays, and Store passes
    // over it for want of a "=".
    for (size_t at = text.find(flag); at != none; at = text.find(flag, at)) {
        const char next = text[at + flag.size()];
        if (next == ',' || next == ';')
            text.erase(at, flag.size() + 1);
        else
            at += flag.size();
    }
}

} // namespace

void CookieJar::Store(std::string setCookie) {
    RemoveHttpOnly(setCookie);
    TakeExpiryDates(setCookie);
    std::ranges::replace(setCookie, ',', ';');
    for (const std::string& part : strings::Split(setCookie, ";"))
        if (const std::vector<std::string> pieces = strings::Split(strings::Trim(part), "="); pieces.size() == 2)
            _cookies[pieces[0]] = pieces[1];
}

/// A date has a comma of its own, so the dates go before the text is split. The first one is kept.
void CookieJar::TakeExpiryDates(std::string& setCookie) {
    constexpr std::string_view prefix = "expires=";
    constexpr size_t shortestDate = 4;
    bool kept = false;
    for (size_t at = setCookie.find(prefix); at != none; at = setCookie.find(prefix, at)) {
        const size_t start = at + prefix.size();
        const size_t end = setCookie.find(';', start);
        if (end == none || end - start < shortestDate) {
            // Steps past the prefix, or the same match would be found forever.
            at = start;
            continue;
        }
        if (!std::exchange(kept, true)) _cookies["expires"] = setCookie.substr(start, end - start);
        // Takes the semicolon too: "a=1; expires=Wed, 01 Jan; path=/" keeps "a=1;" and "path=/".
        setCookie.erase(at, end + 1 - at);
    }
}

std::optional<std::string> CookieJar::Find(const std::string& name) const {
    if (!_cookies.contains(name)) return std::nullopt;
    return _cookies.at(name);
}

std::string CookieJar::ToHeader() const {
    std::string header;
    for (const auto& [name, value] : _cookies)
        header += fmt::format("{}{}={}", header.empty() ? "" : ";", name, value);
    return header;
}

} // namespace KorvelithGo
