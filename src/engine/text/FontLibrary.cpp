/*
 * Chooses a face for each character by going through four files in the font's order of preference.
 * Files are opened when first tried, and both the outcome and the icons looked up are remembered.
 * The returned faces belong to the library and last as long as it does. Lookups change these maps
 * without a lock, so calls on one library must not overlap.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

struct Source {
    std::string_view path, package;
};

/// In the order of FontLibrary::File. The first face of the Asian collections has both kana and hangul.
constexpr std::array sources{
    Source{"truetype/manrope/Manrope-Medium.ttf", "fonts-manrope"},
    Source{"truetype/manrope/Manrope-ExtraBold.ttf", "fonts-manrope"},
    Source{"truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"},
    Source{"truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf", "fonts-materialdesignicons-webfont"},
    Source{"opentype/noto/NotoSansCJK-Regular.ttc", "fonts-noto-cjk"},
    Source{"opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk"},
};

} // namespace

FontLibrary& FontLibrary::Get() {
    static FontLibrary library("/usr/share/fonts");
    return library;
}

std::array<FontLibrary::File, 4> FontLibrary::Fallbacks(Font font) {
    using enum File;
    switch (font) {
    case Font::Bold: return {Bold, Title, Icons, AsianBold};
    case Font::Title: return {Title, Bold, Icons, AsianBold};
    case Font::Icons: return {Icons, Bold, Title, AsianBold};
    // Body shares the return below, which also gives the function a result for a value outside the
    // enumeration.
    case Font::Body: break;
    }
    return {Body, Title, Icons, Asian};
}

// For a letter with a combining mark, a face with both is sought first, then one with the letter
// alone. That second search has one code point, so it cannot recurse again.
const FontFace* FontLibrary::FaceFor(Font font, std::u32string_view character) {
    const FontFace* first = nullptr;
    for (const File file : Fallbacks(font)) {
        const FontFace* face = Face(file);
        if (!face) continue;
        // An empty character passes at once, which is how FirstFace gets the first face that
        // opens.
        if (std::ranges::all_of(character, [face](char32_t code) { return face->Has(code); })) return face;
        if (!first) first = face;
    }
    // A letter with a mark that no face has is still better read without the mark.
    return character.size() > 1 ? FaceFor(font, character.substr(0, 1)) : first;
}

std::optional<char32_t> FontLibrary::Icon(std::string_view name) {
    if (const auto known = _icons.find(name); known != _icons.end()) return known->second;
    const FontFace* face = Face(File::Icons);
    const std::string key(name);
    // An unknown name is stored as nothing, which saves walking the whole character map again.
    return _icons[key] = face ? face->CharacterNamed(key) : std::nullopt;
}

const FontFace* FontLibrary::Face(File file) {
    // A new entry starts null and stays so if opening fails, so the file is not tried again.
    const auto [entry, isNew] = _faces.try_emplace(file);
    if (isNew) {
        // The enumerator is the index: AsianBold is 5, the last source. A File added without a
        // Source would make `at` throw.
        const Source& source = sources.at(size_t(file));
        const std::filesystem::path path = _folder / source.path;
        entry->second = FontFace::Open(path);
        if (!entry->second)
            Logger::Error(
                fmt::format("Cannot open the font {}: install the package {}", path.string(), source.package));
    }
    return entry->second.get();
}

} // namespace engine
