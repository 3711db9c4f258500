// The client's estimate of the server's clock, the player's active time, and dates for display.
#pragma once

#include "engine/format/DateTime.h"

namespace KorvelithGo {

class TimeHelper {
public:
    /// Milliseconds since 1970 UTC: the last report, and the real time since. The device's wall clock plays no part.
    static int64_t CurrentServerTime();
    static void OnServerTimeUpdated(int64_t serverTime);
    static int64_t SystemCurrentTimeMillis() { return engine::DateTime::UtcNow().Milliseconds(); }

    /// In UTC.
    static engine::DateTime MilisecondsToDatetime(int64_t milis) { return engine::DateTime::FromMilliseconds(milis); }
    /// The locale whose short forms dates and times take, such as "ja"; until one is set, the phone's.
    static void SetCulture(std::string locale);
    /// In the short forms of that locale.
    static std::string ToDateString(engine::DateTime value);
    static std::string ToTimeString(engine::DateTime value);
    static std::string ToDateTimeString(engine::DateTime value);

    /// Begins a new active period.
    static void OnAuth();
    static void OnLostFocus();
    /// Begins a new active period after a long absence.
    static void OnGainFocus();
    /// In seconds; zero during a long absence.
    static float GetUserActiveTimeDuration();
    /// From the server's configuration, in seconds. Until it is known, no absence is long.
    static void SetActiveTimeAllowedInBackground(float duration);
};

} // namespace KorvelithGo
