/*
 * Opens one font file with two libraries: FreeType for outlines and pixels, HarfBuzz for shaping.
 * Both number the glyphs as the file does, so an index from Shape can go straight to Rasterise.
 * Shape divides the font's units by the em, which leaves its results free of any pixel size.
 * Rasterise loads an outline at a size, grows it if asked, and renders it. FreeType's calls return
 * nonzero on failure, so a bare call in an `if` leads to the error path.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>

namespace engine {
namespace {

// Makes a C release function part of the pointer's type, so that unique_ptr can call it. Null
// handles are not released.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// The rasteriser counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

// Pushes the outline outwards by `width` on every side, with round corners. If the stroker fails,
// the glyph comes back as it was.
OwnedGlyph Grown(FT_Library library, OwnedGlyph glyph, float width) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) return glyph;
    const Owned<FT_Stroker, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, ToFixed(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The call replaces this pointer with a new glyph. As `destroy` is false, the old one stays
    // with `glyph`, which frees it on return.
    FT_Glyph border = glyph.get();
    if (FT_Glyph_StrokeBorder(&border, stroker, /*inside=*/false, /*destroy=*/false)) return glyph;
    return OwnedGlyph(border);
}

GlyphBitmap Render(FT_Glyph glyph, float shift) {
    FT_Vector origin{ToFixed(shift), 0};
    // This too puts a new glyph in the local pointer, so the caller still owns the outline and
    // `owner` frees only the bitmap.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/false)) return {};
    const OwnedGlyph owner(glyph);
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& rows = rendered.bitmap;

    // `top` is the height of the upper edge above the baseline: with top 10 and 12 rows, the
    // bottom lies at -2.
    GlyphBitmap bitmap{.size = {rows.width, rows.rows}, .origin = {rendered.left, rendered.top - int(rows.rows)}};
    bitmap.coverage.reserve(size_t(rows.width) * rows.rows);
    // FreeType's rows run from the top down, so the last is copied first. The step is the pitch,
    // since rows may be padded beyond their width. A blank glyph has no rows and skips the loop.
    for (ptrdiff_t y = bitmap.size.y - 1; y >= 0; --y)
        std::copy_n(rows.buffer + y * rows.pitch, rows.width, std::back_inserter(bitmap.coverage));
    return bitmap;
}

} // namespace

// Members are destroyed in reverse order, and the library must stay first: releasing it also frees
// its faces, which would then be freed twice.
struct FontFace::Handles {
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<hb_font_t*, hb_font_destroy> shaper;
};

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
    auto handles = std::make_unique<Handles>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return nullptr;
    // Handing over each handle as soon as it exists lets the early returns below free it.
    handles->library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face)) return nullptr;
    handles->face.reset(face);
    // A font of bitmaps alone has no outlines for Rasterise to load.
    if (!FT_IS_SCALABLE(face)) return nullptr;

    // The shaper reads the file itself and keeps the font's own units, so one shaping serves every size.
    const Owned<hb_blob_t*, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    // HarfBuzz counts references: the font keeps the face, and the face the bytes, after the local
    // owners let go.
    handles->shaper.reset(hb_font_create(tables.get()));
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}
// Defined here because the header does not know the whole of Handles, which unique_ptr needs to
// delete it.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(_handles->face.get(), character) != 0;
}

std::optional<char32_t> FontFace::CharacterNamed(const std::string& glyphName) const {
    FT_Face face = _handles->face.get();
    // An unknown name gives 0. The loop ends at glyph 0, so it finds no match and the result is
    // nothing.
    const FT_UInt wanted = FT_Get_Name_Index(face, glyphName.c_str());
    FT_UInt glyph = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph))
        if (glyph == wanted) return char32_t(code);
    return std::nullopt;
}

float FontFace::Middle() const {
    const FT_FaceRec& face = *_handles->face;
    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    // Half the height of an H: 1400 units in an em of 2000 give 0.35. A face without one uses the
    // midpoint of its ascender and its negative descender.
    const bool hasLetters = hb_font_get_nominal_glyph(_handles->shaper.get(), 'H', &capital) &&
                            hb_font_get_glyph_extents(_handles->shaper.get(), capital, &extents);
    return float(hasLetters ? extents.y_bearing : face.ascender + face.descender) / 2 / float(face.units_per_EM);
}

std::vector<FaceGlyph> FontFace::Shape(std::string_view text, size_t begin, size_t end) const {
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in with a range, so clusters count bytes from the start of `text`, not
    // from `begin`.
    hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), unsigned(begin), int(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1)); // not the process's locale
    // Fills in only what is still unset, here the script, and so must follow the text, direction
    // and language.
    hb_buffer_guess_segment_properties(buffer.get());
    // Ligatures would turn a typed "->" or "<3" into a picture, and leave the caret no place between two letters.
    const hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_shape(_handles->shaper.get(), buffer.get(), features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = _handles->face->units_per_EM;
    std::vector<FaceGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) / em,
                     Vec2(places[i].x_offset, places[i].y_offset) / em};
    return glyphs;
}

// Although const, this changes the face's size and its glyph slot, so calls on one face must not
// overlap.
GlyphBitmap FontFace::Rasterise(uint32_t glyph, float size, float shift, float growth) const {
    FT_Face face = _handles->face.get();
    // Light hinting moves only heights onto the pixel grid, so the shaped widths hold. It would bend an icon.
    const FT_Int32 hinting = Has('H') ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    FT_Glyph loaded = nullptr;
    // At 72 dots per inch a point is a pixel. The size must be set before loading, which scales by
    // it, and FT_Get_Glyph copies the outline out of the slot that the next load reuses.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | hinting) ||
        FT_Get_Glyph(face->glyph, &loaded))
        return {};
    OwnedGlyph outline(loaded);
    if (growth > 0) outline = Grown(_handles->library.get(), std::move(outline), growth);
    return Render(outline.get(), shift);
}

} // namespace engine
