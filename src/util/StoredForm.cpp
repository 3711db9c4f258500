/*
 * Builds a binary record stream around one value and turns it into Base64, and reads such text
 * back. A stream is a header, a shape that depends only on the type, the value and an end byte.
 * Decoding relies on that fixed layout: it skips the known prefix, reads the value loosely, then
 * encodes it again and demands the same text. Any change to the layout therefore makes texts
 * stored earlier undecodable.
 */
#include "util/StoredForm.h"

#include "engine/format/Crypto.h"

#include <bit>
#include <cstring>

namespace KorvelithGo::StoredForm {
namespace {

// Raw copies numbers as they lie in memory, and the stream needs them little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view libraryName = "KorvelithGo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int32_t rootId = 1, libraryId = 2;
constexpr uint8_t primitiveMember = 0;

enum class Record : uint8_t { Header = 0, SystemClass = 4, Class = 5, String = 6, End = 11, Library = 12 };
enum class Primitive : uint8_t { Boolean = 1, Int32 = 8, Int64 = 9, Single = 11 };

/// The bytes of each number in turn.
template <class... Numbers>
std::string Raw(Numbers... numbers) {
    // The record and primitive enumerations are one byte wide, so Raw(Record::String, rootId)
    // gives 1 + 4 = 5 bytes.
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// Its length, seven bits a byte, and then the text.
std::string Prefixed(std::string_view text) {
    std::string bytes;
    size_t length = text.size();
    // The high bit says that more bytes follow, and the cast keeps just the low eight bits. A
    // length of 300 gives AC 02; an empty text gives a single zero byte.
    for (; length >= 0x80; length >>= 7)
        bytes += char(length | 0x80);
    return bytes + char(length) + std::string(text);
}

std::string OneMemberClass(Record record, std::string_view name, std::string_view member, Primitive type) {
    return Raw(record, rootId) + Prefixed(name) + Raw(int32_t(1)) + Prefixed(member) + Raw(primitiveMember, type);
}

std::string Boxed(std::string_view name, Primitive type) {
    return OneMemberClass(Record::SystemClass, name, "m_value", type);
}

/// What stands between the header and the value.
template <class T>
std::string Shape() {
    if constexpr (std::same_as<T, bool>) return Boxed("System.Boolean", Primitive::Boolean);
    if constexpr (std::same_as<T, int32_t>) return Boxed("System.Int32", Primitive::Int32);
    if constexpr (std::same_as<T, int64_t>) return Boxed("System.Int64", Primitive::Int64);
    if constexpr (std::same_as<T, float>) return Boxed("System.Single", Primitive::Single);
    // Every type not matched above ends here, so a new T needs its own branch or it is labelled a
    // string.
    return Raw(Record::String, rootId);
}

std::string EnumShape(std::string_view className) {
    // The library record comes first because the class record ends with its id.
    return Raw(Record::Library, libraryId) + Prefixed(libraryName) +
           OneMemberClass(Record::Class, className, "value__", Primitive::Int32) + Raw(libraryId);
}

std::string Header() {
    constexpr int32_t headerId = -1, majorVersion = 1, minorVersion = 0;
    return Raw(Record::Header, rootId, headerId, majorVersion, minorVersion);
}

template <class T>
std::string EncodeAs(const std::string& shape, const T& value) {
    std::string stream = Header() + shape;
    if constexpr (std::same_as<T, std::string>)
        stream += Prefixed(value);
    else
        stream += Raw(value);
    // The closing record is one byte, which DecodeAs counts on when it cuts out the value.
    return engine::crypto::ToBase64(engine::AsBytes(stream + Raw(Record::End)));
}

/// The value that `bytes` would stand for if they were well formed.
template <class T>
T Guess(engine::ByteView bytes) {
    if constexpr (std::same_as<T, std::string>) {
        const auto lengthEnd = std::ranges::find_if(bytes, [](uint8_t byte) { return byte < 0x80; });
        // The stated length is not compared here; the text is simply all that follows it. A wrong
        // length shows up when DecodeAs encodes again.
        return lengthEnd == bytes.end() ? T() : T(lengthEnd + 1, bytes.end());
    } else if constexpr (std::same_as<T, bool>) {
        return bytes.front() != 0;
    } else {
        T value{};
        // The smaller size keeps the copy inside both buffers. Missing bytes stay zero and surplus
        // ones are ignored, and DecodeAs then rejects either case.
        std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
        return value;
    }
}

/// Each value has just one stream, so encoding it again checks every other byte.
template <class T>
std::optional<T> DecodeAs(const std::string& shape, std::string_view text) {
    const std::optional<engine::Bytes> stream = engine::crypto::FromBase64(text);
    const size_t start = Header().size() + shape.size();
    // Leaves at least one value byte before the end byte, which Guess needs for front(). An empty
    // string just passes, with its zero length byte.
    if (!stream || stream->size() <= start + 1) return std::nullopt;
    // For an int32_t the header takes 17 bytes and the shape 32, so start is 49; in a stream of 54
    // bytes the value is the 4 from there.
    const T value = Guess<T>(engine::ByteView(*stream).subspan(start, stream->size() - start - 1));
    // A bool byte of 2 is guessed as true but encoded as 1, so the texts differ and nothing is
    // returned.
    return EncodeAs(shape, value) == text ? std::optional(value) : std::nullopt;
}

} // namespace

template <class T>
std::string Encode(const T& value) {
    return EncodeAs(Shape<T>(), value);
}

template <class T>
std::optional<T> Decode(std::string_view text) {
    return DecodeAs<T>(Shape<T>(), text);
}

std::string EncodeEnum(std::string_view className, int32_t value) {
    return EncodeAs(EnumShape(className), value);
}

// The class name is part of the compared stream, so a text stored under another name gives
// nothing. The range of the number is left to the caller.
std::optional<int32_t> DecodeEnum(std::string_view className, std::string_view text) {
    return DecodeAs<int32_t>(EnumShape(className), text);
}

// The template bodies are visible only in this source file, so other files can link only to the
// types listed here.
template std::string Encode(const bool&);
template std::string Encode(const int32_t&);
template std::string Encode(const int64_t&);
template std::string Encode(const float&);
template std::string Encode(const std::string&);
template std::optional<bool> Decode(std::string_view);
template std::optional<int32_t> Decode(std::string_view);
template std::optional<int64_t> Decode(std::string_view);
template std::optional<float> Decode(std::string_view);
template std::optional<std::string> Decode(std::string_view);

} // namespace KorvelithGo::StoredForm
