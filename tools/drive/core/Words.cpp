/*
 * Reads a script line from the front. The constructor cuts off the comment and trims; after that
 * Word takes one word off _rest at a time, and the typed readers build on it. Callers therefore
 * ask in the order in which the arguments are written, and each reading shortens what is left. The
 * quote rules lie in FindUnquoted and Unquoted.
 */
#include "tools/drive/core/Words.h"

#include "engine/format/Strings.h"
#include "tools/drive/core/Failure.h"

#include <utility>

namespace drive {
namespace {

namespace strings = engine::strings;

constexpr std::string_view blanks = " \t";

std::string_view WithoutComment(std::string_view line) {
    // A "#" within a word stays: "a#b" is kept whole, while "a #b" is cut to "a ". The search can
    // go on at the next character because a hit is never inside quotes.
    for (size_t at = FindUnquoted(line, "#"); at != line.npos; at = FindUnquoted(line, "#", at + 1))
        if (at == 0 || blanks.find(line[at - 1]) != blanks.npos) return line.substr(0, at);
    return line;
}

} // namespace

// The scan starts as unquoted, so `from` must not lie inside quotes. A backslash escapes only
// within them, and an unclosed quote hides all that follows.
size_t FindUnquoted(std::string_view text, std::string_view characters, size_t from) {
    bool quoted = false;
    for (size_t at = from; at < text.size(); ++at) {
        if (quoted && text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            quoted = !quoted;
        else if (!quoted && characters.find(text[at]) != characters.npos)
            return at;
    }
    return text.npos;
}

bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
}

std::string Unquoted(std::string_view text) {
    if (!IsQuoted(text)) return std::string(text);
    std::string plain;
    for (size_t at = 1; at + 1 < text.size(); ++at)
        plain += text[text[at] == '\\' ? ++at : at];
    return plain;
}

Words::Words(std::string_view line) : _rest(strings::Trim(WithoutComment(line))) {}

bool Words::Take(std::string_view words) {
    // Works on a copy, so a partial match takes nothing: "then now" against "then 3" leaves both
    // words in place.
    Words mine = *this;
    for (Words wanted(words); !wanted.IsEmpty();)
        if (mine.IsEmpty() || mine.Word() != wanted.Word()) return false;
    *this = std::move(mine);
    return true;
}

std::string Words::Word() {
    if (IsEmpty()) Fail("an argument is missing");
    // The last word has no blank after it; min turns npos into the length, as substr would throw
    // beyond it.
    const size_t end = std::min(FindUnquoted(_rest, blanks), _rest.size());
    std::string word = _rest.substr(0, end);
    _rest = strings::Trim(_rest.substr(end));
    return word;
}

double Words::Number() {
    const std::string word = Word();
    if (const auto number = strings::ParseDouble(word)) return *number;
    Fail("{} is not a number", word);
}

double Words::Seconds() {
    const double seconds = Number();
    if (seconds < 0) Fail("time does not run backwards");
    return seconds;
}

glm::dvec2 Words::Pair() {
    const std::string word = Word();
    const std::vector<std::string> halves = strings::Split(word, ",");
    const auto first = strings::ParseDouble(halves.front()), second = strings::ParseDouble(halves.back());
    if (halves.size() != 2 || !first || !second) Fail("{} is not two numbers with a comma between them", word);
    return {*first, *second};
}

bool Words::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") Fail("{} is neither on nor off", word);
    return word == "on";
}

std::string Words::Rest() {
    return std::exchange(_rest, {});
}

std::string Words::Text() {
    if (IsEmpty()) Fail("a text is missing");
    return Unquoted(Rest());
}

void Words::End() const {
    if (!IsEmpty()) Fail("this is one argument too many: {}", _rest);
}

} // namespace drive
