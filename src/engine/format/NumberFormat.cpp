#include "engine/format/NumberFormat.h"

#include "engine/format/Format.h"
#include "engine/format/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// How the digits of a number are laid out.
struct Layout {
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix, suffix;
};

/// A letter and a count of up to two digits, such as "F1".
struct Code {
    char letter;
    std::optional<int> count;
};

/// A number's shortest decimal digits. Rounding these, not the binary value, makes 0.15f the half that it looks like.
class Digits {
public:
    template <class Number>
    explicit Digits(Number value) {
        std::array<char, 400> buffer{}; // the longest double, written out
        char* const first = buffer.data();
        if constexpr (std::integral<Number>)
            _digits.assign(first, std::to_chars(first, first + buffer.size(), value).ptr);
        else
            _digits.assign(first, std::to_chars(first, first + buffer.size(), value, std::chars_format::fixed).ptr);
        _negative = std::erase(_digits, '-') > 0;
        _point = std::min(_digits.find('.'), _digits.size());
        std::erase(_digits, '.');
    }

    int Decimals() const { return int(_digits.size() - _point); }

    std::string Write(const Layout& layout) && {
        if (layout.percent) _point += 2;
        Round(size_t(layout.mostDecimals));
        std::string whole = _digits.substr(0, _point), fraction = _digits.substr(_point);
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
        const bool signShown = _negative && !(whole.empty() && fraction.empty());

        whole = fmt::format("{:0>{}}", whole, layout.leastDigits);
        fraction = fmt::format("{:0<{}}", fraction, layout.leastDecimals);
        if (layout.grouped)
            for (int position = int(whole.size()) - 3; position > 0; position -= 3)
                whole.insert(size_t(position), ",");
        return fmt::format("{}{}{}{}{}{}", signShown ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                           fraction, layout.suffix);
    }

private:
    void Round(size_t decimals) {
        const size_t kept = _point + decimals;
        const bool up = kept < _digits.size() && _digits[kept] >= '5';
        _digits.resize(kept, '0');
        if (!up) return;
        for (char& digit : _digits | std::views::reverse) {
            if (digit++ != '9') return;
            digit = '0';
        }
        _digits.insert(0, "1");
        ++_point;
    }

    std::string _digits;
    size_t _point = 0;
    bool _negative = false;
};

std::optional<Code> ParseCode(std::string_view format) {
    if (format.empty() || format.size() > 3 || !std::isalpha(uint8_t(format.front()))) return std::nullopt;
    if (format.find_first_not_of("0123456789", 1) != format.npos) return std::nullopt;
    return Code{char(std::toupper(uint8_t(format.front()))), strings::ParseInt(format.substr(1))};
}

Layout LayoutOf(Code code, bool whole) {
    const int decimals = code.count.value_or(2);
    if (code.letter == 'D' && whole) return {.leastDigits = std::max(code.count.value_or(1), 1)};
    if (code.letter == 'F') return {1, decimals, decimals};
    if (code.letter == 'N') return {1, decimals, decimals, true};
    if (code.letter == 'P') return {1, decimals, decimals, true, true, "", "%"};
    throw FormatError(fmt::format("the format {} does not suit this number", code.letter));
}

/// "0" is a digit that is always shown, "#" one that is shown when it counts.
Layout LayoutOf(std::string_view picture) {
    const size_t first = std::min(picture.find_first_of("#0."), picture.size());
    const size_t end = std::min(picture.find_first_not_of("#0.,", first), picture.size());
    const std::string_view number = picture.substr(first, end - first);
    if (number.find_first_of("#0") == number.npos) throw FormatError("a number's format has no digit");

    const size_t point = std::min(number.find('.'), number.size());
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = number.substr(std::min(point + 1, number.size()));
    return {.leastDigits = int(std::ranges::count(whole, '0')),
            .leastDecimals = int(fraction.rfind('0') + 1),
            .mostDecimals = int(fraction.size()),
            .grouped = whole.find(',') != whole.npos,
            .percent = picture.find('%') != picture.npos,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

template <class Number>
std::string Write(Number value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Digits digits(value);
    const std::optional<Code> code = ParseCode(format);
    const Layout layout = format.empty() ? Layout{.mostDecimals = digits.Decimals()}
                          : code         ? LayoutOf(*code, std::integral<Number>)
                                         : LayoutOf(format);
    return std::move(digits).Write(layout);
}

} // namespace

std::string FormatNumber(int64_t value, std::string_view format) {
    const std::optional<Code> code = ParseCode(format);
    if (!code || code->letter != 'X') return Write(value, format);
    const std::string hex = fmt::format("{:0{}x}", uint64_t(value), code->count.value_or(1));
    return format.front() == 'X' ? strings::ToUpper(hex) : hex;
}

std::string FormatNumber(float value, std::string_view format) {
    return Write(value, format);
}

std::string FormatNumber(double value, std::string_view format) {
    return Write(value, format);
}

} // namespace engine
