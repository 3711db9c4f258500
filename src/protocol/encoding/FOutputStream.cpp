/*
 * Encodes values into one growing buffer, in the order FInputStream reads them. WriteDynamicObject
 * puts down the class id and leaves the content to WriteStaticObject, which chooses by the
 * alternative the value holds. Collections return to WriteDynamicObject for each item, except
 * primitive arrays, whose items go out bare. What the encoding cannot express raises a WireError,
 * possibly after some bytes have been written.
 */
#include "protocol/encoding/FOutputStream.h"

#include "protocol/Overloaded.h"
#include "protocol/encoding/FGameObjects.h"
#include "protocol/encoding/ModifiedUtf8.h"

#include <fmt/format.h>

#include <limits>

namespace KorvelithGo {

void FOutputStream::WriteStatic(const std::string& text) {
    const auto bytes = engine::AsBytes(text);
    // Plain text is identical in both encodings, so it goes out without a converted copy.
    if (ModifiedUtf8::IsPlain(bytes)) {
        WriteEncodedString(bytes);
    } else {
        WriteEncodedString(ModifiedUtf8::Encode(text));
    }
}

void FOutputStream::WriteEncodedString(std::span<const std::uint8_t> encoded) {
    // The limit applies to the encoded size, which can exceed that of the text: 40000 zero
    // characters take 80000 bytes and are refused.
    if (encoded.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw WireError(fmt::format("encoded string too long: {} bytes", encoded.size()));
    }
    _writer.Write(std::uint16_t(encoded.size()));
    _writer.WriteBytes(encoded);
}

void FOutputStream::WriteStatic(const Bytes& bytes) {
    WriteLength(bytes.size());
    _writer.WriteBytes(bytes);
}

void FOutputStream::WriteLength(std::size_t length) {
    // Keeps the upper half within 15 bits, leaving the top bit free as the flag.
    if (length > std::size_t(std::numeric_limits<std::int32_t>::max())) {
        throw WireError(fmt::format("collection too long: {} elements", length));
    }
    // 65538 is written as 0x8001, 0x0002, while 32767 still fits in the single 16-bit form.
    if (length >= Layout::BIG_LENGTH_BIT) _writer.Write(std::uint16_t(Layout::BIG_LENGTH_BIT | (length >> 16)));
    _writer.Write(std::uint16_t(length));
}

void FOutputStream::WriteDynamicObject(const WireValue& value) {
    _writer.Write(value.GetClassId());
    // Null is complete with its class id; no content follows.
    if (!value.IsNull()) WriteStaticObject(value);
}

void FOutputStream::WriteStaticObject(const WireValue& value) {
    std::visit(Overloaded{
                   [](std::monostate) { ThrowStaticNull(); },
                   [&](EnumMember member) { _writer.Write(std::int16_t(member.ordinal)); },
                   [&](const Ptr<FObject>& message) { message->WriteExternal(*this); },
                   [&](const Ptr<Bytes>& bytes) {
                       // ReadPrimitiveArray expects the primitive id ahead of the length.
                       _writer.Write(Layout::ARRAY_PRIMITIVE_BYTE);
                       WriteStatic(*bytes);
                   },
                   [&](const Ptr<WireCollection>& collection) { WriteCollection(*collection); },
                   [&](const auto& numberOrText) { WriteStatic(numberOrText); },
               },
               value.Content());
}

void FOutputStream::WriteCollection(const WireCollection& collection) {
    if (collection.id == ClassId::PrimitiveArray) return WritePrimitiveArray(collection);
    if (collection.id == ClassId::ObjectArray) _writer.Write(collection.elementClass);
    // The length of a map counts entries, not items: six items are three pairs.
    WriteLength(collection.IsMap() ? collection.items.size() / 2 : collection.items.size());
    for (const WireValue& item : collection.items)
        WriteDynamicObject(item);
}

void FOutputStream::WritePrimitiveArray(const WireCollection& array) {
    const auto& elements = Layout::primitiveArrayElements;
    const auto position = std::ranges::find(elements, array.elementClass) - elements.begin();
    if (position == std::ssize(elements)) {
        throw WireError(fmt::format("Wrong type: {}[]", FGameObjects::FindClassById(array.elementClass).name));
    }
    // Turns the table position back into the id on the wire: Int, at position 2, is written as 3.
    _writer.Write(std::int8_t(position + 1));
    WriteLength(array.items.size());
    for (const WireValue& item : array.items) {
        // Items carry no id of their own, so one of another class would be decoded as the wrong
        // type. This also stops a null item.
        if (item.GetClassId() != array.elementClass) ThrowInvalidCast(item.GetClassId(), array.elementClass);
        WriteStaticObject(item);
    }
}

void FOutputStream::ThrowStaticNull() {
    throw WireError("Static object can't be null");
}

} // namespace KorvelithGo
