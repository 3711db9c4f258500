/*
 * Checks a nickname with ICU's regular expressions and answers with a cause code, or with nothing
 * when the text may go on.
 */
#include "game/profile/rules/NicknameRules.h"

#include "util/Log.h"

#include <fmt/format.h>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace KorvelithGo::NicknameRules {
namespace {

/// Steps of the matcher's own clock: far more than a nickname needs, far less than a frame.
constexpr int32_t searchLimit = 2000;

} // namespace

std::optional<std::string> ValidateRegex(std::string_view text, std::string_view pattern) {
    // Empty text belongs to ValidateLength, so at most one of the two checks reports a cause.
    if (text.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), int32_t(pattern.size()))), 0, where, status));
    if (U_FAILURE(status) || !compiled) {
        Log::w(
            fmt::format("The nickname pattern does not compile ({}), so the server judges alone", u_errorName(status)));
        return std::nullopt;
    }
    // The matcher refers to this string without copying it, so it must be a named variable that
    // outlives the matcher.
    const icu::UnicodeString subject =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
    if (U_FAILURE(status) || !matcher) return std::nullopt;
    matcher->setTimeLimit(searchLimit, status);
    // A match in any part is enough: "[a-z]+" lets "ab!" through, while "^[a-z]+$" refuses it. On
    // a timeout the result means nothing, so the status is read first.
    const bool found = matcher->find(status);
    if (U_FAILURE(status)) {
        Log::w(fmt::format("The nickname pattern gave up ({}), so the server judges alone", u_errorName(status)));
        return std::nullopt;
    }
    if (found) return std::nullopt;
    return "NICKNAME_INVALID_CHAR";
}

std::optional<std::string> ValidateLength(std::string_view text) {
    if (text.empty()) return "NICKNAME_TOO_SHORT";
    return std::nullopt;
}

} // namespace KorvelithGo::NicknameRules
