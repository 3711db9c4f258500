// Any value of the protocol together with its class: a call's argument, a reply, the argument of an error.
#pragma once

#include "protocol/ClassId.h"
#include "protocol/Collections.h"
#include "protocol/EnumTraits.h"
#include "protocol/FObject.h"
#include "protocol/Ptr.h"
#include "protocol/WireError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace KorvelithGo {

/// The class that a T travels as; `Null` for a type that has none of its own.
template <class T>
consteval ClassId ClassIdOf() {
    if constexpr (std::same_as<T, bool>) return ClassId::Bool;
    if constexpr (std::same_as<T, std::int8_t>) return ClassId::SByte;
    if constexpr (std::same_as<T, std::int16_t>) return ClassId::Short;
    if constexpr (std::same_as<T, std::int32_t>) return ClassId::Int;
    if constexpr (std::same_as<T, std::int64_t>) return ClassId::Long;
    if constexpr (std::same_as<T, float>) return ClassId::Float;
    if constexpr (std::same_as<T, double>) return ClassId::Double;
    if constexpr (std::same_as<T, std::string>) return ClassId::String;
    if constexpr (WireEnum<T>) return EnumTraits<T>::classId;
    return ClassId::Null;
}

template <class T>
concept WireNumber = std::is_arithmetic_v<T> && ClassIdOf<T>() != ClassId::Null;

[[noreturn]] void ThrowInvalidCast(ClassId found, ClassId expected);

struct EnumMember {
    ClassId enumeration;
    int ordinal;
};

struct WireCollection;

/// A number keeps its width: an `int` is never taken as a `long`, nor a `float` as a `double`.
class WireValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float,
                                 double, std::string, EnumMember, Ptr<FObject>, Ptr<Bytes>, Ptr<WireCollection>>;

    WireValue();
    WireValue(const WireValue&);
    WireValue(WireValue&&) noexcept;
    WireValue& operator=(const WireValue&);
    WireValue& operator=(WireValue&&) noexcept;
    ~WireValue();

    WireValue(std::nullptr_t) : WireValue() {}
    template <WireNumber T>
    WireValue(T number) : _content(std::in_place_type<T>, number) {}
    WireValue(std::string text);
    WireValue(const char* text) : WireValue(std::string(text)) {}
    WireValue(EnumMember member);
    template <WireEnum E>
    WireValue(E member) : WireValue(EnumMember{EnumTraits<E>::classId, int(member)}) {}
    WireValue(Ptr<FObject> message);
    template <std::derived_from<FObject> T>
    WireValue(Ptr<T> message) : WireValue(Ptr<FObject>(std::move(message))) {}
    WireValue(Bytes bytes);
    WireValue(WireCollection collection);
    template <class T>
    WireValue(const std::optional<T>& optional) : WireValue(optional ? WireValue(*optional) : WireValue()) {}
    template <class T>
    WireValue(const std::vector<T>& list) : WireValue(Collect(ClassId::List, list)) {}
    template <class T>
    WireValue(const OrderedSet<T>& set) : WireValue(Collect(ClassId::Set, set)) {}
    template <class K, class V>
    WireValue(const OrderedMap<K, V>& map) : WireValue(Collect(ClassId::Map, map)) {}
    template <class K, class V>
    WireValue(const SortedMap<K, V>& map) : WireValue(Collect(ClassId::SortedMap, map)) {}

    ClassId GetClassId() const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(_content); }
    const Variant& Content() const { return _content; }

    /// The value as exactly a T, or a `WireError`. Null gives an absent `Ptr` or `optional`, and fails otherwise.
    template <class T>
    T As() const;

    /// The message if this is a T, else absent.
    template <class T>
    Ptr<T> AsMessageOrNull() const {
        const auto* message = std::get_if<Ptr<FObject>>(&_content);
        return message ? message->template As<T>() : nullptr;
    }

    /// The elements of a collection of that class, or a `WireError`.
    const std::vector<WireValue>& Items(ClassId collection) const;

    /// Collections and arrays equal only themselves.
    bool Equals(const WireValue& other) const;
    std::size_t GetHashCode() const;

    /// Null is the empty text, a member its name, a bool "True" or "False". A collection gives only its class's name.
    std::string ToString() const;

private:
    template <class Collection>
    static WireValue Collect(ClassId id, const Collection& collection);

    Variant _content;
};

/// A list, set, map or array whose elements are known only at run time.
struct WireCollection {
    ClassId id = ClassId::List;
    std::vector<WireValue> items; ///< keys and values alternate in a map
    ClassId elementClass = ClassId::Any;

    bool IsMap() const { return id == ClassId::Map || id == ClassId::SortedMap; }
};

struct NamedValue {
    std::string_view name;
    WireValue value;
};

template <class Collection>
WireValue WireValue::Collect(ClassId id, const Collection& collection) {
    WireCollection collected{id};
    for (const typename Collection::value_type& element : collection) {
        if constexpr (isA<typename Collection::value_type, std::pair>) {
            collected.items.emplace_back(element.first);
            collected.items.emplace_back(element.second);
        } else {
            collected.items.emplace_back(element);
        }
    }
    return collected;
}

template <class T>
T WireValue::As() const {
    if constexpr (std::same_as<T, WireValue>) {
        return *this;
    } else if constexpr (isA<T, std::optional>) {
        return IsNull() ? T() : T(As<typename T::value_type>());
    } else if constexpr (isA<T, Ptr>) {
        T message = AsMessageOrNull<typename T::Element>();
        if (!message && !IsNull()) ThrowInvalidCast(GetClassId(), T::Element::classId);
        return message;
    } else if constexpr (std::same_as<T, Bytes>) {
        const auto* bytes = std::get_if<Ptr<Bytes>>(&_content);
        if (!bytes) ThrowInvalidCast(GetClassId(), ClassId::PrimitiveArray);
        return **bytes;
    } else if constexpr (isA<T, std::vector>) {
        T list;
        for (const WireValue& item : Items(ClassId::List))
            list.push_back(item.As<typename T::value_type>());
        return list;
    } else if constexpr (isA<T, OrderedSet>) {
        T set;
        for (const WireValue& item : Items(ClassId::Set))
            set.insert(item.As<typename T::value_type>());
        return set;
    } else {
        if (GetClassId() != ClassIdOf<T>()) ThrowInvalidCast(GetClassId(), ClassIdOf<T>());
        if constexpr (WireEnum<T>) {
            return T(std::get<EnumMember>(_content).ordinal);
        } else {
            return std::get<T>(_content);
        }
    }
}

} // namespace KorvelithGo
