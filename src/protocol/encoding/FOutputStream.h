// Writes values in the object encoding. The static form of a value is its bare content; the dynamic form puts its class
// id first, and can say that it is absent.
#pragma once

#include "protocol/WireValue.h"
#include "protocol/encoding/BigEndian.h"
#include "protocol/encoding/Layout.h"

#include <string>

namespace KorvelithGo {

/// Throws a `WireError` at what cannot travel, and is of no use afterwards.
class FOutputStream {
public:
    template <WireNumber T>
    void WriteStatic(T number) {
        _writer.Write(number);
    }

    template <WireEnum E>
    void WriteStatic(E member) {
        _writer.Write(std::int16_t(member));
    }

    void WriteStatic(const std::string& text);
    void WriteStatic(const Bytes& bytes);

    template <class T>
    void WriteStatic(const Ptr<T>& message) {
        if (!message) ThrowStaticNull();
        message->T::WriteExternal(*this);
    }

    template <std::ranges::range Collection>
    void WriteStatic(const Collection& collection) {
        WriteLength(collection.size());
        for (const typename Collection::value_type& element : collection)
            WriteStatic(element);
    }

    /// A list that is a map's value has dynamic elements.
    template <class Key, class Mapped>
    void WriteStatic(const std::pair<Key, Mapped>& entry) {
        WriteStatic(entry.first);
        if constexpr (isA<Mapped, std::vector> && !std::same_as<Mapped, Bytes>) {
            WriteDynamicElements(entry.second);
        } else {
            WriteStatic(entry.second);
        }
    }

    template <class T>
    void WriteDynamic(const Ptr<T>& message) {
        _writer.Write(message ? message->GetClassId() : ClassId::Null);
        if (message) message->WriteExternal(*this);
    }

    /// A collection that is present keeps its static elements.
    template <class T>
    void WriteDynamic(const std::optional<T>& optional) {
        constexpr ClassId id = isA<T, std::vector>  ? ClassId::List
                               : isA<T, OrderedSet> ? ClassId::Set
                               : isA<T, OrderedMap> ? ClassId::Map
                               : isA<T, std::map>   ? ClassId::SortedMap
                                                    : ClassIdOf<T>();
        _writer.Write(optional ? id : ClassId::Null);
        if (optional) WriteStatic(*optional);
    }

    void WriteDynamic(const WireValue& value) { WriteDynamicObject(value); }

    template <class T>
    void WriteDynamicElements(const std::vector<T>& list) {
        WriteLength(list.size());
        for (const T& element : list)
            WriteDynamic(element);
    }

    void WriteDynamicObject(const WireValue& value);
    void WriteLength(std::size_t length);

    Bytes TakeBytes() { return _writer.TakeBytes(); }

private:
    void WriteStaticObject(const WireValue& value);
    void WriteCollection(const WireCollection& collection);
    void WritePrimitiveArray(const WireCollection& array);
    void WriteEncodedString(std::span<const std::uint8_t> encoded);
    [[noreturn]] static void ThrowStaticNull();

    BigEndianBinaryWriter _writer;
};

} // namespace KorvelithGo
