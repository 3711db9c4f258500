/*
 * Turns numbers into short display texts, each function on its own and without shared state.
 */
#include "util/Utils.h"

#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "util/NumericEx.h"

#include <stdexcept>

namespace KorvelithGo::Utils {

std::string FormatHPValue(float value, float total) {
    const bool zero = NumericEx::Equal(value, 0.0f);
    // Of a total of 50, 12.2 shows as 13 and 0.3 as 1.
    if (total >= 10) return engine::ToText(zero ? 0 : std::max(engine::CeilToInt(value), 1));
    return engine::ToText(!zero && value < 0.1 ? 0.1f : value, "F1");
}

int roundPercent(float value) {
    return engine::RoundToInt(value * 100.0f);
}

std::string FormatMetersToKm(float meters) {
    return engine::ToText(std::floor(meters / 10) / 100);
}

std::string ToRoman(int number) {
    // In falling order, with the subtractive pairs among the plain letters, so that taking the
    // largest that still fits is enough: 1994 goes M, CM, XC, IV.
    static constexpr std::pair<int, std::string_view> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    std::string text;
    for (const auto& [worth, letters] : numerals)
        for (; number >= worth; number -= worth)
            text += letters;
    return text;
}

} // namespace KorvelithGo::Utils
