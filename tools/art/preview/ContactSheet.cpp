/*
 * Lays pictures out in rows on one background, each centred in a square cell with its caption
 * underneath. The caption writer opens its font through FreeType once for a sheet and turns each
 * text into a small picture, which is then drawn onto the sheet just as the tiles are. A font that
 * cannot be opened ends the call with an exception.
 */
#include "tools/art/preview/ContactSheet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/manrope/Manrope-Medium.ttf";
constexpr int fontSize = 12, captionHeight = 20, gap = 6;

class Lettering {
public:
    Lettering() {
        FT_Library library = nullptr;
        // Owned as soon as it exists, so the library is released even when the font fails to open
        // and the constructor throws.
        if (FT_Init_FreeType(&library) == 0) _library.reset(library);
        if (!_library || FT_New_Face(library, fontFile, 0, &_face) != 0)
            throw std::runtime_error(std::string("cannot open ") + fontFile);
        FT_Set_Pixel_Sizes(_face, 0, fontSize);
    }

    /// One line, as wide as its text.
    Picture Write(const std::string& text, Color color) const {
        int width = 0;
        for (const char letter : text)
            width += int(Glyph(letter).advance.x >> 6);
        Picture line(width + 2, captionHeight);
        int pen = 0;
        for (const char letter : text) {
            // This refers to the face's single glyph slot, which the next load overwrites, so the
            // letter must be drawn and its advance read before the loop goes on.
            const FT_GlyphSlotRec& glyph = Glyph(letter);
            for (int y = 0; y < int(glyph.bitmap.rows); ++y)
                for (int x = 0; x < int(glyph.bitmap.width); ++x)
                    line.Blend(pen + glyph.bitmap_left + x, fontSize + 2 - glyph.bitmap_top + y,
                               color.WithAlpha(float(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]) / 255));
            pen += int(glyph.advance.x >> 6);
        }
        return line;
    }

private:
    const FT_GlyphSlotRec& Glyph(char letter) const {
        FT_Load_Char(_face, uint8_t(letter), FT_LOAD_RENDER);
        return *_face->glyph;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr; ///< owned by the library
};

} // namespace

Picture ContactSheet(const std::vector<Tile>& tiles, int tileSize, int columns, Color background) {
    const int count = int(tiles.size()), width = tileSize + gap, height = tileSize + captionHeight + gap;
    // The row count rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows. Every cell brings
    // one gap, and the extra one closes the far edge.
    Picture sheet(std::min(columns, count) * width + gap, (count + columns - 1) / columns * height + gap, background);
    const Lettering lettering;
    const Color ink = background.g > 0.5f ? Hex(0x2B2D42) : colors::white;
    for (int i = 0; i < count; ++i) {
        const int left = gap + i % columns * width, top = gap + i / columns * height;
        const Picture &picture = tiles[i].picture, caption = lettering.Write(tiles[i].caption, ink);
        sheet.Draw(picture, left + (tileSize - picture.Width()) / 2, top + (tileSize - picture.Height()) / 2);
        sheet.Draw(caption, left + (tileSize - caption.Width()) / 2, top + tileSize);
    }
    return sheet;
}

} // namespace art
