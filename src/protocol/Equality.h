// Equality and hashes by value, for everything that a message can hold.
#pragma once

#include "protocol/Ptr.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <unordered_map>

namespace KorvelithGo {

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isA<Template<Arguments...>, Template> = true;

/// Two absent values are the same, and so are two NaNs. A message with no equality of its own equals only itself.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (isA<T, Ptr> || isA<T, std::optional>) {
        return a && b ? SameValue(*a, *b) : !a && !b;
    } else if constexpr (isA<T, std::pair>) {
        return SameValue(a.first, b.first) && SameValue(a.second, b.second);
    } else if constexpr (requires { a.Equals(b); }) {
        return a.Equals(b);
    } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
        return std::ranges::equal(a, b, SameValue<std::ranges::range_value_t<T>>);
    } else {
        return a == b;
    }
}

/// Equal for values that are the same, whatever the order of a collection. It means nothing outside the process.
template <class T>
std::size_t HashOf(const T& value) {
    if constexpr (std::floating_point<T>) {
        return std::isnan(value) ? 1 : std::hash<T>()(value);
    } else if constexpr (isA<T, Ptr> || isA<T, std::optional>) {
        return value ? HashOf(*value) : 0;
    } else if constexpr (isA<T, std::pair>) {
        return (HashOf(value.first) * 397) ^ HashOf(value.second);
    } else if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
        std::size_t sum = 0;
        for (const auto& element : value)
            sum += HashOf(element);
        return sum;
    } else {
        return std::hash<T>()(value);
    }
}

template <class... Parts>
std::size_t HashOfAll(const Parts&... parts) {
    std::size_t hash = 0;
    ((hash = (hash * 397) ^ HashOf(parts)), ...);
    return hash;
}

/// Whether two collections hold the same elements equally often.
template <class Collection>
bool SameInAnyOrder(const Collection& a, const Collection& b) {
    if constexpr (isA<Collection, std::optional>) {
        return a && b ? SameInAnyOrder(*a, *b) : !a && !b;
    } else {
        if (a.size() != b.size()) return false;
        std::unordered_multimap<std::size_t, const std::ranges::range_value_t<Collection>*> unmatched;
        for (const auto& element : a)
            unmatched.emplace(HashOf(element), &element);
        for (const auto& element : b) {
            auto [match, end] = unmatched.equal_range(HashOf(element));
            while (match != end && !SameValue(*match->second, element))
                ++match;
            if (match == end) return false;
            unmatched.erase(match);
        }
        return true;
    }
}

} // namespace KorvelithGo
