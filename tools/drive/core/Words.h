// A line of a script, read from left to right. Whatever is missing or malformed fails the line.
#pragma once

#include "engine/math/Math.h"

#include <string>
#include <string_view>

namespace drive {

/// Blanks part the words, but not inside double quotes. A "#" that starts a word starts a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    /// Takes these words, if they come next.
    bool Take(std::string_view words);

    /// With its quotes.
    std::string Word();
    double Number();
    /// A number that is not negative.
    double Seconds();
    /// "X,Y".
    glm::dvec2 Pair();
    /// "on" or "off".
    bool Switch();
    /// All that is left, as it is written.
    std::string Rest();
    /// The same without quotes around it; it must not be missing.
    std::string Text();
    /// Fails when anything is left.
    void End() const;

private:
    std::string _rest;
};

/// The place of the first of `characters` that is not inside double quotes; npos for none.
size_t FindUnquoted(std::string_view text, std::string_view characters, size_t from = 0);
bool IsQuoted(std::string_view text);
/// Also undoes \" and \\. A text without quotes stays as it is.
std::string Unquoted(std::string_view text);

} // namespace drive
