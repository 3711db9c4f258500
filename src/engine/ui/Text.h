// A label: shaped, broken into lines and aligned within its rectangle.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Measurable.h"

#include <string>
#include <string_view>

namespace engine {

/// Each falls back on the others, and on the Japanese and Korean faces.
enum class Font { Body, Bold, Title, Icons };

struct TextStyle {
    Font font = Font::Body;
    float size = 42;
    /// Above 0, the text shrinks as far as this in order to fit.
    float minSize = 0;
    Vec2 alignment{0.5f, 0.5f}; ///< one of `anchor`
    bool wrap = true;
    /// Above 0, it asks the layout for no more lines than this.
    int maxLines = 0;
    /// What still does not fit ends in an ellipsis rather than spilling: for names that players choose.
    bool ellipsis = false;
    /// Whether <color=#rrggbb> and </color> count. Never for anything that a player typed.
    bool markup = false;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = colors::black;

    bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic, public Measurable {
public:
    /// The text that shows a named glyph of Font::Icons, such as "close". An unknown name logs an error.
    static std::string Icon(std::string_view name);

    const std::string& GetText() const;
    /// Setting the same text again costs nothing.
    virtual void SetText(std::string text);
    const TextStyle& Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlignment(Vec2 alignment);

    /// On one line, apart from its own line breaks.
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    /// Whether some of it lies outside the rectangle, or a word had to be cut in two.
    bool Spills();
    /// The room of the character that starts at a byte of the text, in the rectangle's own space.
    Rect CharacterRect(size_t byteOffset);
};

} // namespace engine
