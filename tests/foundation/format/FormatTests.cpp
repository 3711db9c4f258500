/*
 * Checks the text helpers against small tables of input and expected output: number and date
 * formatting, Unicode strings, parsing, plural forms, Base64 and JSON. The tests share no state,
 * so they can run in any order. The tables also fix how bad input is reported: Format and
 * ReadObject throw, the parsers and FromBase64 give nullopt, and Matches gives false.
 */
#include "engine/format/Crypto.h"
#include "engine/format/Format.h"
#include "engine/format/Json.h"
#include "engine/format/Strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace testing;

TEST(Format, Table) {
    const DateTime evening = DateTime::From({2024, 2, 29, 19, 5, 9});
    // A row holds pattern, value and expected text. Halves round away from zero, so -2.5 under F0
    // gives -3. A float rounds by its short decimal form: 0.35f is stored slightly below 0.35, yet
    // F1 must give 0.4. A result that rounds to zero loses its minus sign, and a time past the
    // calendar's end stops at the last second of 9999.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{{{0}}} %s %n", "é", "{é} %s %n"},
        {"no placeholder", 1, "no placeholder"},
        {"{0}", true, "True"},
        {"{0}", std::optional<int>(), ""},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 100.0f, "100"},
        {"{0}", -0.0f, "0"},
        {"{0}", 1 / 3.0, "0.3333333333333333"},
        {"{0:F1}", NAN, "NaN"},
        {"{0:F1}", 0.25f, "0.3"},
        {"{0:F1}", 0.35f, "0.4"},
        {"{0:F1}", -0.04f, "0.0"},
        {"{0:F1}", 99.96, "100.0"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F}", 7, "7.00"},
        {"{0:D2}", -5, "-05"},
        {"{0:D2}", 123, "123"},
        {"{0:n0}", 123456789, "123,456,789"},
        {"{0:P0}", 0.125f, "13%"},
        {"{0:X2}", 10, "0A"},
        {"{0:###.000}", 0.5, ".500"},
        {"{0:###.000}", -55.75186, "-55.752"},
        {"{0:0.#}", 2.04f, "2"},
        {"{0:0.# km}", 0.15f, "0.2 km"},
        {"{0:0}", 0.4f, "0"},
        {"[{0,3}|{0,-3}]", "é", "[  é|é  ]"},
        {"{0:yyyy-MM-dd HH:mm:ss}", evening, "2024-02-29 19:05:09"},
        {"{0:d.M.yy hh:mm tt}", evening, "29.2.24 07:05 PM"},
        {"{0:h tt}", evening.At(0, 0), "12 AM"},
        {"{0}", DateTime::FromMilliseconds(-1), "1969-12-31 23:59:59"},
        {"{0}", DateTime::FromMilliseconds(INT64_MAX), "9999-12-31 23:59:59"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(Format(pattern, value), expected) << pattern;

    // The value is a float, so D2, which the table above uses with whole numbers, must be refused
    // just like the broken braces, the absent argument 1 and the huge width.
    for (const char* pattern : {"{1}", "{-1}", "{}", "{x}", "{0", "0}", "{0{0}}", "{0:D2}", "{0:Q}", "{0,99999999}"})
        EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
}

TEST(Strings, WorkOnCharactersOfAnyScript) {
    EXPECT_EQ(strings::ToUpper("straße i"), "STRASSE I");
    EXPECT_EQ(strings::ToUpper("i", "tr"), "İ");
    EXPECT_EQ(strings::Trim("\u3000\t a b\u00A0\n"), "a b");
    EXPECT_EQ(strings::Trim(" \xFF "), "\xFF");
    // Length counts UTF-16 units: one for é and two for the emoji, which makes 3. Left with 2
    // would split the emoji, so it stops after é.
    EXPECT_EQ(strings::Length("é🔥"), 3);
    EXPECT_EQ(strings::Left("é🔥", 2), "é");
    EXPECT_EQ(strings::UrlDecode(strings::UrlEncode("a+b é&") + "+%zz"), "a+b é& %zz");
}

TEST(Strings, ACountTakesTheFormOfItsLanguagesPluralCategory) {
    const std::string russian = "one: Приманка | few: Приманки | many: Приманок | other: Приманки";
    const struct {
        std::string forms;
        int64_t count;
        std::string locale, form;
    } cases[] = {
        {"one: Lure | other: Lures", 1, "en", "Lure"},
        {"one: Lure | other: Lures", 0, "en", "Lures"},
        {"one: Lure | other: Lures", 3, "en", "Lures"},
        {"one: Leurre | other: Leurres", 0, "fr", "Leurre"},
        {russian, 21, "ru", "Приманка"},
        {russian, 3, "ru", "Приманки"},
        {russian, 11, "ru", "Приманок"},
        {"one: Vaba | two: Vabi | few: Vabe | other: Vab", 102, "sl", "Vabi"},
        {"one: Vaba | other: Vab", 2, "sl", "Vab"}, // its "two" is missing
        {"ルアー", 3, "ja", "ルアー"},              // a text with no categories is its one form
        {"one: Lure | other: Lures", 3, "", "Lures"},
    };
    for (const auto& [forms, count, locale, form] : cases)
        EXPECT_EQ(strings::PluralForm(forms, count, locale), form) << forms << " " << count << " " << locale;
}

TEST(Strings, BadInputGivesNothing) {
    EXPECT_EQ(strings::ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "+-1", "1.0", "2147483648"})
        EXPECT_EQ(strings::ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(strings::ParseDouble("nan"), std::nullopt);
    EXPECT_TRUE(strings::Matches("Zoë", R"(^\w+$)"));
    EXPECT_FALSE(strings::Matches("a", "("));
    // Nested repeats can make a backtracking matcher try a huge number of ways to split the 60
    // letters before it gives up at the exclamation mark. The call must still return, with false.
    EXPECT_FALSE(strings::Matches(std::string(60, 'a') + "!", "^(a+)+$"));
}

TEST(Crypto, Base64IsStrict) {
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(crypto::ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(crypto::FromBase64(encoded).value()), plain);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!==", "    Zm8="})
        EXPECT_EQ(crypto::FromBase64(text), std::nullopt) << text;
}

TEST(Json, GivesEveryValueAsTextOrFails) {
    EXPECT_THAT(json::ReadObject(R"({"a": "\u00e9", "b": 2, "c": [true]})"),
                ElementsAre(Pair("a", "é"), Pair("b", "2"), Pair("c", "[true]")));
    // Brackets nested 100,000 deep would exhaust the stack of a parser that recurses without a
    // limit. Such depth must end in json::Error, as must a null value.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : {deep, std::string("[]"), std::string("{"), std::string(R"({"a": null})")})
        EXPECT_THROW(json::ReadObject(text), json::Error);
}

} // namespace
} // namespace engine
