/*
 * Keeps one set of clocks for the whole process and answers from them: an offset to the server's
 * clock, the start of the player's active period and the moment focus was last lost. Each report
 * of server time replaces the offset, while focus events move or keep the start of the period. All
 * moments come from one reading of real time in seconds, so they compare directly.
 */
#include "util/TimeHelper.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "phone/Device.h"

namespace KorvelithGo {
namespace {

constexpr std::string_view datePattern = "dd-MM-yyyy";
constexpr std::string_view timePattern = "hh:mm tt";

/// The server's time when the real-time clock read zero. Unsigned, so that a wild report wraps instead of overflowing.
uint64_t appStartServerTime = 0;
float userActiveTimeFrom = 0;
float lastLostFocusTime = 0;
float allowedInBackground = engine::infinity;
bool inBackground = false;
std::string culture;

float Now() {
    return float(engine::Time::Real());
}

uint64_t MillisecondsSinceStart() {
    return engine::TruncateToInt<uint64_t>(Now() * 1000.0f);
}

bool WasLongBackground() {
    return Now() - lastLostFocusTime > allowedInBackground;
}

std::string Culture() {
    return culture.empty() ? phone::Get<phone::Device>().Facts().locale : culture;
}

} // namespace

int64_t TimeHelper::CurrentServerTime() {
    return int64_t(appStartServerTime + MillisecondsSinceStart());
}

void TimeHelper::OnServerTimeUpdated(int64_t serverTime) {
    // With 4000 ms run, a report of 1000000 stores 996000; at 6500 ms the estimate is then
    // 1002500.
    appStartServerTime = uint64_t(serverTime) - MillisecondsSinceStart();
}

void TimeHelper::SetCulture(std::string locale) {
    culture = std::move(locale);
}

std::string TimeHelper::ToDateString(engine::DateTime value) {
    return value.ToShortDate(Culture()).value_or(value.ToString(datePattern));
}

std::string TimeHelper::ToTimeString(engine::DateTime value) {
    return value.ToShortTime(Culture()).value_or(value.ToString(timePattern));
}

std::string TimeHelper::ToDateTimeString(engine::DateTime value) {
    return ToDateString(value) + ' ' + ToTimeString(value);
}

void TimeHelper::OnAuth() {
    userActiveTimeFrom = Now();
}

void TimeHelper::OnLostFocus() {
    inBackground = true;
    lastLostFocusTime = Now();
}

void TimeHelper::OnGainFocus() {
    // With 30 seconds allowed and focus lost at 100, a return at 120 keeps the period and one at
    // 140 starts it anew.
    if (WasLongBackground()) userActiveTimeFrom = Now();
    inBackground = false;
}

float TimeHelper::GetUserActiveTimeDuration() {
    // A short absence still counts as active time.
    return inBackground && WasLongBackground() ? 0 : std::max(Now() - userActiveTimeFrom, 0.0f);
}

void TimeHelper::SetActiveTimeAllowedInBackground(float duration) {
    allowedInBackground = duration;
}

} // namespace KorvelithGo
