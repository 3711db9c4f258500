#include "tools/drive/core/Translation.h"

#include "engine/format/Strings.h"

#include <algorithm>
#include <set>
#include <span>

namespace drive {

using namespace engine;
namespace {

/// Of one text; beyond them a script's text is not worth checking.
constexpr int maxAlternatives = 32;
/// Letters that the English text's own words must give, beyond its placeholders, so that a name does not stand for
/// a text that happens to hold it, nor a name that ends in "m" for "{0}m", nor "km" for any text that holds it; but
/// "30m" stands for "{0}m".
constexpr int lettersOfTheEnglish = 3, lettersBesideNumbers = 1;

std::function<const Translation*()> translationSource;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// ASCII letters, and every character beyond ASCII.
int CountLetters(std::string_view text) {
    return int(std::ranges::count_if(text, [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return std::isalpha(code) || code >= 0xC0;
    }));
}

/// Keeps the length, so that a place in the folded text is the same place in the other.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& byte : folded)
        if (byte >= 'A' && byte <= 'Z') byte = char(byte - 'A' + 'a');
    return folded;
}

/// "{{" is a brace, and "{1,5:F0}" the placeholder 1.
struct Part {
    std::string text, folded;
    int hole = words; ///< the placeholder's number, or this
    static constexpr int words = -1;
};

std::vector<Part> Parse(std::string_view text) {
    std::vector<Part> parts;
    const auto addText = [&](std::string_view piece) {
        if (parts.empty() || parts.back().hole != Part::words) parts.emplace_back();
        parts.back().text += piece;
    };
    for (size_t at = 0; at < text.size();) {
        const char here = text[at];
        if ((here == '{' || here == '}') && at + 1 < text.size() && text[at + 1] == here) {
            addText(text.substr(at, 1));
            at += 2;
        } else if (const size_t close = text.find('}', at); here == '{' && close != text.npos) {
            const std::string_view inside = text.substr(at + 1, close - at - 1);
            const std::optional<int> number = strings::ParseInt(inside.substr(0, inside.find_first_of(",:")));
            if (number && *number >= 0)
                parts.push_back({.hole = *number});
            else
                addText(text.substr(at, close + 1 - at));
            at = close + 1;
        } else {
            addText(text.substr(at, 1));
            ++at;
        }
    }
    for (Part& part : parts)
        part.folded = Folded(part.text);
    return parts;
}

/// Matches a script's text against a template's parts from some place on; placeholders take one character or more.
struct Matcher {
    std::string_view text, folded; ///< `folded` is `text` when the case matters
    bool inAnyCase;
    bool mayEndEarly; ///< whether the text may end before the template does, and so within a placeholder's value
    bool beginsInAValue = false;
    std::vector<std::pair<int, std::string_view>> captures;

    bool From(std::span<const Part> parts, size_t at) {
        if (at == text.size()) return parts.empty() || mayEndEarly;
        if (parts.empty()) return false;
        const Part& next = parts.front();
        if (next.hole == Part::words) {
            const std::string_view words = inAnyCase ? next.folded : next.text, rest = folded.substr(at);
            if (mayEndEarly && rest.size() < words.size()) return words.starts_with(rest);
            return rest.starts_with(words) && From(parts.subspan(1), at + words.size());
        }
        for (size_t end = at + 1; end <= text.size(); ++end) {
            if (end < text.size() && IsContinuation(text[end])) continue;
            if (!Takes(next.hole, text.substr(at, end - at))) continue;
            captures.emplace_back(next.hole, text.substr(at, end - at));
            if (From(parts.subspan(1), end)) return true;
            captures.pop_back();
        }
        return false;
    }

    /// A placeholder that comes twice takes the same text twice.
    bool Takes(int hole, std::string_view taken) const {
        return hole < 0 ||
               std::ranges::none_of(
                   captures, [&](const auto& capture) { return capture.first == hole && capture.second != taken; });
    }

    /// Whether the template's own words give enough letters for what its placeholders took.
    bool IsEnglish() const {
        int letters = CountLetters(text), taken = 0;
        for (const auto& capture : captures)
            taken += CountLetters(capture.second);
        return letters - taken >= (taken > 0 || captures.empty() ? lettersOfTheEnglish : lettersBesideNumbers);
    }
};

/// Pieces joined as they are added; a gap starts a new piece.
struct Builder {
    Pieces pieces;
    bool gap = true;

    void Add(std::string_view words) {
        if (words.empty()) return;
        if (gap || pieces.empty()) pieces.emplace_back();
        pieces.back() += words;
        gap = false;
    }
    void Add(const Pieces& other) {
        for (size_t i = 0; i < other.size(); ++i) {
            if (i > 0) gap = true;
            Add(other[i]);
        }
    }
};

void AddOnce(std::vector<Pieces>& all, Pieces pieces) {
    if (std::ranges::find(all, pieces) == all.end() && int(all.size()) < maxAlternatives)
        all.push_back(std::move(pieces));
}

} // namespace

bool Holds(std::string_view shown, const Pieces& pieces) {
    size_t at = 0;
    for (const std::string& piece : pieces) {
        const size_t found = shown.find(piece, at);
        if (found == shown.npos) return false;
        at = found + piece.size();
    }
    return true;
}

struct Translation::Template {
    std::vector<Part> parts;
    bool hasHoles = false;
};

struct Translation::Entry {
    Template english;
    std::vector<Template> translations;
};

Translation::Translation(const Texts& english, const Texts& translated, std::string locale)
    : _locale(std::move(locale)) {
    const auto textOf = [&](const Texts& texts, const std::string& key) {
        std::set<std::string> visited;
        std::string text = texts.contains(key) ? texts.find(key)->second : english.find(key)->second;
        while (text.starts_with('@') && visited.insert(text).second) {
            const std::string reference = text.substr(1);
            if (texts.contains(reference))
                text = texts.find(reference)->second;
            else if (english.contains(reference))
                text = english.find(reference)->second;
            else
                break;
        }
        if (text.starts_with("\\@")) text.erase(0, 1);
        return text;
    };
    std::map<std::string, std::set<std::string>> byEnglish;
    for (const auto& [key, text] : english) {
        const std::string englishText = textOf(english, key), translatedText = textOf(translated, key);
        byEnglish[englishText].insert(translatedText);
        // A name's forms by count: each English form stands for any of the other language's.
        const auto englishForms = strings::PluralForms(englishText), forms = strings::PluralForms(translatedText);
        for (const auto& [category, englishForm] : englishForms)
            for (const auto& [_, form] : forms.empty() ? decltype(forms){{"", translatedText}} : forms)
                byEnglish[englishForm].insert(form);
    }
    for (const auto& [text, translations] : byEnglish) {
        Entry& entry = _entries.emplace_back();
        entry.english.parts = Parse(text);
        entry.english.hasHoles = std::ranges::any_of(entry.english.parts, [](const Part& p) { return p.hole >= 0; });
        for (const std::string& translation : translations)
            entry.translations.push_back({Parse(translation)});
    }
}

Translation::~Translation() = default;

std::vector<Pieces> Translation::Find(std::string_view part, bool inAnyCase, bool withinOthers, int depth) const {
    const std::string folded = inAnyCase ? Folded(part) : std::string(part);
    std::vector<Pieces> found;
    // What the text's placeholders took, in any of their own translations, fills those of each translation.
    const auto translate = [&](const Entry& entry, const Matcher& matcher) {
        // A value seen only in part leaves a gap where the rest of it stands.
        std::map<int, std::vector<Pieces>> fillings;
        for (size_t i = 0; i < matcher.captures.size(); ++i) {
            const auto& [hole, taken] = matcher.captures[i];
            if (fillings.contains(hole)) continue;
            std::vector<Pieces>& filling = fillings[hole];
            filling.push_back({std::string(taken)});
            if (depth < 2 && CountLetters(taken) > 0)
                for (Pieces& pieces : Find(taken, inAnyCase, false, depth + 1))
                    AddOnce(filling, std::move(pieces));
            const bool beginsEarlier = i == 0 && matcher.beginsInAValue;
            const bool endsLater = matcher.mayEndEarly && taken.end() == part.end();
            for (Pieces& pieces : filling) {
                if (beginsEarlier) pieces.insert(pieces.begin(), "");
                if (endsLater) pieces.emplace_back();
            }
        }
        for (const Template& translation : entry.translations) {
            std::vector<Builder> builders(1);
            for (const Part& piece : translation.parts) {
                if (piece.hole == Part::words) {
                    for (Builder& builder : builders)
                        builder.Add(piece.text);
                } else if (const auto filling = fillings.find(piece.hole); filling == fillings.end()) {
                    for (Builder& builder : builders)
                        builder.gap = true;
                } else {
                    std::vector<Builder> more;
                    for (const Builder& builder : builders)
                        for (const Pieces& pieces : filling->second)
                            if (int(more.size()) < maxAlternatives) (more.emplace_back(builder)).Add(pieces);
                    builders = std::move(more);
                }
            }
            for (Builder& builder : builders)
                if (!builder.pieces.empty()) AddOnce(found, std::move(builder.pieces));
        }
    };
    const auto matchWhole = [&](bool withHoles) {
        for (const Entry& entry : _entries) {
            if (entry.english.hasHoles != withHoles) continue;
            Matcher matcher{part, folded, inAnyCase, false, false, {}};
            if (matcher.From(entry.english.parts, 0) && (!withHoles || matcher.IsEnglish())) translate(entry, matcher);
        }
    };
    matchWhole(false);
    if (found.empty()) matchWhole(true);
    if (!found.empty() || !withinOthers) return found;

    // The text may begin anywhere in the English one, within its words or within a placeholder, and end anywhere.
    const char first = folded.front();
    for (const Entry& entry : _entries) {
        const std::vector<Part>& parts = entry.english.parts;
        for (size_t start = 0; start < parts.size(); ++start) {
            if (parts[start].hole < 0 &&
                (inAnyCase ? parts[start].folded : parts[start].text).find(first) == std::string::npos)
                continue;
            std::vector<Part> from(parts.begin() + long(start), parts.end());
            const auto tryFrom = [&](bool inAValue) {
                Matcher matcher{part, folded, inAnyCase, true, inAValue, {}};
                if (!matcher.From(from, 0) || !matcher.IsEnglish()) return false;
                translate(entry, matcher);
                return true;
            };
            if (from.front().hole >= 0) {
                if (tryFrom(true)) break;
                continue;
            }
            const std::string& words = inAnyCase ? parts[start].folded : parts[start].text;
            bool matched = false;
            for (size_t offset = 0; offset < words.size() && !matched; ++offset) {
                if (words[offset] != first || IsContinuation(words[offset])) continue;
                from.front() = parts[start];
                from.front().text.erase(0, offset);
                from.front().folded.erase(0, offset);
                matched = tryFrom(false);
            }
            if (matched) break;
        }
    }
    return found;
}

std::vector<Pieces> Translation::Composed(std::string_view part, bool inAnyCase) const {
    // Numbers, signs and ranks in capital Roman figures, word by word from either end.
    const auto isKept = [](std::string_view word) {
        const auto isFigure = [](char c) {
            const auto code = static_cast<unsigned char>(c);
            return code < 0x80 && (!std::isalpha(code) || c == 'I' || c == 'V' || c == 'X');
        };
        return std::ranges::all_of(word, isFigure);
    };
    const std::vector<std::string> words = strings::Split(part, " ");
    size_t first = 0, last = words.size();
    while (first < last && isKept(words[first]))
        ++first;
    while (last > first && isKept(words[last - 1]))
        --last;
    if (first == last || (first == 0 && last == words.size())) return {};
    const auto join = [&](size_t from, size_t to) {
        std::string joined;
        for (size_t i = from; i < to; ++i)
            joined += (i > from ? " " : "") + words[i];
        return joined;
    };
    const std::string before = first > 0 ? join(0, first) + " " : "",
                      after = last < words.size() ? " " + join(last, words.size()) : "";
    std::vector<Pieces> found;
    for (Pieces& pieces : Find(join(first, last), inAnyCase, false, 1)) {
        pieces.front().insert(0, before);
        pieces.back() += after;
        AddOnce(found, std::move(pieces));
    }
    return found;
}

std::vector<Pieces> Translation::Text(std::string_view part) const {
    // Blanks around the text stay around its translation.
    const size_t begin = part.find_first_not_of(' '), end = part.find_last_not_of(' ') + 1;
    if (begin == part.npos || CountLetters(part) == 0) return {{std::string(part)}};
    const std::string_view words = part.substr(begin, end - begin);
    std::vector<Pieces> found = Find(words, false, true, 0);
    if (found.empty()) found = Composed(words, false);
    if (found.empty() && strings::ToUpper(words) == words) {
        found = Find(words, true, true, 0);
        if (found.empty()) found = Composed(words, true);
        for (Pieces& pieces : found)
            for (std::string& piece : pieces)
                piece = strings::ToUpper(piece, _locale);
    }
    if (found.empty()) return {{std::string(part)}};
    for (Pieces& pieces : found) {
        // The blanks around it are the text's own: a translation's blank beside an empty placeholder at its end,
        // as a name's missing last word leaves, is one that the game trims.
        pieces.front().erase(0, pieces.front().find_first_not_of(' '));
        pieces.back().erase(pieces.back().find_last_not_of(' ') + 1);
        pieces.front().insert(0, part.substr(0, begin));
        pieces.back() += part.substr(end);
    }
    return found;
}

std::vector<std::string> Translation::Label(std::string_view label) const {
    std::vector<std::string> labels;
    if (CountLetters(label) > 0) {
        std::vector<Pieces> found = Find(label, true, false, 0);
        if (found.empty()) found = Composed(label, true);
        for (const Pieces& pieces : found)
            if (pieces.size() == 1) labels.push_back(strings::Trim(pieces.front()));
    }
    if (labels.empty()) labels.emplace_back(label);
    return labels;
}

std::vector<Pieces> WantedText(const std::string& part) {
    const Translation* translation = TranslationInForce();
    return translation ? translation->Text(part) : std::vector<Pieces>{Pieces{part}};
}

const Translation* TranslationInForce() {
    return translationSource ? translationSource() : nullptr;
}

void SetTranslationSource(std::function<const Translation*()> source) {
    translationSource = std::move(source);
}

} // namespace drive
