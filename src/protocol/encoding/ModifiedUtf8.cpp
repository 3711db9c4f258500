/*
 * Converts between UTF-8 and its modified form, where the unit 0 takes two bytes and a character
 * from 0x10000 up travels as two surrogates of three bytes each. Encode takes whole characters
 * from the text and puts a replacement character where the text is malformed. Decode reads 16-bit
 * units, joins surrogate pairs again and throws a WireError at a broken group. IsPlain detects
 * input that is the same in both forms, so that conversion can be skipped.
 */
#include "protocol/encoding/ModifiedUtf8.h"

#include "protocol/WireError.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace KorvelithGo::ModifiedUtf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t firstHighSurrogate = 0xD800, firstLowSurrogate = 0xDC00, firstPaired = 0x10000;

bool IsHighSurrogate(char32_t unit) {
    // The mask drops the ten payload bits, so 0xD800 to 0xDBFF match.
    return (unit & 0xFC00) == firstHighSurrogate;
}

bool IsLowSurrogate(char32_t unit) {
    return (unit & 0xFC00) == firstLowSurrogate;
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

int ShortestSize(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < firstPaired ? 3 : 4;
}

template <class Output>
void AppendGroup(Output& output, char32_t character, int size) {
    using Byte = typename Output::value_type;
    // The low byte gets as many leading ones as the group has bytes: for size 3, 0xFF00 >> 3 is
    // 0x1FE0, which leaves 0xE0. So 0x20AC becomes 0xE2 0x82 0xAC.
    const unsigned lead = size == 1 ? 0 : 0xFF00U >> size;
    output.push_back(Byte(lead | (character >> (6 * (size - 1)))));
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6)
        output.push_back(Byte(0x80 | ((character >> shift) & 0x3F)));
}

[[noreturn]] void ThrowMalformed(std::size_t position) {
    throw WireError(fmt::format("malformed input around byte {}", position));
}

/// Overlong groups are accepted: that is how the unit 0 travels.
char16_t ReadUnit(std::span<const std::uint8_t> bytes, std::size_t& position) {
    const std::size_t start = position;
    // The count of leading ones is the group size. One means a stray continuation byte, and four
    // or more do not occur in the modified form.
    const int size = std::countl_one(bytes[start]);
    if (size == 0) return bytes[position++];
    if (size != 2 && size != 3) ThrowMalformed(start);

    position += size;
    if (position > bytes.size()) throw WireError("malformed input: partial character at end");
    // Keeps the payload of the lead byte, five bits for size 2 and four for size 3. Thus 0xC0 0x80
    // yields 0.
    unsigned unit = bytes[start] & (0x7F >> size);
    for (const std::uint8_t byte : bytes.subspan(start + 1, size - 1)) {
        if (!IsContinuation(byte)) ThrowMalformed(start + 2);
        unit = (unit << 6) | (byte & 0x3F);
    }
    return char16_t(unit);
}

} // namespace

bool IsPlain(std::span<const std::uint8_t> bytes) {
    // Subtracting 1 sets the top bit of a zero byte, so one test finds both kinds of byte, eight at a time.
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::uint64_t seen = 0;
    for (; bytes.size() >= sizeof seen; bytes = bytes.subspan(sizeof seen)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data(), sizeof word);
        // A borrow can reach a neighbouring byte only if some byte is zero, and then the answer is
        // already no.
        seen |= word | (word - ones);
    }
    for (const std::uint8_t byte : bytes)
        seen |= byte | std::uint8_t(byte - 1);
    return (seen & (ones * 0x80)) == 0;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto bytes = engine::AsBytes(text);
    const int size = std::countl_one(bytes.front());
    // One byte is dropped before any check, so a malformed group still advances the text and the
    // loop in Encode ends. The text must not be empty.
    text.remove_prefix(1);
    if (size == 0) return bytes.front();
    if (size < 2 || size > 4 || size > std::ssize(bytes)) return replacement;

    char32_t character = bytes.front() & (0x7F >> size);
    for (const std::uint8_t byte : bytes.subspan(1, size - 1)) {
        if (!IsContinuation(byte)) return replacement;
        character = (character << 6) | (byte & 0x3F);
    }
    // Rejects overlong groups, such as 0xC0 0x80, whose value 0 needs one byte. A surrogate in
    // three bytes passes, so a lone one left by Decode can be encoded again.
    if (ShortestSize(character) != size || character > 0x10FFFF) return replacement;
    text.remove_prefix(size - 1);
    return character;
}

engine::Bytes Encode(std::string_view text) {
    engine::Bytes bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character >= firstPaired) {
            // 0x1F600 is split into 0xD83D and 0xDE00.
            AppendGroup(bytes, firstHighSurrogate + ((character - firstPaired) >> 10), 3);
            AppendGroup(bytes, firstLowSurrogate + (character & 0x3FF), 3);
        } else {
            // Zero is forced into two bytes, so the encoded form contains no zero byte.
            AppendGroup(bytes, character, character == 0 ? 2 : ShortestSize(character));
        }
    }
    return bytes;
}

std::string Decode(std::span<const std::uint8_t> bytes) {
    if (IsPlain(bytes)) return std::string(engine::AsText(bytes));

    std::string text;
    text.reserve(bytes.size());
    char32_t previous = 0;
    for (std::size_t position = 0; position < bytes.size();) {
        const char32_t unit = ReadUnit(bytes, position);
        // A surrogate without its partner stays in the text as a three-byte group.
        if (IsHighSurrogate(previous) && IsLowSurrogate(unit)) {
            text.resize(text.size() - 3); // the high half, written as if it were alone
            // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendGroup(text, firstPaired + ((previous - firstHighSurrogate) << 10) + (unit - firstLowSurrogate), 4);
        } else {
            AppendGroup(text, unit, ShortestSize(unit));
        }
        previous = unit;
    }
    return text;
}

} // namespace KorvelithGo::ModifiedUtf8
