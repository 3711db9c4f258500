// The display forms of numbers that several screens share.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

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
