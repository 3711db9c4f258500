/*
 * Decodes, edits and saves pictures held as plain RGBA bytes. Decode has Read tell the format and
 * check the size that the header states before SDL_image sees the bytes, then copies the result
 * into tightly packed rows. Pixel access goes through OffsetOf, which does the bounds check.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr int longestSide = 4096;
// This also keeps the length within the int that SDL takes for a stream in memory.
constexpr size_t mostBytes = 64 << 20;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Encoded = std::span<const uint8_t>;

uint8_t ToByte(float channel) {
    return RoundToInt<uint8_t>(Clamp01(channel) * 255);
}

// Takes 64 bits because a four-byte header field, read as unsigned, can exceed an int.
bool IsReasonable(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

/// 0 beyond the end.
int64_t BigEndian(Encoded bytes, size_t at, size_t count) {
    // The bytes 0x01 0x2C give 300. A range that is partly beyond the end gives 0 too, which
    // IsReasonable refuses as a side.
    int64_t value = 0;
    for (size_t i = at; i < at + count && at + count <= bytes.size(); ++i)
        value = value << 8 | bytes[i];
    return value;
}

bool IsReasonableJpeg(Encoded bytes) {
    // Walks the segments that follow the two opening bytes until one holds the frame's size.
    for (size_t at = 2; at + 4 < bytes.size() && bytes[at] == 0xFF;) {
        const int marker = bytes[at + 1];
        // C4, C8 and CC lie in the same range of markers but do not start a frame.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the marker come two bytes of length and one of precision, then the height, ahead
        // of the width.
        if (startsFrame) return IsReasonable(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        // An extra 0xFF is padding and is stepped over alone. Otherwise the length counts its own
        // two bytes but not the marker, so a length of 16 moves on by 18.
        at += marker == 0xFF ? 1 : 2 + size_t(BigEndian(bytes, at + 2, 2));
    }
    return false;
}

/// Whether the numbers that open `value` are small, and in pixels.
bool HoldsSmallNumbers(const char* value) {
    for (char* end = nullptr;; value = end + (*end == ',')) {
        // Written as a negation so that NaN, which compares false, is refused as well.
        if (!(std::abs(std::strtod(value, &end)) <= longestSide)) return false;
        // Nothing more could be read as a number. "0 0 24 24" ends at the quote and passes, "24px"
        // passes, and "24cm" fails for its unit.
        if (end == value) return !SDL_isalpha(*value) || std::string_view(value).starts_with("px");
    }
}

bool IsReasonableSvg(std::string_view text) {
    const size_t start = text.find("<svg");
    if (start == text.npos) return false;
    // Copied into a string because strtod needs a terminating zero, which the encoded bytes may
    // lack.
    const std::string tag(text.substr(start, text.find('>', start) - start));
    for (const char* attribute : {"width", "height", "viewBox"})
        for (size_t at = tag.find(attribute); at != tag.npos; at = tag.find(attribute, at + 1)) {
            // The search also meets names that merely contain the word, such as "stroke-width",
            // and holds them to the same limit.
            const size_t quote = tag.find_first_of("\"'", at);
            if (quote == tag.npos || !HoldsSmallNumbers(&tag[quote + 1])) return false;
        }
    return true;
}

/// The size is checked ahead of the decoder, which would allocate whatever a header claims.
SDL_Surface* Read(Encoded bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                    SDL_RWclose);
    if (!stream) return nullptr;
    // A PNG opens with 8 bytes of signature and 8 of chunk length and type, so the width is at 16
    // and the height at 20.
    if (IMG_isPNG(stream.get()))
        return IsReasonable(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) ? IMG_LoadPNG_RW(stream.get()) : nullptr;
    if (BigEndian(bytes, 0, 2) == 0xFFD8) return IsReasonableJpeg(bytes) ? IMG_LoadJPG_RW(stream.get()) : nullptr;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return IsReasonableSvg(text) ? IMG_LoadSVG_RW(stream.get()) : nullptr;
}

} // namespace

Picture::Picture(Vec2i size, Color fill) : _size(glm::max(size, 0)), _bytes(size_t(_size.x) * size_t(_size.y) * 4) {
    const std::array pixel{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    // The vector starts out as zeros, so a clear picture needs no filling.
    for (size_t i = 0; fill != colors::clear && i < _bytes.size(); i += 4)
        std::ranges::copy(pixel, &_bytes[i]);
}

std::optional<Picture> Picture::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() > mostBytes) return std::nullopt;
    const SurfacePtr read(Read(bytes), SDL_FreeSurface);
    if (!read || !IsReasonable(read->w, read->h)) return std::nullopt;
    // RGBA32 names the order of the bytes in memory, whatever the machine's endianness.
    const SurfacePtr plain(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!plain) return std::nullopt;

    Picture picture({plain->w, plain->h});
    // Row by row, since a surface's pitch may be wider than its pixels.
    for (int y = 0; y < plain->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(plain->pixels) + ptrdiff_t(y) * plain->pitch, plain->w * 4,
                    &picture._bytes[picture.OffsetOf(0, y)]);
    return picture;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    // A folder that cannot be made shows up as a failed save below.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows the pixels without owning them; the cast is there because SDL takes no
    // const pointer, and saving only reads.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_bytes.data()), _size.x, _size.y,
                                                                32, _size.x * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

size_t Picture::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y)
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, _size.x, _size.y));
    // Widened before multiplying. In a picture 10 wide, (1, 2) is at (2 * 10 + 1) * 4 = 84.
    return (size_t(y) * size_t(_size.x) + size_t(x)) * 4;
}

Color Picture::At(int x, int y) const {
    const uint8_t* pixel = &_bytes[OffsetOf(x, y)];
    return {float(pixel[0]) / 255, float(pixel[1]) / 255, float(pixel[2]) / 255, float(pixel[3]) / 255};
}

void Picture::Set(int x, int y, Color color) {
    std::ranges::copy(std::array{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                      &_bytes[OffsetOf(x, y)]);
}

void Picture::FlipRows() {
    // Of five rows, 0 swaps with 4 and 1 with 3, and the middle one stays. An empty picture is
    // left out because OffsetOf would throw for it.
    for (int y = 0; !IsEmpty() && y < _size.y / 2; ++y) {
        uint8_t* row = &_bytes[OffsetOf(0, y)];
        std::swap_ranges(row, row + ptrdiff_t(_size.x) * 4, &_bytes[OffsetOf(0, _size.y - 1 - y)]);
    }
}

} // namespace engine
