/*
 * Checks the profile's rules as plain functions, without a scene, server or clock: nickname
 * checks, journal number and date parsing, loot lists, links and distances. The validators return
 * an error key or nothing, the strict parsers throw, and the parsers ending in Or give a fallback.
 * Loot is built on the strict parsers' idea of input, so one bad detail fails the whole list.
 * Times, offsets and the duration formatter are passed in, which keeps the results independent of
 * the machine.
 */
#include "game/profile/rules/Distances.h"
#include "game/profile/rules/JournalRules.h"
#include "game/profile/rules/Links.h"
#include "game/profile/rules/NicknameRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>

namespace KorvelithGo {
namespace {

using D = LogDetailsType;
using testing::ElementsAre;
using testing::Field;

// Needs at least one character, yet the empty name below passes the pattern check: emptiness is
// left to ValidateLength, which reports it as too short.
constexpr std::string_view lettersAndDigits = "^[A-Za-z0-9_]+$";

TEST(NicknamePattern, ThePatternIsSearchedOnCharactersAndABadOneLetsTheServerJudge) {
    struct Case {
        std::string_view text, pattern;
        bool refused;
    };
    // Refused means that an error key came back. A pattern that cannot be compiled or takes too
    // long counts as not refused. In the last case forty letters followed by an exclamation mark
    // make the nested repeats backtrack exponentially, so the search needs a limit.
    for (const Case& c : {
             Case{"", lettersAndDigits, false}, Case{"Mira_7", lettersAndDigits, false},
             Case{"ab c", lettersAndDigits, true}, Case{"Zoë", "^.{3}$", false}, // three characters, four bytes
             Case{"Zoë", "^[\\p{L}]+$", false},                                  // a letter outside ASCII
             Case{"a1", "\\d", false},     // a search: unanchored patterns find a part
             Case{"Mira", "([a-z", false}, // does not compile
             Case{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!", "^(a+)+$", false}, // gives up instead of hanging
         }) {
        EXPECT_EQ(NicknameRules::ValidateRegex(c.text, c.pattern).has_value(), c.refused) << c.text << " " << c.pattern;
    }
    EXPECT_EQ(NicknameRules::ValidateRegex("ab c", lettersAndDigits), "NICKNAME_INVALID_CHAR");
    EXPECT_EQ(NicknameRules::ValidateLength(""), "NICKNAME_TOO_SHORT");
    EXPECT_FALSE(NicknameRules::ValidateLength("a"));
}

TEST(JournalNumbers, ReadTheSameInEveryLocaleAndRefuseAnythingElse) {
    // The German locale writes decimals with a comma, which would change what the C library's own
    // conversions accept. If it is not installed, setlocale returns null and changes nothing, so
    // there is nothing to restore at the end.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(JournalRules::ParseInteger("5000"), 5000);
    EXPECT_EQ(JournalRules::ParseInteger("-3"), -3);
    EXPECT_EQ(JournalRules::ParseReal("27.5"), 27.5);
    // The entire text must be a decimal integer: spaces around it, a fraction, a hex prefix or a
    // word all throw, and so does an empty text.
    for (std::string_view bad : {"", "1,5", "1.5", " 7", "7 ", "0x10", "true"})
        EXPECT_THROW(JournalRules::ParseInteger(bad), std::invalid_argument) << bad;
    EXPECT_THROW(JournalRules::ParseReal("27,5"), std::invalid_argument);
    // The same bad text that throws in ParseReal gives the caller's fallback here.
    EXPECT_EQ(JournalRules::ParseRealOr("27,5", 0), 0);
    EXPECT_EQ(JournalRules::ParseIntegerOr("eleven", 0), 0);
    if (german) std::setlocale(LC_ALL, "C");
}

TEST(JournalDays, YesterdayIsTheCalendarDayBeforeInThePhonesTimeZone) {
    // 2026-06-01 00:30 in a zone two hours ahead of UTC: 2026-05-31 22:30 UTC.
    constexpr int64_t hour = 3'600'000;
    constexpr int offset = 2 * 3600;
    // Starts from midnight UTC on 1 June, adds the half hour and takes off the two hours of the
    // zone. Times are in milliseconds, while the offset is in seconds.
    const int64_t now = 1'780'272'000'000 + hour / 2 - 2 * hour;
    struct Case {
        int64_t date;
        JournalRules::Day day;
    };
    for (const Case& c : {
             Case{now - hour / 4, JournalRules::Day::Today},              // 00:15 the same day
             Case{now - hour / 2 - 60'000, JournalRules::Day::Yesterday}, // 23:59 the day before, 31 minutes ago
             Case{now - 24 * hour, JournalRules::Day::Yesterday},         // 00:30 the day before
             Case{now - 25 * hour, JournalRules::Day::Earlier},           // 23:30 two days before
             Case{now - 365 * 24 * hour, JournalRules::Day::Earlier},     // the same date a year earlier
         })
        EXPECT_EQ(JournalRules::DayOf(c.date, now, offset), c.day) << (now - c.date) / 60'000 << " minutes ago";
    // Twenty hours ago is yesterday, not today, once midnight lies between.
    EXPECT_EQ(JournalRules::DayOf(now - 20 * hour, now, offset), JournalRules::Day::Yesterday);
}

// A complete set of the nine details, which tests copy and then spoil in one place. The zero
// counts and empty lists are deliberate input: such a detail is valid but must produce no entry.
JournalRules::Details Loot() {
    return {{D::LOOT_ARTIFACTS, R"(["ARTIFACT_TELEPATHY_1"])"},
            {D::LOOT_ITEMS, R"({"LURE":2,"INCENSE":0})"},
            {D::LOOT_INSTANT_USE_ITEMS, R"({"WIZARD_EXTRA_BATTLE":90})"},
            {D::LOOT_RECIPE, "[]"},
            {D::LOOT_CANDY, R"({"MONSTER_WATER_1":3})"},
            {D::LOOT_DUST, "0"},
            {D::LOOT_BUFF, "{}"},
            {D::LOOT_EXP, "250"},
            {D::LOOT_COIN, "15"}};
}

// Stands in for the game's own duration text, so 90 becomes 90s and the expected label does not
// depend on a language.
std::string Seconds(float seconds) {
    return fmt::format("{}s", seconds);
}

TEST(JournalLoot, ComesInItsOrderWithoutZerosAndFailsWholeForAMissingDetail) {
    using Kind = JournalRules::LootEntry::Kind;
    // Nine details give six entries here, because the zero incense, the empty recipe and buff
    // lists and the zero dust drop out. Instant-use items carry a time, shown with a minus.
    const auto entries = JournalRules::Loot(Loot(), Seconds);
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& entry : entries)
        shown.emplace_back(entry.name, entry.label);
    EXPECT_THAT(shown, ElementsAre(std::pair{"ARTIFACT_TELEPATHY_1", "+1"}, std::pair{"LURE", "+2"},
                                   std::pair{"WIZARD_EXTRA_BATTLE", "-90s"}, std::pair{"MONSTER_WATER_1", "+3"},
                                   std::pair{"key.loot.result.exp", "+250"}, std::pair{"key.loot.result.coin", "+15"}));
    EXPECT_EQ(entries.back().kind, Kind::Coin);

    // The buff detail is empty in the full set and adds nothing, yet removing it must still throw:
    // absent is not the same as empty.
    for (const D detail : {D::LOOT_ARTIFACTS, D::LOOT_COIN, D::LOOT_BUFF}) {
        auto partial = Loot();
        partial.erase(detail);
        EXPECT_THROW(JournalRules::Loot(partial, Seconds), std::exception) << EnumName(detail);
    }
    auto unreadable = Loot();
    // Valid JSON with a count of the wrong type, then text that is not JSON at all. Both must
    // throw, not skip the detail.
    unreadable[D::LOOT_ITEMS] = R"({"LURE":"two"})";
    EXPECT_THROW(JournalRules::Loot(unreadable, Seconds), std::exception);
    unreadable[D::LOOT_ITEMS] = "{";
    EXPECT_THROW(JournalRules::Loot(unreadable, Seconds), std::exception);
}

// The match is exact, including case, so True is refused like any other word.
TEST(JournalFlags, AreTrueOrFalseAndNothingElse) {
    EXPECT_TRUE(JournalRules::ParseFlag("true"));
    EXPECT_FALSE(JournalRules::ParseFlag("false"));
    for (std::string_view bad : {"True", "1", "", "yes"})
        EXPECT_THROW(JournalRules::ParseFlag(bad), std::invalid_argument) << bad;
}

TEST(InfoLinks, OnlyPlainWebAddressesOpenAndTheMailIsBuiltFromItsParts) {
    EXPECT_EQ(Links::WebAddress("https://example.org/faq"), "https://example.org/faq");
    // The scheme is recognised in either case, and the address comes back exactly as it was given.
    EXPECT_EQ(Links::WebAddress("HTTP://example.org"), "HTTP://example.org");
    for (std::string_view refused : {"file:///etc/passwd", "mailto:a@b.c", "javascript:alert(1)", "https://",
                                     "https://a.org --foo", "https://a.org\nx", "-https://a.org", ""})
        EXPECT_FALSE(Links::WebAddress(refused)) << refused;

    EXPECT_EQ(Links::EscapeUrl("Hello world"), "Hello%20world");
    // A plus sign has to be escaped, since some readers take a bare one for a space; the ampersand
    // and equals sign would otherwise split the query.
    EXPECT_EQ(Links::EscapeUrl("a+b&c=d"), "a%2Bb%26c%3Dd");
    // Subject and body are escaped but the address is inserted as it is. That is why an address
    // holding a question mark, which could add a cc field, gives no link at all.
    EXPECT_EQ(Links::SupportMail("help@example.org", "Hello world", "v1 & r2"),
              "mailto:help@example.org?subject=Hello%20world&body=v1%20%26%20r2");
    for (std::string_view refused : {"", "nobody", "@example.org", "a@b?cc=x@y", "a b@c.d"})
        EXPECT_FALSE(Links::SupportMail(refused, "s", "b")) << refused;
}

TEST(ProfileDistance, IsInKilometresRoundedToHundredths) {
    // 12345 metres are 12.345 km, and the half hundredth goes up to 12.35.
    EXPECT_EQ(Distances::AccountKilometres(12345), 12.35);
    EXPECT_EQ(Distances::AccountKilometres(500), 0.5);
    EXPECT_EQ(Distances::AccountKilometres(0), 0);
}

} // namespace
} // namespace KorvelithGo
