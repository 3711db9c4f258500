#include "engine/format/DateTime.h"

#include "engine/core/Clock.h"
#include "engine/format/Strings.h"

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t earliest = -62'135'596'800'000; // 0001-01-01
constexpr int64_t latest = 253'402'300'799'999;   // 9999-12-31

std::optional<std::string> InLocale(DateTime time, const std::string& name, const char* skeleton) {
    const icu::Locale locale(name.c_str());
    if (*locale.getISO3Language() == '\0') return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(skeleton, locale, status));
    if (U_FAILURE(status)) return std::nullopt;

    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    std::string utf8;
    format->format(double(time.Milliseconds()), text).toUTF8String(utf8);
    return strings::Replace(utf8, "\u202F", " "); // few fonts have the narrow space that comes before AM and PM
}

} // namespace

DateTime DateTime::FromMilliseconds(int64_t milliseconds) {
    DateTime time;
    time._milliseconds = std::clamp(milliseconds, earliest, latest);
    return time;
}

DateTime DateTime::From(const Fields& fields) {
    const chrono::sys_days date = chrono::year(fields.year) / fields.month / fields.day;
    const chrono::milliseconds sinceEpoch = date.time_since_epoch() + chrono::hours(fields.hour) +
                                            chrono::minutes(fields.minute) + chrono::seconds(fields.second);
    return FromMilliseconds(sinceEpoch.count());
}

DateTime DateTime::UtcNow() {
    return FromMilliseconds(Clock::Current().UtcMilliseconds());
}

DateTime DateTime::LocalNow() {
    const Clock& clock = Clock::Current();
    return FromMilliseconds(clock.UtcMilliseconds() + int64_t(clock.UtcOffsetSeconds()) * 1000);
}

DateTime::Fields DateTime::Split() const {
    const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(_milliseconds)};
    const chrono::sys_days midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(instant - midnight);
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

DateTime DateTime::At(int hour, int minute) const {
    const Fields date = Split();
    return From({date.year, date.month, date.day, hour, minute});
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Fields fields = Split();
    std::string text;
    while (!pattern.empty()) {
        const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const auto number = [&](int64_t value) { text += fmt::format("{:0{}}", value, run); };
        switch (pattern.front()) {
        case 'y': number(run <= 2 ? fields.year % 100 : fields.year); break;
        case 'M': number(fields.month); break;
        case 'd': number(fields.day); break;
        case 'H': number(fields.hour); break;
        case 'h': number((fields.hour + 11) % 12 + 1); break;
        case 'm': number(fields.minute); break;
        case 's': number(fields.second); break;
        case 'f': text += fmt::format("{:03}", (_milliseconds - earliest) % 1000).substr(0, run); break;
        case 't': text += fields.hour < 12 ? "AM" : "PM"; break;
        default: text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

std::optional<std::string> DateTime::ToShortDate(const std::string& locale) const {
    return InLocale(*this, locale, "yMd");
}

std::optional<std::string> DateTime::ToShortTime(const std::string& locale) const {
    return InLocale(*this, locale, "jm");
}

} // namespace engine
