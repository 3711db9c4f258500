/*
 * Tests server time, active time, date formats, sun times and the choice between day and night on
 * a clock that moves only when told to. Sun times come from a place, a date and an offset from
 * UTC; the night check builds on the same kind of data but takes its moment from the installed
 * clock, so its test replaces that clock for each question.
 */
#include "phone/desktop/DesktopDevice.h"
#include "tests/support/SceneTest.h"
#include "util/DayNightHelper.h"
#include "util/Prelude.h"
#include "util/SunTimes.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {
namespace {

using namespace testing;
using Clocks = support::SceneTest;

// The 100 seconds before the report do not count; the 2.5 after it add 2500 milliseconds. A new
// report replaces the old one even when it lies far earlier.
TEST_F(Clocks, ServerTimeRunsOnFromTheLastReport) {
    clock->Advance(100);
    TimeHelper::OnServerTimeUpdated(1'700'000'000'000);
    clock->Advance(2.5);
    EXPECT_EQ(TimeHelper::CurrentServerTime(), 1'700'000'002'500);
    TimeHelper::OnServerTimeUpdated(5);
    EXPECT_EQ(TimeHelper::CurrentServerTime(), 5);
}

TEST_F(Clocks, OnlyALongAbsenceEndsTheActiveTime) {
    const auto leaveFor = [&](double seconds) {
        TimeHelper::OnLostFocus();
        clock->Advance(seconds);
        // This is read before focus returns, so it shows what counts while the user is still away.
        const float whileAway = TimeHelper::GetUserActiveTimeDuration();
        TimeHelper::OnGainFocus();
        clock->Advance(1);
        return std::pair(whileAway, TimeHelper::GetUserActiveTimeDuration());
    };
    TimeHelper::OnAuth();
    EXPECT_THAT(leaveFor(500), Pair(500, 501)) << "the limit is not known yet";
    TimeHelper::SetActiveTimeAllowedInBackground(60);
    // An absence of exactly the limit still counts: 501 + 60 = 561. One second more resets the
    // duration to 0, and it runs on from the moment of return.
    EXPECT_THAT(leaveFor(60), Pair(561, 562));
    EXPECT_THAT(leaveFor(61), Pair(0, 1));
}

TEST_F(Clocks, DatesAreShownInUtcInThePhonesForms) {
    const DateTime evening = TimeHelper::MilisecondsToDatetime(1'709'233'509'000);
    // The empty locale stands for the fallback form, which has two-digit days and months.
    for (const auto& [locale, text] :
         {std::pair{"en_US", "2/29/2024 7:05 PM"}, {"de_DE", "29.2.2024 19:05"}, {"", "29-02-2024 07:05 PM"}}) {
        phone::Get<phone::DesktopDevice>().facts.locale = locale;
        EXPECT_EQ(TimeHelper::ToDateTimeString(evening), text);
    }
    phone::Phone::Reset();
}

using Sun = support::SceneTest;

// The text tells two failures apart: "refused" when the calculation gives no result at all, and
// "none" for a rise or a set that does not happen that day.
std::string RiseAndSet(double lat, double lon, int month, int day, double offsetHours) {
    const auto times =
        SunTimes::CalculateSunRiseSetTimes(lat, lon, DateTime::From({2024, month, day, 15}), int(offsetHours * 3600));
    const auto text = [](const std::optional<DateTime>& time) { return time ? time->ToString("H:mm") : "none"; };
    return times ? text(times->riseTime) + " " + text(times->setTime) : "refused";
}

TEST_F(Sun, RisesAndSetsAtThePublishedTimes) {
    EXPECT_EQ(RiseAndSet(55.75, 37.62, 6, 21, 3), "3:45 21:18"); // Moscow
    EXPECT_EQ(RiseAndSet(55.75, 37.62, 12, 21, 3), "8:58 15:58");
    EXPECT_EQ(RiseAndSet(40.71, -74.0, 6, 21, -4), "5:25 20:31");   // New York
    EXPECT_EQ(RiseAndSet(51.51, -0.13, 6, 21, 1), "4:43 21:22");    // London
    EXPECT_EQ(RiseAndSet(40.42, -3.70, 6, 21, 2), "6:45 21:49");    // Madrid
    EXPECT_EQ(RiseAndSet(-33.87, 151.21, 6, 21, 10), "7:00 16:54"); // Sydney
    EXPECT_EQ(RiseAndSet(80, 15, 12, 21, 1), "none none");
}

TEST_F(Sun, ZonesAreRoundedToEvenAndRefusedOnlyWhenFarOff) {
    // Ties go to the even hour, so 5.5 counts as 6 but 4.5 as 4.
    EXPECT_EQ(RiseAndSet(28.6, 77.2, 3, 1, 5.5), RiseAndSet(28.6, 77.2, 3, 1, 6));
    EXPECT_EQ(RiseAndSet(34.5, 69.2, 3, 1, 4.5), RiseAndSet(34.5, 69.2, 3, 1, 4));
    // At 15 degrees an hour, longitude -171.8 lies about 11.5 hours behind UTC while the zone is
    // 13 ahead. They are roughly a whole day apart, and that must not count as far off.
    EXPECT_NE(RiseAndSet(-13.8, -171.8, 3, 1, 13), "refused"); // Samoa
    // Moscow's longitude suggests about +2.5 hours, so -5 is 7.5 hours away. This is the one call
    // here that may warn.
    EXPECT_EQ(RiseAndSet(55.75, 37.62, 6, 21, -5), "refused");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("# WARNING: time zone and longitude are incompatible!")));
}

TEST_F(Sun, ASunsetInTheLastHalfMinuteKeepsItsDate) {
    const DateTime date = DateTime::From({2024, 6, 21});
    DateTime latest = date;
    for (int step = 0; step < 100; ++step) { // five seconds later each, across midnight at Reykjavik
        // One degree is four minutes of sun time, so 1/48 of a degree is five seconds and about
        // six steps fall in the last half minute. Rounding one of those up into the next day would
        // push the latest set past 23:59.
        const auto day = SunTimes::CalculateSunRiseSetTimes(64.15, -20 - step / 48.0, date, 0);
        // A day without a set counts as its own beginning and so cannot raise the maximum.
        latest = std::max(latest, day.value().setTime.value_or(date));
    }
    EXPECT_EQ(latest.ToString(), date.At(23, 59).ToString());
}

TEST_F(Sun, NightFollowsTheLocalClock) {
    const auto isNight = [](std::optional<maps::Coordinates> place, int month, int hour, int minute, int offsetHours) {
        // The hour is given in local time and turned into UTC by taking off the offset, which may
        // lead below zero: hour 0 at offset 1 gives -1, the day before.
        const int64_t utc = DateTime::From({2024, month, 21, hour - offsetHours, minute}).Milliseconds();
        Clock::Install(std::make_shared<ManualClock>(utc, offsetHours * 3600));
        return DayNightHelper::IsNight(place);
    };
    const maps::Coordinates moscow{55.75, 37.62}, reykjavik{64.15, -21.94};
    // Moscow's sun rises at 3:45 and sets at 21:18 on this day. The minute of rising still counts
    // as night and the minute of setting already does.
    EXPECT_TRUE(isNight(moscow, 6, 3, 45, 3));
    EXPECT_FALSE(isNight(moscow, 6, 21, 17, 3));
    EXPECT_TRUE(isNight(moscow, 6, 21, 18, 3));
    EXPECT_FALSE(isNight(reykjavik, 6, 0, 0, 0)) << "it sets after midnight";
    EXPECT_TRUE(isNight(reykjavik, 6, 1, 0, 0));
    EXPECT_FALSE(isNight(reykjavik, 6, 23, 0, 0));
    // Where the sun neither rises nor sets, or the place is unknown, the answer is day, even in a
    // polar winter.
    EXPECT_FALSE(isNight(maps::Coordinates{80, 15}, 12, 0, 0, 1));
    EXPECT_FALSE(isNight(std::nullopt, 12, 0, 0, 0));
}

} // namespace
} // namespace KorvelithGo
