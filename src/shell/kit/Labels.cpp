/*
 * Makes texts and pictures as single nodes. The text functions go through Label, which sets style
 * and colour and attaches a LocalizedText only when there is a key; the picture functions go
 * through Showing, which loads a texture only when there is a path. With an empty key or path the
 * component is still there for a controller to fill.
 */
#include "shell/kit/Labels.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/kit/Stacks.h"
#include "state/LocalizedText.h"
#include "util/Log.h"

namespace KorvelithGo::kit {
namespace {

/// A word too long for its line shrinks the text, down to the smallest size, rather than being cut.
Node Label(std::string name, std::string key, TextStyle style, Color color) {
    // A minimum that the style already sets is kept. Icons are exempt and keep the size they are
    // given.
    if (style.font != Font::Icons && !(style.minSize > 0)) style.minSize = smallestSize;
    return Node(std::move(name), [=](GameObject& object) {
        Text& text = object.Add<Text>();
        text.SetStyle(style);
        text.SetColor(color);
        if (!key.empty()) object.Add<LocalizedText>().key = key;
    });
}

Node Showing(std::string name, std::string path, Image::Fit fit) {
    return Node(std::move(name)).With<Image>([=](Image& image) {
        image.fit = fit;
        // The fit is set before this return, so it also holds for a texture that a controller sets
        // later.
        if (path.empty()) return;
        image.SetTexture(Texture::Load(path));
        // A missing picture is logged and the building goes on with the Image left in place.
        if (!image.GetTexture()) Log::e("Resource not found: " + path);
    });
}

} // namespace

Node Hero(std::string key) {
    return Label("Hero", std::move(key), {.font = Font::Title, .size = heroSize}, ink).Lines(1);
}

Node Title(std::string key) {
    return Label("Title", std::move(key), {.font = Font::Title, .size = titleSize}, ink).Lines(2);
}

Node Heading(std::string key) {
    return Label("Heading", std::move(key), {.font = Font::Title, .size = headingSize}, ink).Lines(2);
}

Node Body(std::string key) {
    return Label("Text", std::move(key), {.size = bodySize}, ink);
}

Node Caption(std::string key) {
    return Label("Caption", std::move(key), {.size = captionSize}, softInk);
}

Node Glyph(std::string name, float size) {
    // There is no key, so no LocalizedText is attached that could replace the icon's character.
    return Label("Glyph", {}, {.font = Font::Icons, .size = size, .wrap = false}, ink)
        .Edit<Text>([name](Text& text) { text.SetText(Text::Icon(name)); })
        .Size(size);
}

Node Picture(float size, std::string path) {
    return Showing("Picture", std::move(path), Image::Fit::Contain).Size(size);
}

Node Backdrop(std::string path) {
    return Showing("Backdrop", std::move(path), Image::Fit::Cover).Filling();
}

Node Glow(float size, Color color) {
    // The softness is half the size, so the edge fades over the whole radius: 100 units for a glow
    // of 200.
    return Node("Glow")
        .Backed(color.WithAlpha(0.55f), size)
        .Edit<Box>([size](Box& box) { box.softness = size / 2; })
        .Size(size);
}

Node Medallion(std::string glyph, Color color, float size) {
    // One colour gives both tones, a darker glyph on a much lighter disc. At the default 168 the
    // glyph is 94 units, from 94.08 rounded.
    return Layers({Glyph(std::move(glyph), std::round(size * 0.56f)).Inked(color.Darker(0.12f))})
        .Backed(color.Lighter(0.84f), size)
        .Size(size)
        .Named("Medallion");
}

} // namespace KorvelithGo::kit
