// The display forms of numbers that several screens share.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace KorvelithGo::Utils {

/// Whole numbers rounded up from a total of 10 on, one decimal below it. What is not zero never shows as zero.
std::string FormatHPValue(float value, float total);
inline std::string FormatHPValue(float value) {
    return FormatHPValue(value, value);
}

/// A fraction as whole per cent; halves go to the even neighbour.
int roundPercent(float value);
/// Cut down to whole tens of metres: 1234 gives "1.23".
std::string FormatMetersToKm(float meters);
/// Empty for zero. Throws below that, and from 4000 on.
std::string ToRoman(int number);

/// Whether the two hold the same elements, each as often, in any order. Null stands for an absent list, which equals
/// only another absent one.
template <class List, class Hash = std::hash<typename List::value_type>>
bool EnumerableEquals(const List* list1, const List* list2, Hash hash = {}) {
    if (!list1 || !list2) return !list1 && !list2;
    std::unordered_map<typename List::value_type, int, Hash> counts(0, hash);
    for (const auto& element : *list1)
        ++counts[element];
    for (const auto& element : *list2) {
        const auto found = counts.find(element);
        if (found == counts.end()) return false;
        --found->second;
    }
    return std::ranges::all_of(counts, [](const auto& entry) { return entry.second == 0; });
}

/// `hashCode` times 397 plus each element's code in turn, wrapping; unlike the equality above it follows the order.
template <class List, class Hash = std::hash<typename List::value_type>>
int32_t EnumerableHashCode(const List* enumerable, int32_t hashCode, Hash hash = {}) {
    if (!enumerable) return hashCode;
    uint32_t code = uint32_t(hashCode);
    for (const auto& element : *enumerable)
        code = code * 397 + uint32_t(hash(element));
    return int32_t(code);
}

template <class Map>
std::string DictionaryToLogString(const Map& dic) {
    std::string text;
    for (const auto& [key, value] : dic)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ", ", key, value);
    return text;
}

template <class Map>
std::string DictionaryToLogString(const std::optional<Map>& dic) {
    return dic ? DictionaryToLogString(*dic) : "null";
}

} // namespace KorvelithGo::Utils
