/*
 * Pins down the exact results of small helpers: a cache, logging, number formats, list comparison,
 * random draws, sorted lookups and URL parsing. The tests are independent of one another, apart
 * from the shared random generator, which the test that draws from it seeds first. Many expected
 * values sit on a rounding or boundary case, so a change of rounding mode or of a comparison shows
 * up here.
 */
#include "tests/support/SceneTest.h"
#include "util/DictionaryUtils.h"
#include "util/Easing.h"
#include "util/LRUCache.h"
#include "util/Log.h"
#include "util/MD5.h"
#include "util/NumericEx.h"
#include "util/Rnd.h"
#include "util/UrlParser.h"
#include "util/Utils.h"
#include "util/WebUtils.h"

namespace KorvelithGo {
namespace {

using namespace testing;

// Values are listed from the least to the most recently used. Reading a makes b the oldest, so
// putting c drops b and leaves 1, 3; writing a again moves it behind c and gives 3, 4.
TEST(LRUCache, DropsTheLeastRecentlyUsed) {
    LRUCache<std::string, int> cache(2);
    const auto all = [&] { return cache.GetValues([](const std::string&) { return true; }); };
    cache.Put("a", 1);
    cache.Put("b", 2);
    EXPECT_EQ(cache.Get("a"), 1);
    cache.Put("c", 3);
    EXPECT_THAT(all(), ElementsAre(1, 3));
    cache.Put("a", 4);
    // A loader that returns nothing leaves the cache as it was: the order 3, 4 is unchanged below.
    EXPECT_EQ(cache.Get("b", [](const std::string&) { return std::nullopt; }), std::nullopt);
    EXPECT_THAT(all(), ElementsAre(3, 4));
    // The loader runs before room is made, so it still sees two entries and returns 2. Only then
    // is c, the oldest, dropped for d.
    EXPECT_EQ(cache.Get("d", [&](const std::string&) { return cache.Size(); }), 2);
    EXPECT_THAT(cache.Nodes(), ElementsAre(FieldsAre("a", 4), FieldsAre("d", 2)));
}

TEST(Log, NamesThePlaceOfTheCallExceptForErrors) {
    support::LogCapture log;
    // The expected text takes its number from __LINE__ - 1, so the check must stay on the line
    // directly after this call. The braces also show that a plain message is not treated as a
    // format string.
    Log::w("{careful}");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(fmt::format("HelperTests.cpp:{} # {{careful}}", __LINE__ - 1)));
    Log::e("broken");
    EXPECT_THAT(log.TakeFaults(), ElementsAre("broken"));
}

TEST(Helpers, NumbersForDisplay) {
    // Values are rounded up, to whole numbers for a total of 50 and to one decimal for 5 and 9.5,
    // so 12.2 gives 13 and 9.25 gives 9.3. A trace as small as 1e-6 still shows as zero.
    const std::tuple<float, float, const char*> hitPoints[] = {{0.3f, 50, "1"},   {12.2f, 50, "13"},
                                                               {1e-6f, 50, "0"},  {0.05f, 5, "0.1"},
                                                               {1e-6f, 5, "0.0"}, {9.25f, 9.5f, "9.3"}};
    for (const auto& [value, total, text] : hitPoints)
        EXPECT_EQ(Utils::FormatHPValue(value, total), text);
    // 12.5 percent is a tie and goes to the even neighbour, 12; the next line does the same with
    // two decimals.
    EXPECT_EQ(Utils::roundPercent(0.125f), 12);
    EXPECT_EQ(M::Round(0.125f, 2), 0.12f);
    // Kilometres are cut, not rounded: 1.239 becomes 1.23. Trailing zeros are left out, so 2000
    // metres give 2.
    EXPECT_EQ(Utils::FormatMetersToKm(1239), "1.23");
    EXPECT_EQ(Utils::FormatMetersToKm(2000), "2");
    EXPECT_EQ(Utils::ToRoman(1994), "MCMXCIV");
    EXPECT_EQ(Utils::ToRoman(0), "");
    EXPECT_THROW(Utils::ToRoman(4000), std::out_of_range);
    EXPECT_EQ(MD5::Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_FLOAT_EQ(Easing::EaseOutCubic(0.5f), 0.875f);
    // In the second half the curve is 1 - (2 - 2t)^4 / 2; at 0.75 that is 1 - 0.0625 / 2, the same
    // as 1 - 8 / 256.
    EXPECT_FLOAT_EQ(Easing::EaseInOutQuart(0.75f), 1 - 8 / 256.0f);
}

TEST(Helpers, ListsAreEqualAsMultisetsButHashInOrder) {
    using List = std::vector<std::string>;
    const List aab{"a", "a", "b"}, aba{"a", "b", "a"}, abb{"a", "b", "b"}, ab{"a", "b"}, none{};
    // Order is ignored but repeats count, so aab differs from abb although both hold the same two
    // letters. A null list equals another null list and not an empty one.
    const std::tuple<const List*, const List*, bool> cases[] = {
        {&aab, &aba, true},       {&aab, &abb, false},     {&aab, &ab, false},  {&ab, &aab, false},
        {nullptr, nullptr, true}, {nullptr, &none, false}, {&none, &none, true}};
    for (const auto& [list1, list2, equal] : cases)
        EXPECT_EQ(Utils::EnumerableEquals(list1, list2), equal);

    const auto identity = [](int element) { return element; };
    const std::vector<int> up{1, 2}, down{2, 1}, empty{};
    // The seed is multiplied by 397 before each element is added, which makes the order matter. An
    // empty or null list returns the seed itself.
    EXPECT_EQ(Utils::EnumerableHashCode(&up, 7, identity), (7 * 397 + 1) * 397 + 2);
    EXPECT_NE(Utils::EnumerableHashCode(&up, 7, identity), Utils::EnumerableHashCode(&down, 7, identity));
    EXPECT_EQ(Utils::EnumerableHashCode(&empty, 7), 7);
    EXPECT_EQ(Utils::EnumerableHashCode<std::vector<int>>(nullptr, 7), 7);
    // The sum is expected to wrap at 32 bits. It is worked out unsigned here because signed
    // overflow is undefined in C++.
    EXPECT_EQ(Utils::EnumerableHashCode(&up, INT32_MAX, identity), int32_t(uint32_t(INT32_MAX) * 397 * 397 + 397 + 2));
}

TEST(Helpers, ARangeIncludesBothOfItsEnds) {
    // A fixed seed makes the 100 draws the same on each run, so the check that 3, 4 and 5 all turn
    // up cannot fail by chance.
    engine::Random::Shared() = engine::Random(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(Rnd::FromRange(std::array{5, 3}));
    EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
    EXPECT_THROW(Rnd::FromRange({}), std::invalid_argument);
}

TEST(Helpers, NeighboursInASortedMap) {
    using namespace SortedDictionaryExtensions;
    const std::map<float, char> map{{0.2f, 'a'}, {0.5f, 'b'}, {0.8f, 'c'}};
    // Ceiling and floor accept the key itself, while higher wants a strictly greater one; past
    // either end of the map the result is empty.
    EXPECT_EQ(CeilingEntry(map, 0.5f)->second, 'b');
    EXPECT_EQ(HigherEntry(map, 0.5f)->second, 'c');
    EXPECT_EQ(FloorEntry(map, 0.5f)->second, 'b');
    EXPECT_FALSE(FloorEntry(map, 0.1f) || CeilingEntry(map, 0.9f) || HigherEntry(map, 0.8f));
    EXPECT_EQ(DictionaryUtils::ToString(map), "{0.2=a,0.5=b,0.8=c,}");
    EXPECT_EQ(Utils::DictionaryToLogString(std::optional(map)), "0.2:a, 0.5:b, 0.8:c");
}

TEST(Helpers, DeepLinksAndQueries) {
    // Plus signs and percent codes are decoded, the later of two equal keys wins, and the path
    // stays part of the host. Schema and host land in the same map as the parameters.
    EXPECT_THAT(UrlParser::Parse("app://back/x?a=1&a%20b=x+%3D&a=2").value(),
                ElementsAre(Pair("a", "2"), Pair("a b", "x ="), Pair("host", "back/x"), Pair("schema", "app")));
    const std::pair<const char*, const char*> refused[] = {
        {"app:back?a=1", "Failed to parse schema: app:back?a=1"},
        {"app://back?a=1?", "Failed to parse host: app://back?a=1?"},
        {"app://back?", "Failed to parse keys and values: url=app://back?, keyAndValue="},
        {"app://back?a=b=c", "Failed to parse keys and values: url=app://back?a=b=c, keyAndValue=a=b=c"}};
    for (const auto& [url, message] : refused)
        EXPECT_THAT([&] { UrlParser::Parse(url); }, ThrowsMessage<std::invalid_argument>(message));

    // Unlike UrlParser, this lookup takes the first match and returns it undecoded. Leading
    // question marks are skipped and the value stops at a second equals sign.
    EXPECT_EQ(WebUtils::GetQueryParameterValue("??a=%20=c&a=2", "a"), "%20");
    // A key without a value gives an empty string, which callers can tell from a missing key; the
    // case of the letters matters.
    EXPECT_EQ(WebUtils::GetQueryParameterValue("a=1&b", "b"), "");
    EXPECT_EQ(WebUtils::GetQueryParameterValue("a=1", "A"), std::nullopt);
}

} // namespace
} // namespace KorvelithGo
