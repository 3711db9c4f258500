#include "engine/format/Format.h"

#include "engine/format/NumberFormat.h"
#include "engine/format/Strings.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr int widestPadding = 1000;

/// Cuts `text` at the first `separator`, and gives what followed it.
std::optional<std::string_view> CutOff(std::string_view& text, char separator) {
    const size_t position = text.find(separator);
    if (position == text.npos) return std::nullopt;
    return std::exchange(text, text.substr(0, position)).substr(position + 1);
}

std::string Padded(std::string text, std::string_view widthText) {
    const std::optional<int> width = strings::ParseInt(widthText);
    if (!width || *width < -widestPadding || *width > widestPadding) throw FormatError("a placeholder has a bad width");
    const std::string blanks(size_t(std::max(std::abs(*width) - strings::Length(text), 0)), ' ');
    return *width < 0 ? text + blanks : blanks + text;
}

/// `placeholder` is "index,width:format" without its braces.
std::string Filled(std::string_view placeholder, std::span<const FormatArg> args) {
    const std::optional<std::string_view> format = CutOff(placeholder, ':');
    const std::optional<std::string_view> width = CutOff(placeholder, ',');
    const std::optional<int> index = strings::ParseInt(placeholder);
    if (!index || *index < 0 || size_t(*index) >= args.size())
        throw FormatError(fmt::format("there is no argument \"{}\"", placeholder));
    const std::string text = args[size_t(*index)].ToText(format.value_or(""));
    return width ? Padded(text, *width) : text;
}

} // namespace

std::string FormatArg::ToText(std::string_view format) const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&_value)) return FormatNumber(*whole, format);
    if (const auto* single = std::get_if<float>(&_value)) return FormatNumber(*single, format);
    if (const auto* number = std::get_if<double>(&_value)) return FormatNumber(*number, format);
    const auto& time = std::get<DateTime>(_value);
    return format.empty() ? time.ToString() : time.ToString(format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t brace = 0; (brace = pattern.find_first_of("{}")) != pattern.npos;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const size_t end = pattern.find_first_of("{}", 1);
        if (pattern.front() == '}' || end == pattern.npos || pattern[end] == '{')
            throw FormatError("a brace has no partner");
        text += Filled(pattern.substr(1, end - 1), args);
        pattern.remove_prefix(end + 1);
    }
    return text += pattern;
}

} // namespace engine
