/*
 * Turns scores, counts, row positions and month numbers into display text, scroll positions and
 * text keys, by pure functions that share no state.
 */
#include "game/ratings/RatingRules.h"

#include <cmath>
#include <fmt/format.h>

namespace KorvelithGo::RatingRules {

ScoreParts SplitScore(float score) {
    if (!std::isfinite(score)) return {"0,", "0"};
    // Truncated toward zero, as the table's own rule; the digit is that of the magnitude.
    const float magnitude = std::fabs(score);
    // The float is widened before it is multiplied by 10, so float rounding cannot lift the digit.
    // For 12.34 the whole part is 12, and trunc(123.4) modulo 10 gives 3.
    const double whole = std::trunc(double(magnitude));
    const int digit = int(std::fmod(std::trunc(double(magnitude) * 10), 10.0));
    // A score such as -0.04 shows nothing but zeros, so it loses its sign and reads "0," and "0".
    const bool negative = score < 0 && (whole > 0 || digit > 0);
    return {fmt::format("{}{:.0f},", negative ? "-" : "", whole), fmt::format("{}", digit)};
}

std::string ShortNumber(int number) {
    if (number < 1000) return fmt::format("{}", number);
    const int unit = number < 1000000 ? 1000 : 1000000;
    const int quotient = number / unit;
    // For 1050 the remainder 50 gives 50 * 10 / 1000 = 0, and a zero digit is not written.
    const int digit = number % unit * 10 / unit;
    std::string text = fmt::format("{}", quotient);
    if (quotient <= 9 && digit > 0) text += fmt::format(".{}", digit);
    return text + (unit == 1000 ? "K" : "M");
}

int OwnRowIndex(const std::vector<std::string>& nicknames, const std::string& myNickname) {
    int own = 0;
    for (size_t index = 0; index < nicknames.size(); ++index)
        if (nicknames[index] == myNickname) own = int(index);
    return own;
}

float OwnRowScroll(int ownIndex, int rows) {
    // Index 3 of 12 rows gives 0.75. An empty table gives the top and avoids the division by zero.
    return rows > 0 ? 1 - float(ownIndex) / float(rows) : 1;
}

std::string MonthKey(int month) {
    // In C++ -1 % 12 is -1, so 12 is added before the second modulo: -1 becomes 11 and gives
    // key.month.12.
    const int index = (month % 12 + 12) % 12;
    return fmt::format("key.month.{}", index + 1);
}

} // namespace KorvelithGo::RatingRules
