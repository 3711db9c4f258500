// Fills the placeholders of a text that may come from outside: Format("{0} of {1:F1} km", 3, 4.25f).
//
// After the colon a number takes D (digits), F (decimals), N (decimals, grouped), P (per cent) or X (hexadecimal), each
// with a count, or a picture such as "0.#" and "###.000"; a date takes a pattern of DateTime::ToString. Halves round
// away from zero. Numbers are written with "." and "," in every language.
#pragma once

#include "engine/format/DateTime.h"

#include <fmt/format.h>

#include <concepts>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <variant>

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to be put into a text. An absent one gives the empty text.
class FormatArg {
public:
    FormatArg() = default;
    template <std::same_as<bool> Bool>
    FormatArg(Bool value) : _value(value ? "True" : "False") {}
    template <std::integral Int>
        requires(!std::same_as<Int, bool>)
    FormatArg(Int value) : _value(int64_t(value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(text) {}
    FormatArg(DateTime time) : _value(time) {}
    /// By the name that its fmt::formatter gives it.
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArg(Enum member) : _value(fmt::format("{}", member)) {}
    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    /// Without a format, a float gives the shortest text that reads back as the same float. Throws FormatError.
    std::string ToText(std::string_view format = {}) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime> _value;
};

/// "{{" and "}}" give a brace, and "{0,5}" pads to a width. Throws FormatError for a stray brace, an index beyond the
/// arguments, or a format that does not suit its value.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

/// ToText(1.25f, "0.#") is "1.3".
inline std::string ToText(const FormatArg& value, std::string_view format = {}) {
    return value.ToText(format);
}

} // namespace engine
