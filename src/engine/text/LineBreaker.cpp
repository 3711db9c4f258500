#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Whether the phrase or word that begins at `from` fits on a line of its own.
bool FitsALine(std::span<const ShapedCharacter> characters, size_t from, float maxWidth) {
    float width = 0;
    for (size_t i = from; i < characters.size(); ++i) {
        const ShapedCharacter& character = characters[i];
        if (character.isBlank || character.endsParagraph || (i > from && character.before == Break::BetweenWords))
            break;
        width += character.advance;
    }
    return width <= maxWidth;
}

TextLine NextLine(std::span<const ShapedCharacter> characters, size_t begin, float maxWidth, float hyphenWidth) {
    std::array<std::optional<TextLine>, size_t(Break::BetweenWords) + 1> latest; // by the kind of break
    float pen = 0, inkEnd = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const ShapedCharacter& character = characters[i];
        if (character.endsParagraph) return {begin, i + 1, Clamp(maxWidth, inkEnd, pen)};
        if (i > begin && !character.isBlank) {
            const bool cuts = character.before <= Break::InWord, hyphen = cuts && character.hyphenBefore;
            std::optional<TextLine>& chance = latest[size_t(character.before)];
            // A cut whose hyphen would not fit gives way to an earlier one, unless there is none.
            if (!hyphen || inkEnd + hyphenWidth <= maxWidth || !chance)
                chance = TextLine{begin, i, hyphen ? inkEnd + hyphenWidth : inkEnd, cuts, hyphen};
            if (pen + character.advance > maxWidth) {
                // A phrase that no line holds is cut between syllables anyway: after a phrase that fills less than
                // a third of the line it goes on at once, and leaves no particle alone on a line.
                const auto &phrase = latest[size_t(Break::BetweenWords)],
                           &syllable = latest[size_t(Break::BetweenSyllables)];
                if (phrase && syllable && syllable->end > phrase->end && phrase->width < maxWidth / 3 &&
                    !FitsALine(characters, phrase->end, maxWidth))
                    return *syllable;
                for (size_t kind = latest.size(); kind-- > 0;) // the best kind of break seen so far
                    if (latest[kind]) return *latest[kind];
            }
        }
        pen += character.advance;
        if (!character.isBlank) inkEnd = pen;
    }
    return {begin, characters.size(), Clamp(maxWidth, inkEnd, pen)};
}

} // namespace

std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth, float hyphenWidth) {
    const size_t count = text.characters.size();
    std::vector<TextLine> lines;
    for (size_t begin = 0; begin < count; begin = lines.back().end)
        lines.push_back(NextLine(text.characters, begin, maxWidth, hyphenWidth));
    if (count == 0 || text.characters.back().endsParagraph) lines.push_back({count, count});
    return lines;
}

TextLine Shorten(const ShapedText& text, const TextLine& line, float maxWidth) {
    TextLine kept{line.begin, line.begin};
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        pen += text.characters[i].advance;
        if (pen > maxWidth) break;
        if (!text.characters[i].isBlank) kept = {line.begin, i + 1, pen};
    }
    return kept;
}

float WidestLine(std::span<const TextLine> lines) {
    float widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

} // namespace engine
