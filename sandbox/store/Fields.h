// Turns plain structs into trees of values and back, for the stored state and for the data files.
//
//     struct Egg {
//         ItemType type;
//         float walked = 0;
//         void Fields(auto&& field) {
//             field("type", type);
//             field("walked", walked);
//         }
//     };
//
// A field is a number, bool, string or enumeration; another such struct; a message; or an optional, vector, set or map
// of these.
#pragma once

#include "protocol/WireValue.h"
#include "sandbox/Prelude.h"

#include <stdexcept>

namespace sandbox {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// With `Loose`, a missing member keeps its default and an unknown one is passed over. With `Exact`, each is an error,
/// except that an optional or a message may be missing, and any field of a struct that declares `sparse`.
enum class Match { Loose, Exact };

namespace detail {

template <class T>
concept HasFields = requires(T value) { value.Fields([](std::string_view, auto&) {}); };
template <class T>
concept MapLike = requires { typename T::mapped_type; };

/// Each takes a number of any width, or its text, which is how a key of a JSON object has it.
int64_t WholeOf(const WireValue& tree);
double NumberOf(const WireValue& tree);
int OrdinalOf(const WireValue& tree, ClassId enumeration);

/// Hands out the members of a map by name, and knows which nobody asked for.
class Members {
public:
    explicit Members(const WireValue& map);
    const WireValue* Take(std::string_view name);
    void RequireAllTaken() const;

private:
    std::vector<std::pair<std::string_view, const WireValue*>> _left;
};

} // namespace detail

template <class T>
WireValue ToTree(T& value) {
    using Plain = std::remove_const_t<T>;
    if constexpr (detail::HasFields<Plain>) {
        WireCollection members{ClassId::Map};
        // Fields is not const, since it serves reading too.
        const_cast<Plain&>(value).Fields([&](std::string_view name, const auto& field) {
            members.items.emplace_back(std::string(name));
            members.items.push_back(ToTree(field));
        });
        return members;
    } else if constexpr (isA<Plain, std::optional>) {
        return value ? ToTree(*value) : WireValue();
    } else if constexpr (detail::MapLike<Plain>) {
        WireCollection entries{ClassId::Map};
        for (const auto& [key, mapped] : value)
            entries.items.insert(entries.items.end(), {ToTree(key), ToTree(mapped)});
        return entries;
    } else if constexpr (std::ranges::range<Plain> && !std::same_as<Plain, std::string>) {
        WireCollection elements{ClassId::List};
        for (const auto& element : value)
            elements.items.push_back(ToTree(element));
        return elements;
    } else if constexpr (std::same_as<Plain, uint8_t> || (std::is_enum_v<Plain> && !WireEnum<Plain>)) {
        return int(value);
    } else {
        return value;
    }
}

template <class T>
void FromTree(const WireValue& tree, T& value, Match match);

template <class T>
T FromTree(const WireValue& tree, Match match) {
    T value{};
    FromTree(tree, value, match);
    return value;
}

template <class T, class Field>
constexpr bool mayBeMissing = isA<Field, std::optional> || isA<Field, Ptr> || requires { T::sparse; };

template <detail::HasFields T>
void ReadFields(const WireValue& tree, T& value, Match match) {
    detail::Members members(tree);
    value.Fields([&]<class Field>(std::string_view name, Field& field) {
        try {
            if (const WireValue* member = members.Take(name))
                FromTree(*member, field, match);
            else if (match == Match::Exact && !mayBeMissing<T, Field>)
                throw DataError("it is missing");
        } catch (const std::runtime_error& error) {
            throw DataError(std::string(name) + ": " + error.what());
        }
    });
    if (match == Match::Exact) members.RequireAllTaken();
}

template <class Message>
void ReadMessage(const WireValue& tree, Ptr<Message>& message, Match match) {
    if constexpr (!std::is_abstract_v<Message> && std::default_initializable<Message>) {
        if (tree.GetClassId() == ClassId::Map) return ReadFields(tree, *(message = New<Message>()), match);
    }
    message = tree.As<Ptr<Message>>();
}

template <class T>
void FromTree(const WireValue& tree, T& value, Match match) {
    if constexpr (detail::HasFields<T>) {
        ReadFields(tree, value, match);
    } else if constexpr (isA<T, Ptr>) {
        ReadMessage(tree, value, match);
    } else if constexpr (isA<T, std::optional>) {
        value = tree.IsNull() ? T() : T(FromTree<typename T::value_type>(tree, match));
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, WireValue>) {
        value = tree.As<T>();
    } else if constexpr (WireEnum<T>) {
        value = T(detail::OrdinalOf(tree, EnumTraits<T>::classId));
    } else if constexpr (std::floating_point<T>) {
        value = T(detail::NumberOf(tree));
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        value = T(detail::WholeOf(tree));
    } else if constexpr (detail::MapLike<T>) {
        const std::vector<WireValue>& items = tree.Items(ClassId::Map);
        value.clear();
        for (size_t i = 0; i + 1 < items.size(); i += 2)
            FromTree(items[i + 1], value[FromTree<typename T::key_type>(items[i], match)], match);
    } else {
        value.clear();
        for (const WireValue& item : tree.Items(ClassId::List)) {
            if constexpr (isA<T, std::vector>)
                value.push_back(FromTree<typename T::value_type>(item, match));
            else
                value.insert(FromTree<typename T::value_type>(item, match));
        }
    }
}

} // namespace sandbox
