/*
 * Keeps two caches behind a label: the shaped text, which depends on text, font and markup, and
 * the layout, which also depends on the rest of the style and on the room. The setters drop what a
 * change makes stale and have the frame laid out again; measuring, painting and character queries
 * rebuild what they need through Shaped and LayoutIn.
 */
#include "engine/ui/Text.h"

#include "engine/core/Logger.h"
#include "engine/paint/PaintText.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

#include <fmt/format.h>

namespace engine {

std::string Text::Icon(std::string_view name) {
    if (const auto code = FontLibrary::Get().Icon(name)) return EncodeUtf8(*code);
    Logger::Error(fmt::format("There is no icon named '{}'", name));
    return {};
}

Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _shaped.reset();
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    // Compared before _style is overwritten. A new size or alignment keeps the shaped text and
    // costs only a new layout.
    if (style.font != _style.font || style.markup != _style.markup) _shaped.reset();
    _style = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    TextStyle style = _style;
    style.size = size;
    SetStyle(style);
}

void Text::SetAlignment(Vec2 alignment) {
    TextStyle style = _style;
    style.alignment = alignment;
    SetStyle(style);
}

float Text::PreferredWidth() {
    return TextLayout::PreferredWidth(*Shaped(), _style);
}

float Text::PreferredHeight(float width) {
    return TextLayout::PreferredHeight(*Shaped(), _style, width);
}

bool Text::Spills() {
    return !_scroll && Layout().Spills();
}

Rect Text::CharacterRect(size_t byteOffset) {
    // The layout counts from its own corner: in a frame that starts at -50, a character at 10 is
    // returned at -40.
    const Rect frame = Frame().LocalRect(), rect = Layout().CharacterRect(byteOffset);
    return {frame.min + rect.min, frame.min + rect.max};
}

const TextLayout& Text::Layout() {
    return LayoutIn(Frame().LocalRect().Size());
}

void Text::Paint(Painter& painter) {
    if (!_text.empty() && GetColor().a > 0)
        PaintText(painter, LayoutIn(painter.Frame().Size()), _style, GetColor(), _scroll);
}

void Text::OnEnable() {
    Frame().InvalidateLayout();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    Frame().InvalidateLayout();
}

const std::shared_ptr<const ShapedText>& Text::Shaped() {
    if (!_shaped) _shaped = ShapedText::Of(_text, _style.font, _style.markup);
    return _shaped;
}

const TextLayout& Text::LayoutIn(Vec2 room) {
    // One layout is kept, for the room last asked for.
    if (!_layout || _layout->Room() != room) _layout = std::make_unique<TextLayout>(Shaped(), _style, room);
    return *_layout;
}

void Text::Invalidate() {
    _layout.reset();
    Frame().InvalidateLayout();
}

} // namespace engine
