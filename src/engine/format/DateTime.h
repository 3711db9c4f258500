// A date and a time of day as a calendar and a clock show them, with no time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    struct Fields {
        int year = 1970, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0;
    };

    DateTime() = default;
    /// Since 1970-01-01 00:00, and held within the years 1 to 9999.
    static DateTime FromMilliseconds(int64_t milliseconds);
    static DateTime From(const Fields& fields);
    static DateTime UtcNow();
    static DateTime LocalNow();

    int64_t Milliseconds() const { return _milliseconds; }
    Fields Split() const;
    /// The same date at another time of day.
    DateTime At(int hour, int minute) const;

    /// Knows yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff and tt; all else stands for itself.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    /// As they are written in a locale such as "de_DE"; nothing for one that is not known.
    std::optional<std::string> ToShortDate(const std::string& locale) const;
    std::optional<std::string> ToShortTime(const std::string& locale) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _milliseconds = 0;
};

} // namespace engine
