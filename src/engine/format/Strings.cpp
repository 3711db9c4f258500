#include "engine/format/Strings.h"

#include <curl/curl.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace engine::strings {
namespace {

using CurlText = std::unique_ptr<char, decltype([](char* text) { curl_free(text); })>;

icu::UnicodeString Wide(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

/// Steps over one character; negative for a damaged sequence.
UChar32 Next(std::string_view text, size_t& position) {
    UChar32 character = 0;
    U8_NEXT(text.data(), position, text.size(), character);
    return character;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    const char* const end = digits.data() + digits.size();
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::string ToUpper(std::string_view text, const std::string& locale) {
    return Narrow(Wide(text).toUpper(locale.c_str()));
}

std::string ToLower(std::string_view text, const std::string& locale) {
    return Narrow(Wide(text).toLower(locale.c_str()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return Wide(a).foldCase() == Wide(b).foldCase();
}

std::string Trim(std::string_view text) {
    size_t first = text.npos, end = 0;
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        if (u_isUWhiteSpace(Next(text, position))) continue;
        first = std::min(first, start);
        end = position;
    }
    return first < end ? std::string(text.substr(first, end - first)) : std::string();
}

bool IsValidUtf8(std::string_view text) {
    for (size_t position = 0; position < text.size();)
        if (Next(text, position) < 0) return false;
    return true;
}

std::string PluralCategory(int64_t count, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) return "other";
    return Narrow(rules->select(int32_t(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX))));
}

std::vector<std::pair<std::string, std::string>> PluralForms(std::string_view forms) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& entry : Split(forms, "|")) {
        const size_t colon = entry.find(':');
        if (colon == entry.npos) return {};
        found.emplace_back(Trim(entry.substr(0, colon)), Trim(entry.substr(colon + 1)));
    }
    return found;
}

std::string PluralForm(std::string_view forms, int64_t count, const std::string& locale) {
    const std::vector<std::pair<std::string, std::string>> found = PluralForms(forms);
    if (found.empty()) return Trim(forms);
    for (const std::string& category : {PluralCategory(count, locale), std::string("other")})
        for (const auto& [name, form] : found)
            if (name == category) return form;
    return found.front().second;
}

int Length(std::string_view text) {
    return Wide(text).length();
}

std::string Left(std::string_view text, int length) {
    const icu::UnicodeString wide = Wide(text);
    return length >= wide.length() ? std::string(text) : Narrow(wide.tempSubString(0, wide.getChar32Start(length)));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result += text;
}

bool Matches(std::string_view text, std::string_view pattern) {
    constexpr int stepLimit = 100; // about as many milliseconds
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString wide = Wide(text);
    icu::RegexMatcher matcher(Wide(pattern), wide, 0, status);
    matcher.setTimeLimit(stepLimit, status);
    return U_SUCCESS(status) && matcher.find(status);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string UrlEncode(std::string_view text) {
    if (text.empty()) return {}; // to libcurl, a length of zero means a terminated text
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), int(text.size())));
    return escaped ? escaped.get() : "";
}

std::string UrlDecode(std::string_view text) {
    const std::string spaced = Replace(text, "+", " ");
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), int(spaced.size()), &length));
    return plain ? std::string(plain.get(), size_t(length)) : "";
}

} // namespace engine::strings
