/*
 * Cuts a duration into days, hours, minutes and seconds, and picks the text whose units fit its
 * size and the precision.
 */
#include "state/TimeSpanEx.h"

#include "state/LocalizationManager.h"

namespace KorvelithGo::TimeSpanEx {

using Dhms::s, Dhms::m, Dhms::h, Dhms::d;

std::string formatTimer(float timeMsPrecise, float precision) {
    // The extra millisecond makes up for a value just short of a step: 59999 at a precision of one
    // second becomes 60000, which reads as 1 minute, not 59 seconds.
    const double steps = std::floor((timeMsPrecise + 1) / precision);
    // A time already past shows as zero.
    const int64_t t = std::max<int64_t>(TruncateToInt<int64_t>(precision * steps), 0);
    const int64_t days = t / d, hours = t % d / h, minutes = t % h / m, seconds = t % m / s;

    // The order matters: each test relies on the earlier ones having taken the shorter durations.
    // A smaller unit that is zero is left out, so two hours exactly give only hours, and three
    // days exactly only days.
    if (t < m && precision < m) return Localized("key.timer.format.S", seconds);
    if (t < h && seconds == 0 && precision < h) return Localized("key.timer.format.M", minutes);
    if (t < h && precision < m) return Localized("key.timer.format.M_S", minutes, seconds);
    if (t < d && minutes == 0 && precision < d) return Localized("key.timer.format.H", hours);
    if (t < d && precision < d) return Localized("key.timer.format.H_M", hours, minutes);
    if (hours == 0) return Localized("key.timer.format.D", days);
    return Localized("key.timer.format.D_H", days, hours);
}

std::string ToStandardString(float seconds) {
    // Rounds to the millisecond before cutting to seconds, so 1.9996 gives 00:00:02.
    const int64_t t = TruncateToInt<int64_t>(std::round(double(seconds) * s));
    return Format("{0:D2}:{1:D2}:{2:D2}", t / h, t % h / m, t % m / s);
}

} // namespace KorvelithGo::TimeSpanEx
