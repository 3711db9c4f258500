// The faces behind each font, opened when a character first needs them.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <map>

namespace engine {

class FontLibrary {
public:
    /// The process's one, on the system's font folder.
    static FontLibrary& Get();
    explicit FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The first face that has all of a character, which may be several code points; else the font's first face.
    /// A file that cannot be opened logs one error and is passed over, so this is null when none can be.
    const FontFace* FaceFor(Font font, std::u32string_view character);
    const FontFace* FirstFace(Font font) { return FaceFor(font, {}); }
    std::optional<char32_t> Icon(std::string_view name);

private:
    enum class File { Body, Bold, Title, Icons, Asian, AsianBold };

    static std::array<File, 4> Fallbacks(Font font);
    const FontFace* Face(File file);

    std::filesystem::path _folder;
    std::map<File, std::unique_ptr<FontFace>> _faces;
    std::map<std::string, std::optional<char32_t>, std::less<>> _icons;
};

} // namespace engine
