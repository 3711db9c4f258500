/*
 * Decodes values in the object encoding, consuming one shared reader strictly in wire order.
 * ReadDynamicObject takes a class id and passes it to ReadStaticObject, which picks the reader for
 * that kind of content. Collections and messages may come back to ReadDynamicObject for what they
 * hold, and that is where nesting is counted. Lengths, ordinals and class ids are checked as they
 * are read, and a violation ends the decoding with a WireError.
 */
#include "protocol/encoding/FInputStream.h"

#include "protocol/encoding/Layout.h"
#include "protocol/encoding/ModifiedUtf8.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

using FGameObjects::FindClassById;

// Null is refused where an enumeration or one of the ids from Bool to Double is declared.
bool CanBeAbsent(const ClassInfo& declared) {
    return !declared.IsEnum() && (declared.id < ClassId::Bool || declared.id > ClassId::Double);
}

bool Fits(const WireValue& value, const ClassInfo& declared) {
    if (declared.id == ClassId::Any) return true;
    if (value.IsNull()) return CanBeAbsent(declared);
    // The comparison must come first: FindClassById throws for an id below Any, whereas here such
    // a value just does not fit.
    return value.GetClassId() > ClassId::Any && FindClassById(value.GetClassId()).IsA(declared.id);
}

/// Keys of different classes ascend by class id. Messages and collections have no order of their own.
bool Precedes(const WireValue& a, const WireValue& b) {
    if (a.GetClassId() != b.GetClassId()) return a.GetClassId() < b.GetClassId();
    // The class ids are equal at this point, so b holds the same alternative as a wherever
    // std::get is called.
    return std::visit(
        [&]<class T>(const T& key) {
            if constexpr (std::same_as<T, EnumMember>) {
                return key.ordinal < std::get<T>(b.Content()).ordinal;
            } else if constexpr (WireNumber<T> || std::same_as<T, std::string>) {
                return Ascending()(key, std::get<T>(b.Content()));
            } else {
                return false;
            }
        },
        a.Content());
}

template <class Entries>
WireCollection Flatten(ClassId id, const Entries& entries) {
    // Keys and values alternate in one list, so two entries become four items: key, value, key,
    // value.
    WireCollection map{id};
    for (const auto& [key, value] : entries)
        map.items.insert(map.items.end(), {key, value});
    return map;
}

} // namespace

void FInputStream::ReadStatic(std::string& text) {
    // This length counts encoded bytes, not characters, and has no 32-bit form, unlike the one
    // from ReadLength.
    text = ModifiedUtf8::Decode(_reader.ReadBytes(_reader.Read<std::uint16_t>()));
}

void FInputStream::ReadStatic(Bytes& bytes) {
    const auto read = _reader.ReadBytes(ReadLength());
    bytes.assign(read.begin(), read.end());
}

std::size_t FInputStream::ReadLength() {
    std::size_t length = _reader.Read<std::uint16_t>();
    if (length >= Layout::BIG_LENGTH_BIT) {
        // The first 16 bits without the flag are the upper half: 0x8001 followed by 0x0002 gives
        // (1 << 16) | 2 = 65538.
        length = ((length - Layout::BIG_LENGTH_BIT) << 16) | _reader.Read<std::uint16_t>();
    }
    // Refuses an impossible length before a caller loops or allocates by it.
    _reader.Require(length);
    return length;
}

// The schema lets no message hold itself but through a value of any class, so all recursion passes through here.
WireValue FInputStream::ReadDynamicObject() {
    const auto id = _reader.Read<ClassId>();
    // Bounds the call stack as well: the 64th nested value is still read, the 65th throws. The
    // count goes down only after a successful read.
    if (++_depth > maxDepth) throw WireError(fmt::format("values nested more than {} deep", maxDepth));
    WireValue value = ReadStaticObject(id);
    --_depth;
    return value;
}

// Reads bare content whose class is already known, either from an id just read or, in a primitive
// array, from the one id that covers all elements.
WireValue FInputStream::ReadStaticObject(ClassId id) {
    switch (id) {
    case ClassId::Null: return {};
    case ClassId::ObjectArray: return ReadObjectArray();
    case ClassId::PrimitiveArray: return ReadPrimitiveArray();
    case ClassId::Bool: return Static<bool>();
    case ClassId::SByte: return Static<std::int8_t>();
    case ClassId::Short: return Static<std::int16_t>();
    case ClassId::Int: return Static<std::int32_t>();
    case ClassId::Long: return Static<std::int64_t>();
    case ClassId::Float: return Static<float>();
    case ClassId::Double: return Static<double>();
    case ClassId::String: return Static<std::string>();
    case ClassId::List: {
        WireCollection list{ClassId::List};
        ReadDynamicElements(list.items);
        return list;
    }
    case ClassId::Set: return ReadSet();
    case ClassId::Map:
    case ClassId::SortedMap: return ReadMap(id);
    default: break;
    }
    const ClassInfo& info = FindClassById(id);
    // The member count bounds the ordinal: with three members, 0 to 2 are accepted.
    if (info.IsEnum()) return EnumMember{id, ReadOrdinal(id, int(info.members.size()))};
    return ReadMessage(id, id);
}

Ptr<FObject> FInputStream::ReadMessage(ClassId id, ClassId declared) {
    // Tested before the registry lookup, so an array where a message is declared is reported as an
    // invalid cast.
    if (id == ClassId::ObjectArray || id == ClassId::PrimitiveArray) ThrowInvalidCast(id, declared);
    const ClassInfo& info = FindClassById(id);
    // A derived message may stand where its base is declared, but not the other way round.
    if (!info.IsA(declared)) ThrowInvalidCast(id, declared);
    if (!info.create) throw WireError(fmt::format("Can't instantiate FObject of class: {}", info.name));
    Ptr<FObject> message = info.create();
    ReadFields(*message);
    return message;
}

void FInputStream::ReadFields(FObject& message) {
    try {
        message.ReadExternal(*this);
    } catch (WireError& error) {
        // Each enclosing message adds its name as the error passes outwards, so the innermost
        // comes first: a fault in B inside A records B, then A.
        error.unreadMessages.push_back(message.ClassName());
        throw;
    }
}

WireCollection FInputStream::ReadObjectArray() {
    const ClassInfo& declared = FindClassById(_reader.Read<ClassId>());
    // The element class is kept even for an empty array, as the output stream has to write it
    // back.
    WireCollection array{ClassId::ObjectArray, {}, declared.id};
    for (std::size_t left = ReadLength(); left > 0; --left) {
        const WireValue& element = array.items.emplace_back(ReadDynamicObject());
        // Elements bring their own class ids, so each is checked against the declared class once
        // it has been read.
        if (!Fits(element, declared)) ThrowInvalidCast(element.GetClassId(), declared.id);
    }
    return array;
}

WireValue FInputStream::ReadPrimitiveArray() {
    const auto primitiveId = _reader.Read<std::int8_t>();
    // Primitive ids start at 1 and table positions at 0: id 2 is position 1, Short. Zero and
    // negative ids must be stopped before the subtraction below.
    if (primitiveId < 1 || primitiveId > std::ssize(Layout::primitiveArrayElements)) {
        throw WireError(fmt::format("Wrong id: {}", primitiveId));
    }
    // Bytes are read as one block instead of one WireValue per element.
    if (primitiveId == Layout::ARRAY_PRIMITIVE_BYTE) return Static<Bytes>();

    WireCollection array{ClassId::PrimitiveArray, {}, Layout::primitiveArrayElements.at(primitiveId - 1)};
    for (std::size_t left = ReadLength(); left > 0; --left)
        array.items.push_back(ReadStaticObject(array.elementClass));
    return array;
}

WireCollection FInputStream::ReadSet() {
    // The result of insert is not checked below, so a repeated element is no error here, whereas a
    // repeated key in ReadMap is.
    OrderedSet<WireValue> distinct;
    for (std::size_t left = ReadLength(); left > 0; --left)
        distinct.insert(ReadDynamicObject());
    return {ClassId::Set, std::vector<WireValue>(distinct.begin(), distinct.end())};
}

WireCollection FInputStream::ReadMap(ClassId id) {
    OrderedMap<WireValue, WireValue> entries;
    for (std::size_t left = ReadLength(); left > 0; --left) {
        // The braces guarantee evaluation from left to right, so the key is read before its value.
        // Ordinary function arguments would not promise that order.
        if (!entries.insert({ReadDynamicObject(), ReadDynamicObject()})) ThrowDuplicateKey();
    }
    if (id == ClassId::Map) return Flatten(id, entries);
    // Precedes treats some different keys as equivalent, such as two messages of one class. A
    // multimap keeps both, in the order they had in entries, where a std::map would drop one.
    return Flatten(id,
                   std::multimap<WireValue, WireValue, decltype(&Precedes)>(entries.begin(), entries.end(), Precedes));
}

void FInputStream::ThrowBadOrdinal(ClassId enumeration, int ordinal) {
    throw WireError(fmt::format("Bad ordinal for enum Gen.{} ordinal: {}", FindClassById(enumeration).name, ordinal));
}

void FInputStream::ThrowDuplicateKey() {
    throw WireError("duplicate key in a map");
}

} // namespace KorvelithGo
