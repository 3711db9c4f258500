#include "util/SunTimes.h"

#include "engine/math/Math.h"
#include "util/Dhms.h"
#include "util/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KorvelithGo::SunTimes {
namespace {

using std::sin, std::cos;

constexpr double turn = 2 * std::numbers::pi;
constexpr double radiansPerDegree = turn / 360;
constexpr double siderealAnglePerHour = 15 * radiansPerDegree * 1.0027379;
/// The sine of 0.833 degrees: refraction and the sun's radius show it while its centre is that far below the horizon.
constexpr double horizonDip = 0.014538080502496963;

struct SkyPosition {
    double rightAscension, declination;
};

double Fraction(double value) {
    return value - std::floor(value);
}

/// The start of the date, in days since noon of 2000-01-01.
double DayNumber(engine::DateTime date) {
    constexpr double epochToJ2000 = 10957.5;
    return double(date.At(0, 0).Milliseconds()) / Dhms::d - epochToJ2000;
}

/// Some places keep the clock of Greenwich's other side, and some that of the date line's.
bool FitsLongitude(double offsetHours, double lon) {
    constexpr double widestGapHours = 4;
    return offsetHours * lon >= 0 || std::abs(std::remainder(offsetHours - lon / 15, 24)) <= widestGapHours;
}

double LocalSiderealTime(double lon, double day, double zoneDays) {
    const double seconds = 24110.5 + 8640184.813 * day / 36525 + 86636.6 * zoneDays + 86400 * lon / 360;
    return Fraction(seconds / 86400) * turn;
}

SkyPosition SunAt(double day, double centuries) {
    const double l = turn * Fraction(0.779072 + 0.00273790931 * day); // mean longitude
    const double g = turn * Fraction(0.993126 + 0.0027377785 * day);  // mean anomaly
    const double v = 0.39785 * sin(l) - 0.01 * sin(l - g) + 0.00333 * sin(l + g) - 0.00021 * centuries * sin(l);
    const double u = 1 - 0.03349 * cos(g) - 0.00014 * cos(2 * l) + 0.00008 * cos(l);
    const double w = -0.0001 - 0.04129 * sin(2 * l) + 0.03211 * sin(g) + 0.00104 * sin(2 * l - g) -
                     0.00035 * sin(2 * l + g) - 0.00008 * centuries * sin(g);
    return {l + std::asin(w / std::sqrt(u - v * v)), std::asin(v / std::sqrt(u))};
}

/// The sun's course over one local day.
class Course {
public:
    Course(double lat, double lon, double day, double zoneDays)
        : _latitude(lat * radiansPerDegree), _siderealTime(LocalSiderealTime(lon, day, zoneDays)) {
        const double centuries = day / 36525 + 1; // since 1900
        _start = SunAt(day + zoneDays, centuries);
        _end = SunAt(day + zoneDays + 1, centuries);
        if (_end.rightAscension < _start.rightAscension) _end.rightAscension += turn;
    }

    /// Positive while the sun is up.
    double Altitude(double hour) const {
        const double declination = std::lerp(_start.declination, _end.declination, hour / 24);
        const double rightAscension = std::lerp(_start.rightAscension, _end.rightAscension, hour / 24);
        const double hourAngle = _siderealTime - rightAscension + hour * siderealAnglePerHour;
        return sin(_latitude) * sin(declination) + cos(_latitude) * cos(declination) * cos(hourAngle) + horizonDip;
    }

private:
    double _latitude, _siderealTime;
    SkyPosition _start{}, _end{};
};

/// Where from 0 to 1 the parabola through values at 0, 1/2 and 1 is zero, given that the outer two differ in sign.
/// Nothing when rounding has lifted it clear of zero.
std::optional<double> Crossing(double f0, double f1, double f2) {
    const double a = 2 * f0 - 4 * f1 + 2 * f2, b = -3 * f0 + 4 * f1 - f2;
    if (a == 0) return -f0 / b; // a straight line, and b is f2 - f0, which is not zero
    const double discriminant = b * b - 4 * a * f0;
    if (discriminant < 0) return std::nullopt;
    const double first = (-b + std::sqrt(discriminant)) / (2 * a);
    return first >= 0 && first <= 1 ? first : (-b - std::sqrt(discriminant)) / (2 * a);
}

engine::DateTime ToNearestMinute(engine::DateTime date, double hours) {
    const int minutes = std::clamp(engine::FloorToInt(hours * 60 + 0.5), 0, 24 * 60 - 1);
    return date.At(minutes / 60, minutes % 60);
}

} // namespace

std::optional<Day> CalculateSunRiseSetTimes(double lat, double lon, engine::DateTime date, int utcOffsetSeconds) {
    const double offsetHours = std::nearbyint(utcOffsetSeconds / 3600.0);
    if (!FitsLongitude(offsetHours, lon)) {
        Log::w("WARNING: time zone and longitude are incompatible!");
        return std::nullopt;
    }

    const Course course(lat, lon, DayNumber(date), -offsetHours / 24);
    Day day;
    for (int hour = 0; hour < 24; ++hour) {
        const double before = course.Altitude(hour), after = course.Altitude(hour + 1);
        if (before * after >= 0) continue;
        if (const std::optional<double> within = Crossing(before, course.Altitude(hour + 0.5), after))
            (after > 0 ? day.riseTime : day.setTime) = ToNearestMinute(date, hour + *within);
    }
    return day;
}

} // namespace KorvelithGo::SunTimes
