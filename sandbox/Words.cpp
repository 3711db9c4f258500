/*
 * Splits a line at spaces and hands out its words from the front, converted on request. A word is
 * taken before it is parsed, so one that fails to parse is not put back.
 */
#include "sandbox/Words.h"

#include "engine/format/Strings.h"

#include <fmt/format.h>

namespace sandbox {

Words::Words(std::string_view line) {
    // Repeated spaces yield empty pieces, which are dropped.
    for (std::string& word : engine::strings::Split(engine::strings::Trim(line), " "))
        if (!word.empty()) _words.push_back(std::move(word));
}

bool Words::Accept(std::string_view word) {
    // At the end Peek gives an empty view, which equals no real word, so Next is not reached.
    if (Peek() != word) return false;
    Next();
    return true;
}

std::string Words::Next() {
    if (Empty()) throw CommandError("a word is missing");
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

int Words::Int() {
    const std::string word = Next();
    if (const std::optional<int> number = engine::strings::ParseInt(word)) return *number;
    throw CommandError("\"" + word + "\" is no whole number");
}

double Words::Number() {
    const std::string word = Next();
    if (const std::optional<double> number = engine::strings::ParseDouble(word)) return *number;
    throw CommandError("\"" + word + "\" is no number");
}

bool Words::Switch() {
    const std::string word = engine::strings::ToLower(Next());
    if (word != "on" && word != "off") throw CommandError("expected \"on\" or \"off\"");
    return word == "on";
}

std::string Words::Rest() {
    // The exchange empties the queue, so Empty() holds afterwards.
    return fmt::format("{}", fmt::join(std::exchange(_words, {}), " "));
}

} // namespace sandbox
