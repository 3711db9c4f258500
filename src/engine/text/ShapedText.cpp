/*
 * Turns a text into glyphs and keeps the result for the next who asks. Of looks in the cache by
 * font, markup flag and text, and on a miss runs Shape: the text is split into characters, each
 * with a face and a rank for breaking before it, then stretches that share a face are shaped
 * together. Offsets count bytes of the text without tags until the last step of Shape, which moves
 * them to the text as given.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr float tabWidth = 1;

int64_t shapingCount = 0;

/// A word cut after its first character, or before its last, leaves that one alone on a line.
void MarkCutsThatStrandALetter(std::span<ShapedCharacter> characters) {
    // A stretch runs on until a character that may start a line at a better place than within a
    // word. For "word " it is 0 to 5, last becomes 4, and the cuts before the characters 1 and 3
    // turn poor, which leaves "wo-rd" as the better one. A single letter has no cut to mark.
    for (size_t start = 0; start < characters.size();) {
        size_t end = start + 1;
        while (end < characters.size() && characters[end].before <= Break::InWord)
            ++end;
        size_t last = end; // after the stretch's last character that is not blank
        while (last > start + 1 && characters[last - 1].isBlank)
            --last;
        if (start + 1 < last) {
            characters[start + 1].before = Break::PoorCut;
            characters[last - 1].before = Break::PoorCut;
        }
        start = end;
    }
}

/// Leaves the offsets in `text` and the glyphs to come. A character without a face has none.
std::vector<ShapedCharacter> SplitCharacters(std::string_view text, Font font) {
    // The bounds end with the text's size, hence one character fewer than bounds. An empty text
    // has the one bound 0 and so gives no characters.
    const std::vector<size_t> bounds = CharacterBounds(text), chances = LineBreakChances(text);
    const std::u32string codePoints = DecodeUtf8(text);
    // Phrases are looked up only if there is kana. Without it the list is empty, nothing counts as
    // within a phrase, and text in Chinese characters alone may break at each chance as between
    // words.
    const std::vector<size_t> phrases =
        std::ranges::any_of(codePoints, IsKana) ? PhraseBreakChances(text) : std::vector<size_t>();
    std::vector<ShapedCharacter> characters(bounds.size() - 1);
    char32_t previous = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        std::u32string codes = DecodeUtf8(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
        const char32_t first = codes.front();
        ShapedCharacter& character = characters[i];
        character.offset = uint32_t(bounds[i]);
        character.isBlank = IsBlank(first);
        character.endsParagraph = codes.back() == '\n';
        if (std::ranges::binary_search(chances, bounds[i])) {
            const bool withinAPhrase = !phrases.empty() && !std::ranges::binary_search(phrases, bounds[i]);
            // A word in katakana, "ブースター", is cut like a word of an alphabet: only when nothing else fits.
            if (withinAPhrase && IsKatakana(first) && IsKatakana(previous))
                character.before = Break::InWord;
            else if (withinAPhrase || (IsHangul(first) && IsHangul(previous)))
                character.before = Break::BetweenSyllables;
            else
                character.before = Break::BetweenWords;
        } else if (OpensABracket(previous) || ClosesABracket(first)) {
            character.before = Break::PoorCut;
        }
        character.hyphenBefore = TakesHyphen(previous) && TakesHyphen(first);
        // The first code stands for the whole character, so an accent that follows its letter as a
        // code of its own does not hide the letter from the tests above.
        previous = first;

        // What is left decides the face. A line feed or a tab leaves nothing, so it gets no face
        // and no glyph; the tab takes its width from the next lines.
        std::erase_if(codes, [](char32_t code) { return IsInvisible(code) || IsControl(code); });
        if (!codes.empty()) character.face = FontLibrary::Get().FaceFor(font, codes);
        if (first == '\t') character.advance = tabWidth;
    }
    MarkCutsThatStrandALetter(characters);
    return characters;
}

/// `run` shares one face, and its last character ends at the byte `end`.
void ShapeRun(std::string_view text, std::span<ShapedCharacter> run, size_t end, std::vector<FaceGlyph>& glyphs) {
    auto owner = run.begin();
    for (const FaceGlyph& glyph : owner->face->Shape(text, owner->offset, end)) {
        // A glyph belongs to the last character that starts at or before its cluster. When one
        // glyph stands for "fi" with the cluster of the "f", the "i" keeps no glyph and no
        // advance. The owner only moves forward, so each character's glyphs lie side by side, as
        // GlyphsOf needs.
        while (owner + 1 != run.end() && owner[1].offset <= glyph.cluster)
            ++owner;
        if (owner->glyphCount++ == 0) owner->firstGlyph = uint32_t(glyphs.size());
        owner->advance += glyph.advance;
        glyphs.push_back(glyph);
    }
}

ShapedText Shape(const MarkedText& text, Font font) {
    ++shapingCount;
    ShapedText shaped{.characters = SplitCharacters(text.plain, font)};
    if (const FontFace* face = FontLibrary::Get().FirstFace(font)) shaped.middle = face->Middle();

    auto& characters = shaped.characters;
    for (auto start = characters.begin(); start != characters.end();) {
        // Characters without a face form runs too, which are passed over below.
        const auto end = std::find_if(start, characters.end(), [&](const auto& c) { return c.face != start->face; });
        const size_t endOffset = end == characters.end() ? text.plain.size() : end->offset;
        if (start->face) ShapeRun(text.plain, {start, end}, endOffset, shaped.glyphs);
        start = end;
    }
    for (ShapedCharacter& character : characters) {
        // This has to follow the shaping, which reads the text by its plain offsets. In
        // "<color=#ff0000>Hi</color>" the span of "H" starts at 0 in plain and at 15 in the
        // source, so "H" moves from 0 to 15 and "i" from 1 to 16.
        const MarkedText::Span& span = text.SpanAt(character.offset);
        character.color = span.color;
        character.offset += uint32_t(span.sourceStart - span.start);
    }
    return shaped;
}

/// Keeps two generations: when the young one is full, what has not been asked for since it began is dropped.
class Cache {
public:
    std::shared_ptr<const ShapedText>& Slot(const std::string& key) {
        if (const auto found = _young.find(key); found != _young.end()) return found->second;
        // Taken out before the generations change, or the entry asked for would be dropped with
        // the old ones.
        auto aged = _old.extract(key);
        if (_young.size() >= generationSize) _old = std::exchange(_young, {});
        // A new key gets a null pointer, which tells Of to shape the text.
        return aged ? _young.insert(std::move(aged)).position->second : _young[key];
    }

private:
    static constexpr size_t generationSize = 1024;

    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> _young, _old;
};

} // namespace

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view text, Font font, bool markup) {
    static Cache cache;
    // The font and the flag lead the key, so the same words in bold, or with their tags read, have
    // an entry of their own.
    auto& slot = cache.Slot(std::string{char(font), char(markup)}.append(text));
    if (!slot)
        slot = std::make_shared<ShapedText>(Shape(markup ? ParseMarkup(text) : MarkedText{std::string(text)}, font));
    return slot;
}

int64_t ShapedText::ShapingCount() {
    return shapingCount;
}

} // namespace engine
