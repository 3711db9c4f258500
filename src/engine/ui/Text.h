// A label: shaped, broken into lines and aligned within its rectangle.
#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Measurable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextLayout;
struct ShapedText;

class Text : public Graphic, public Measurable {
public:
    /// The text that shows a named glyph of Font::Icons, such as "close". An unknown name logs an error.
    static std::string Icon(std::string_view name);

    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    /// Setting the same text again costs nothing.
    virtual void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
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
    /// As it is set in its rectangle now; valid until the text, the style or the rectangle changes.
    const TextLayout& Layout();

    /// Draws it shifted to the right. From the first call on, it is cut off at the rectangle's sides and never spills.
    void SetScroll(float shift) { _scroll = shift; }
    float Scroll() const { return _scroll.value_or(0); }

    void Paint(Painter& painter) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::shared_ptr<const ShapedText>& Shaped();
    const TextLayout& LayoutIn(Vec2 room);
    void Invalidate();

    std::string _text;
    TextStyle _style;
    std::optional<float> _scroll;
    std::shared_ptr<const ShapedText> _shaped;
    std::unique_ptr<TextLayout> _layout;
};

} // namespace engine
