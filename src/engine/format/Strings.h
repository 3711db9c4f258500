// Operations on UTF-8 text. A locale is a name such as "tr" or "de_DE"; the empty one follows no language's rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::strings {

std::string ToUpper(std::string_view text, const std::string& locale = {});
std::string ToLower(std::string_view text, const std::string& locale = {});
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The plural category ("one", "few", "many", "other"...) that a count takes in the locale's grammar.
std::string PluralCategory(int64_t count, const std::string& locale);
/// The form for a count from a text of forms by category, "one: Lure | other: Lures". The form of "other" stands
/// in for a category that is missing; a text without categories is its one form.
std::string PluralForm(std::string_view forms, int64_t count, const std::string& locale);
/// The forms by category of such a text, in its order; nothing for a text without categories.
std::vector<std::pair<std::string, std::string>> PluralForms(std::string_view forms);

/// Without the white space of any script at its ends.
std::string Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool IsValidUtf8(std::string_view text);
/// In UTF-16 units, which is how the server measures a text.
int Length(std::string_view text);
/// At most `length` UTF-16 units of its start, and never half a character.
std::string Left(std::string_view text, int length);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Whether the regular expression matches anywhere. One that is malformed, or takes too long, matches nothing.
bool Matches(std::string_view text, std::string_view pattern);

/// Nothing unless the whole text, but for white space around it, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);

/// Percent-escapes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Undoes percent escapes, and reads "+" as a blank.
std::string UrlDecode(std::string_view text);

} // namespace engine::strings
