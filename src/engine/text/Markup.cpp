/*
 * Strips the colour tags in one pass over the bytes: what is no tag goes into plain, and each tag
 * that counts starts a span, which ties a place in plain to the place in the source. A stack of
 * colours lets tags nest, so a closing tag brings back the colour around it.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view opening = "<color=#", closing = "</color>";

struct OpeningTag {
    Color color;
    size_t length = 0;
};

std::optional<OpeningTag> ReadOpeningTag(std::string_view text) {
    if (!text.starts_with(opening)) return std::nullopt;
    // Nine characters hold eight digits and the bracket, so a tag left open never sends the search
    // through the rest of the text.
    const std::string_view rest = text.substr(opening.size(), 9);
    const size_t digits = rest.find('>');
    if (digits != 6 && digits != 8) return std::nullopt;
    uint32_t value = 0;
    if (std::from_chars(rest.data(), rest.data() + digits, value, 16).ptr != rest.data() + digits) return std::nullopt;
    // #ff000080 gives the colour ff0000 and an alpha of 128 / 255.
    const Color color = digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255);
    return OpeningTag{color, opening.size() + digits + 1};
}

} // namespace

const MarkedText::Span& MarkedText::SpanAt(size_t offset) const {
    // Tags side by side make spans with the same start, and the last of them wins. The first span
    // starts at 0, so there is one to step back to.
    return *std::prev(std::ranges::upper_bound(spans, offset, {}, &Span::start));
}

MarkedText ParseMarkup(std::string_view source) {
    MarkedText text;
    // The bottom entry, no colour, is never popped, so back() is valid; a closing tag with nothing
    // open stays as text.
    std::vector<std::optional<Color>> open{std::nullopt};
    for (size_t at = 0; at < source.size();) {
        const std::string_view rest = source.substr(at);
        if (const auto tag = ReadOpeningTag(rest)) {
            open.emplace_back(tag->color);
            at += tag->length;
        } else if (open.size() > 1 && rest.starts_with(closing)) {
            open.pop_back();
            at += closing.size();
        } else {
            text.plain += source[at++];
            continue;
        }
        text.spans.push_back({text.plain.size(), at, open.back()});
    }
    return text;
}

} // namespace engine
