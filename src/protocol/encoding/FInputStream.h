// Reads what FOutputStream writes, trusting none of it: depth is bounded, and memory grows only with the bytes read.
#pragma once

#include "protocol/WireValue.h"
#include "protocol/encoding/BigEndian.h"
#include "protocol/encoding/FGameObjects.h"

#include <string>

namespace KorvelithGo {

/// Throws a `WireError` at the first fault, and is of no use afterwards.
class FInputStream {
public:
    /// How many dynamic values may lie inside one another. Real messages need ten.
    static constexpr int maxDepth = 64;

    explicit FInputStream(std::span<const std::uint8_t> bytes) : _reader(bytes) {}

    template <WireNumber T>
    void ReadStatic(T& number) {
        number = _reader.Read<T>();
    }

    template <WireEnum E>
    void ReadStatic(E& member) {
        member = E(ReadOrdinal(EnumTraits<E>::classId, EnumTraits<E>::count));
    }

    void ReadStatic(std::string& text);
    void ReadStatic(Bytes& bytes);

    template <class T>
    void ReadStatic(Ptr<T>& message) {
        message = New<T>();
        ReadFields(*message);
    }

    template <class T>
    void ReadStatic(std::vector<T>& list) {
        const std::size_t length = ReadLength();
        list.clear();
        list.reserve(std::min(length, maxReserved));
        while (list.size() < length)
            list.push_back(Static<T>());
    }

    template <class T>
    void ReadStatic(OrderedSet<T>& set) {
        set.clear();
        for (std::size_t left = ReadLength(); left > 0; --left)
            set.insert(Static<T>());
    }

    /// A list that is a map's value has dynamic elements.
    template <class Map, class Mapped = typename Map::mapped_type>
    void ReadStatic(Map& map) {
        const std::size_t length = ReadLength();
        map.clear();
        for (std::size_t read = 1; read <= length; ++read) {
            std::pair<typename Map::key_type, Mapped> entry;
            ReadStatic(entry.first);
            if constexpr (isA<Mapped, std::vector> && !std::same_as<Mapped, Bytes>) {
                ReadDynamicElements(entry.second);
            } else {
                ReadStatic(entry.second);
            }
            map.insert(std::move(entry));
            if (map.size() != read) ThrowDuplicateKey();
        }
    }

    template <class T>
    void ReadDynamic(Ptr<T>& message) {
        const auto id = _reader.Read<ClassId>();
        if (id == ClassId::Null) {
            message = nullptr;
        } else if constexpr (std::is_final_v<T>) {
            if (id != T::classId) ThrowInvalidCast(id, T::classId);
            ReadStatic(message);
        } else {
            message = ReadMessage(id, T::classId).template As<T>();
        }
    }

    /// Any byte but 0 announces a collection, which keeps its static elements.
    template <class T>
    void ReadDynamic(std::optional<T>& optional) {
        const auto id = _reader.Read<ClassId>();
        if (id == ClassId::Null) return optional.reset();
        constexpr ClassId declared = ClassIdOf<T>();
        if (declared != ClassId::Null && id != declared) ThrowInvalidCast(id, declared);
        ReadStatic(optional.emplace());
    }

    void ReadDynamic(WireValue& value) { value = ReadDynamicObject(); }

    template <class T>
    void ReadDynamicElements(std::vector<T>& list) {
        list.clear();
        for (std::size_t left = ReadLength(); left > 0; --left)
            ReadDynamic(list.emplace_back());
    }

    WireValue ReadDynamicObject();

    /// Never more than the bytes that are left, as every element takes at least one.
    std::size_t ReadLength();

private:
    /// A length is only a claim until its elements have arrived.
    static constexpr std::size_t maxReserved = 64;

    template <class T>
    T Static() {
        T value{};
        ReadStatic(value);
        return value;
    }

    int ReadOrdinal(ClassId enumeration, int count) {
        const int ordinal = _reader.Read<std::int16_t>();
        if (ordinal < 0 || ordinal >= count) ThrowBadOrdinal(enumeration, ordinal);
        return ordinal;
    }

    void ReadFields(FObject& message);
    Ptr<FObject> ReadMessage(ClassId id, ClassId declared);
    WireValue ReadStaticObject(ClassId id);
    WireCollection ReadObjectArray();
    WireValue ReadPrimitiveArray();
    WireCollection ReadSet();
    WireCollection ReadMap(ClassId id);

    [[noreturn]] static void ThrowBadOrdinal(ClassId enumeration, int ordinal);
    [[noreturn]] static void ThrowDuplicateKey();

    BigEndianBinaryReader _reader;
    int _depth = 0;
};

} // namespace KorvelithGo
