// A shaped text set within a rectangle: shrunk, broken, cut short and aligned as its style asks.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/text/LineBreaker.h"

namespace engine {

/// Points are in the style's units, from the bottom left corner of the room.
class TextLayout {
public:
    struct Glyph {
        const FontFace* face = nullptr;
        uint32_t index = 0;
        Vec2 pen{0};
        std::optional<Color> color;
    };

    static float PreferredWidth(const ShapedText& text, const TextStyle& style);
    /// An empty text takes one line.
    static float PreferredHeight(const ShapedText& text, const TextStyle& style, float width);

    TextLayout(std::shared_ptr<const ShapedText> text, const TextStyle& style, Vec2 room);

    Vec2 Room() const { return _room; }
    /// After shrinking.
    float FontSize() const { return _size; }
    std::span<const TextLine> Lines() const { return _lines; }
    std::span<const Glyph> Glyphs() const { return _glyphs; }
    /// Around the lines.
    const Rect& Extent() const { return _extent; }
    bool Spills() const { return _spills; }
    /// Past the last character shown, a rectangle with no width at the end of the last line.
    Rect CharacterRect(size_t byteOffset) const;

private:
    void Place(const ShapedText& text, const TextLine& line, const Rect& lineRect);

    std::shared_ptr<const ShapedText> _text;
    Vec2 _room;
    float _size = 0;
    std::vector<TextLine> _lines;
    std::vector<Rect> _lineRects;
    std::vector<Glyph> _glyphs;
    Rect _extent{Vec2(infinity), Vec2(-infinity)};
    bool _spills = false;
};

} // namespace engine
