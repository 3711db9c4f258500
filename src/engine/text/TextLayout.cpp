/*
 * Sets a shaped text in a rectangle. Fit breaks the lines at one font size after another until
 * they fit, CutShort then trims them if the style wants an ellipsis, and the constructor aligns
 * each row and has Place add its glyphs. Widths and heights stay in ems up to there and are
 * multiplied by the chosen size at the end, so no size needs a new shaping.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

/// In units. A text given exactly its preferred size must fit, whatever the layout's sums have rounded.
constexpr float slack = 0.25f;
constexpr float smallestSize = 1;

/// In ems.
float Width(const ShapedText& text) {
    return WidestLine(BreakLines(text, infinity));
}

float LineHeight(const TextStyle& style) {
    return style.font == Font::Icons ? 1 : 1.28f;
}

float LinePitch(const TextStyle& style) {
    // The lower bound keeps the pitch above zero, since Setting divides by it.
    return LineHeight(style) * std::max(style.lineSpacing, 0.1f);
}

float BlockHeight(const TextStyle& style, size_t lineCount) {
    // The last line takes its full height and the others one pitch each: three lines at a spacing
    // of 0.5 take 1.28 + 2 * 0.64 = 2.56 ems. The count must be at least 1, as it is unsigned.
    return LineHeight(style) + LinePitch(style) * float(lineCount - 1);
}

size_t MaxLines(const TextStyle& style) {
    return style.maxLines > 0 ? size_t(style.maxLines) : std::numeric_limits<size_t>::max();
}

/// Ends a line that cuts a word.
std::shared_ptr<const ShapedText> Hyphen(const TextStyle& style) {
    return ShapedText::Of("-", style.font, false);
}

/// The lines of a text at one size, with the room for them in ems.
struct Setting {
    Setting(const ShapedText& text, const TextStyle& style, Vec2 room, float fontSize)
        : size(fontSize), width((room.x + slack) / size),
          lines(BreakLines(text, style.wrap ? width : infinity, Width(*Hyphen(style)))) {
        // The air above the first line and below the last may lie outside.
        const float spare = (room.y + slack) / size - 1;
        // The first line is counted as 1 em here, not 1.28. At size 42 in a height of 100, spare
        // is about 1.39, and 1.39 / 1.28 + 1 gives two lines, though their block is 107.5 high.
        lineRoom = FloorToInt<size_t>(spare / LinePitch(style) + 1);
    }

    bool Overflows() const { return lines.size() > lineRoom || WidestLine(lines) > width; }
    // Fit shrinks the text rather than cut a word, while a cut word alone is no overflow.
    bool Spills() const { return Overflows() || std::ranges::any_of(lines, &TextLine::cutsWord); }

    // Members are initialised in this order, and the width needs the size as the lines need the
    // width, so the order must stay.
    float size;
    float width;
    std::vector<TextLine> lines;
    size_t lineRoom = 0;
};

/// The largest that fits, in steps of one unit; else the smallest allowed.
Setting Fit(const ShapedText& text, const TextStyle& style, Vec2 room) {
    const auto fits = [&](const Setting& setting) {
        return !setting.Spills() && setting.lines.size() <= MaxLines(style);
    };
    const float largest = std::max(smallestSize, style.size), smallest = std::max(smallestSize, style.minSize);
    Setting best(text, style, room, largest);
    if (!(style.minSize > 0) || smallest >= largest || fits(best)) return best;

    // The answer if no step below fits, even when it does not fit itself.
    best = Setting(text, style, room, smallest);
    // Halves the range between a count of steps that is too few and one that is enough, taking it
    // that what fits at one size fits at the smaller ones. From 42 down to 20 there are 22 steps:
    // 11 is tried first, size 31, and if that fits, 5, size 37. A trial stays below the rounded-up
    // count, so it never goes under the smallest size.
    for (int tooFew = 0, enough = CeilToInt(largest - smallest); enough - tooFew > 1;) {
        const int steps = tooFew + (enough - tooFew) / 2;
        if (Setting tried(text, style, room, largest - float(steps)); fits(tried)) {
            best = std::move(tried);
            enough = steps;
        } else {
            tooFew = steps;
        }
    }
    return best;
}

/// Drops the lines that have no room, and makes room for a mark on those that lose something. Tells which they are.
std::vector<bool> CutShort(const ShapedText& text, const TextStyle& style, float markWidth, Setting& setting) {
    auto& lines = setting.lines;
    // One line stays even where there is no room for any.
    const size_t kept = std::clamp(std::min(setting.lineRoom, MaxLines(style)), size_t(1), lines.size());
    const bool dropsLines = kept < lines.size();
    // The last line kept takes in the characters of the next, so that Shorten can fill it up to
    // the mark instead of stopping where the text wrapped. Its width is out of date until then,
    // but this line is always marked below. After the end of a paragraph there is nothing to take
    // in.
    if (dropsLines && !text.characters[lines[kept - 1].end - 1].endsParagraph) lines[kept - 1].end = lines[kept].end;
    lines.resize(kept);

    std::vector<bool> marked(kept);
    for (size_t i = 0; i < kept; ++i) {
        marked[i] = lines[i].width > setting.width || (dropsLines && i + 1 == kept);
        if (marked[i]) lines[i] = Shorten(text, lines[i], setting.width - markWidth);
    }
    return marked;
}

} // namespace

float TextLayout::PreferredWidth(const ShapedText& text, const TextStyle& style) {
    return WidestLine(BreakLines(text, infinity)) * style.size;
}

float TextLayout::PreferredHeight(const ShapedText& text, const TextStyle& style, float width) {
    const size_t lineCount = Fit(text, style, {width, infinity}).lines.size();
    return BlockHeight(style, std::min(lineCount, MaxLines(style))) * style.size;
}

TextLayout::TextLayout(std::shared_ptr<const ShapedText> text, const TextStyle& style, Vec2 room)
    : _text(std::move(text)), _room(room) {
    Setting setting = Fit(*_text, style, room);
    const auto mark = ShapedText::Of(style.ellipsis ? "…" : "", style.font, false);
    const TextLine markLine = BreakLines(*mark, infinity).front();
    const auto hyphen = Hyphen(style);
    const TextLine hyphenLine = BreakLines(*hyphen, infinity).front();
    const std::vector<bool> marked =
        style.ellipsis ? CutShort(*_text, style, markLine.width, setting) : std::vector<bool>(setting.lines.size());
    // With an ellipsis this measures the lines as CutShort left them, so only what trimming could
    // not cure counts. It must come before the lines are moved away.
    _spills = !_text->characters.empty() && (style.ellipsis ? setting.Overflows() : setting.Spills());
    _size = setting.size;
    _lines = std::move(setting.lines);

    const float height = BlockHeight(style, _lines.size()) * _size;
    // Heights grow upwards, and this is the block's upper edge: a block of 60 in a room of 100,
    // centred, has its top at 40 * 0.5 + 60 = 80.
    const float top = (room.y - height) * style.alignment.y + height;
    for (size_t i = 0; i < _lines.size(); ++i) {
        const float ownWidth = _lines[i].width * _size, width = ownWidth + (marked[i] ? markLine.width * _size : 0);
        const Vec2 corner((room.x - width) * style.alignment.x, top - BlockHeight(style, i + 1) * _size);
        const Rect rect{corner, corner + Vec2(width, LineHeight(style) * _size)};
        Place(*_text, _lines[i], rect);
        // The ellipsis comes after the line's own width, but the hyphen is already part of it and
        // so is set back by its width. A marked line shows no hyphen.
        if (marked[i])
            Place(*mark, markLine, {corner + Vec2(ownWidth, 0), rect.max});
        else if (_lines[i].hyphen)
            Place(*hyphen, hyphenLine, {corner + Vec2(ownWidth - hyphenLine.width * _size, 0), rect.max});
        _lineRects.push_back(rect);
        _extent = {glm::min(_extent.min, rect.min), glm::max(_extent.max, rect.max)};
    }
}

void TextLayout::Place(const ShapedText& text, const TextLine& line, const Rect& lineRect) {
    // The middle is that of the layout's own text even when a mark or a hyphen is placed, so both
    // share the baseline of their line.
    Vec2 pen(lineRect.min.x, lineRect.Center().y - _text->middle * _size);
    for (size_t i = line.begin; i < line.end; ++i) {
        const ShapedCharacter& character = text.characters[i];
        if (character.isBlank) {
            pen.x += character.advance * _size;
            continue;
        }
        for (const FaceGlyph& glyph : text.GlyphsOf(character)) {
            // The offset shifts this glyph alone; the pen moves by the advance.
            _glyphs.push_back({character.face, glyph.index, pen + glyph.offset * _size, character.color});
            pen.x += glyph.advance * _size;
        }
    }
}

Rect TextLayout::CharacterRect(size_t byteOffset) const {
    Rect rect;
    for (size_t row = 0; row < _lines.size(); ++row) {
        rect = _lineRects[row];
        for (size_t i = _lines[row].begin; i < _lines[row].end; ++i) {
            rect.max.x = rect.min.x + _text->characters[i].advance * _size;
            // The first character at or after the offset is taken. If "é" fills the bytes 0 and 1,
            // asking for 1 gives the character that starts at 2, and an offset inside a tag gives
            // the one after the tag.
            if (_text->characters[i].offset >= byteOffset) return rect;
            rect.min.x = rect.max.x;
        }
    }
    rect.max.x = rect.min.x;
    return rect;
}

} // namespace engine
