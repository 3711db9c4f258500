#include "engine/format/Json.h"
#include "engine/format/Strings.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "phone/desktop/DesktopDevice.h"
#include "protocol/EnumTraits.h"
#include "protocol/ItemTypeEx.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"

#include <set>

namespace KorvelithGo {
namespace {

using namespace testing;

class Localization : public support::SceneTest {
protected:
    ~Localization() override {
        Resources::Redirect(_shipped);
        phone::Phone::Reset();
    }

    void UseEnglish(std::string_view file) {
        ASSERT_TRUE(Files::Write(home.path / "Text/English.json", file));
        Resources::Redirect(home.path);
        LocalizationManager::SetLanguage(Language::English);
    }

    /// What the build's merge says against these files; nothing when it succeeds.
    std::optional<std::string> Merge(const std::map<std::string, std::string>& files) {
        Files::Remove(home.path / "in");
        for (const auto& [name, content] : files)
            EXPECT_TRUE(Files::Write(home.path / "in" / name, content));
        const std::string command = fmt::format("python3 -B '{1}' '{0}/in' '{0}/out' English German 2> '{0}/error'",
                                                home.path.string(), TEXT_MERGE);
        return std::system(command.c_str()) == 0 ? std::nullopt : Files::ReadText(home.path / "error");
    }

private:
    Files::Path _shipped = Resources::Folder();
};

TEST_F(Localization, StartsInTheStoredLanguageElseThePhonesElseEnglish) {
    const std::tuple<const char*, const char*, const char*> cases[] = {{"", "zh_CN", "English"},
                                                                       {"German", "fr_FR", "German"},
                                                                       {"german", "sr_RS", "SerboCroatian"},
                                                                       {"Thai", "fr", "English"}};
    for (const auto& [stored, locale, chosen] : cases) {
        Settings::SetString("UI_Language", stored);
        phone::Get<phone::DesktopDevice>().facts.locale = locale;
        GameObject::Create("Texts").Add<LocalizationManager>();
        Settings::Reload();
        EXPECT_EQ(ToString(LocalizationManager::CurrentLanguage()), chosen);
        EXPECT_EQ(Settings::GetString("UI_Language"), chosen);
    }
}

TEST_F(Localization, EveryLanguageIsShippedReportedAndThenAnnounced) {
    std::vector<bool> readiness;
    const auto note = Bind(&log, [&] { readiness.push_back(LocalizationManager::Initialized()); });
    LocalizationManager::onLanguageChosen.AddListener(note);
    EventBus::CHANGE_LANGUAGE.Subscribe(note);
    for (const Language language : LocalizationManager::SupportedLanguages()) {
        LocalizationManager::SetLanguage(language);
        EXPECT_THAT(std::exchange(readiness, {}), ElementsAre(false, true));
        EXPECT_TRUE(LocalizationManager::GetValueOrNull("key.timer.format.S")) << ToString(language);
    }
}

TEST_F(Localization, FollowsReferencesAndFallsBackToTheServer) {
    UseEnglish(
        R"({"a": "@b", "b": "Hello {0}", "at": "\\@home", "far": "@served", "lost": "@none", "x": "@y", "y": "@x"})");
    UserProfile::config->clientTexts = {{"served", "From afar"}, {"b", "Not used"}};
    std::vector<std::string> missing;
    LocalizationManager::onMissingKey.AddListener(Bind(&log, [&](std::string_view key) { missing.emplace_back(key); }));

    EXPECT_EQ(Localized("a", "Ann"), "Hello Ann");
    EXPECT_EQ(Localized("a", ItemType::LURE), "Hello LURE");
    EXPECT_EQ(Localized("at"), "@home");
    EXPECT_EQ(Localized("far"), "From afar");
    EXPECT_EQ(LocalizationManager::GetLocalizedValueOrNull("optional"), std::nullopt);
    EXPECT_EQ(Localized("lost"), "<lost>");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("Key 'lost' references missing key 'none'")));
    EXPECT_EQ(Localized("x"), "<x>");
    EXPECT_EQ(Localized("a"), "a");
    EXPECT_THAT(log.TakeFaults(),
                ElementsAre("Circular reference detected for key 'x', last ref is 'y'",
                            StartsWith("Failed to format localization for key a: value=Hello {0}, error=")));
    EXPECT_THAT(missing, ElementsAre("lost", "x"));
}

TEST_F(Localization, ADamagedFileKeepsWhatWasRead) {
    UseEnglish(R"({"a": 1, "b": null})");
    EXPECT_EQ(Localized("a"), "1");
    EXPECT_TRUE(LocalizationManager::Initialized());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("content = Text/English.json")));
    EXPECT_THAT(log.TakeFaults(), SizeIs(1));
}

TEST_F(Localization, TimersShowTheirTwoLargestUnits) {
    LocalizationManager::SetLanguage(Language::English);
    const std::pair<float, const char*> cases[] = {{-5, "0s"},        {59998, "59s"},    {59999.4f, "1m"},
                                                   {61'000, "1m 1s"}, {3'630'000, "1h"}, {3'660'000, "1h 1m"},
                                                   {8.7e7f, "1d"},    {9e7f, "1d 1h"},   {NAN, "0s"}};
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(TimeSpanEx::formatTimer(milliseconds), text);
    EXPECT_EQ(TimeSpanEx::formatTimer(90'000, Dhms::h), "0h");
    EXPECT_EQ(TimeSpanEx::ToStandardString(90'061), "25:01:01");
    EXPECT_EQ(TimeSpanEx::ToStandardString(4.9996f), "00:00:05");
}

TEST_F(Localization, TheBuildFillsGapsFromEnglishAndRefusesDuplicates) {
    EXPECT_EQ(Merge({{"English/a.json", R"({"yes": "Yes"})"},
                     {"English/b.json", R"({"no": "No"})"},
                     {"German/a.json", R"({"yes": "Ja"})"}}),
              std::nullopt);
    EXPECT_THAT(json::ReadObject(Files::ReadText(home.path / "out/German.json").value()),
                ElementsAre(Pair("no", "No"), Pair("yes", "Ja")));

    const auto duplicate = Optional(HasSubstr("duplicate key \"k\""));
    EXPECT_THAT(Merge({{"English/a.json", R"({"k": "1"})"}, {"English/b.json", R"({"k": "1"})"}}), duplicate);
    EXPECT_THAT(Merge({{"German/a.json", R"({"k": "1", "k": "2"})"}}), duplicate);
    EXPECT_THAT(Merge({{"Germen/a.json", "{}"}}), Optional(HasSubstr("not a supported language")));
}

TEST_F(Localization, WhatIsSoldByTheCountHasAFormForEachCountInEveryLanguage) {
    const auto soldByTheCount = [](ItemType type) {
        using enum ItemType;
        return ItemTypeEx::IsBall(type) || ItemTypeEx::IsHeal(type) || ItemTypeEx::IsResurrection(type) ||
               ItemTypeEx::IsRune(type) || type == LURE || type == INCENSE || type == SHOVEL ||
               type == EXPERIENCE_BOOSTER || type == INCUBATOR_3;
    };
    for (const Language language : LocalizationManager::SupportedLanguages()) {
        LocalizationManager::SetLanguage(language);
        for (const ItemType type : EnumValues<ItemType>()) {
            if (!soldByTheCount(type)) continue;
            const std::optional<std::string> forms =
                LocalizationManager::GetValueOrNull(fmt::format("key.item.{}.plural", EnumName(type)));
            ASSERT_TRUE(forms) << ToString(language) << " " << EnumName(type);
            std::set<std::string> categories;
            for (const auto& [category, form] : engine::strings::PluralForms(*forms))
                categories.insert(category);
            if (categories.empty()) continue; // one form for every count
            for (int count = 0; count <= 200; ++count)
                EXPECT_TRUE(categories.contains(engine::strings::PluralCategory(count, LocaleOf(language))))
                    << ToString(language) << " " << EnumName(type) << " " << count;
        }
    }
    LocalizationManager::SetLanguage(Language::English);
}

} // namespace
} // namespace KorvelithGo
