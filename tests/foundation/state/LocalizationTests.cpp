/*
 * Covers the path of a text from the language files through the build's merge and the
 * LocalizationManager to the words on screen, with plural forms and timers. Some tests write a
 * small English file and redirect the resources to it, while others go through the shipped
 * languages to find gaps in the translations. The chosen language and the resource folder are
 * shared by the whole program, so tests that change them must put them back.
 */
#include "engine/format/Json.h"
#include "engine/format/Strings.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "phone/desktop/DesktopDevice.h"
#include "protocol/EnumTraits.h"
#include "protocol/ItemTypeEx.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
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
        // The redirect has to be undone here, or later tests would read their texts from this
        // test's folder.
        Resources::Redirect(_shipped);
        phone::Phone::Reset();
    }

    // The order matters: the file must exist and the folder be redirected before SetLanguage,
    // which does the loading. Faults in the file are then found in the log.
    void UseEnglish(std::string_view file) {
        ASSERT_TRUE(Files::Write(home.path / "Text/English.json", file));
        Resources::Redirect(home.path);
        LocalizationManager::SetLanguage(Language::English);
    }

    /// What the build's merge says against these files; nothing when it succeeds.
    std::optional<std::string> Merge(const std::map<std::string, std::string>& files) {
        // Files of an earlier merge in the same test would otherwise be read again and could count
        // as duplicates.
        Files::Remove(home.path / "in");
        for (const auto& [name, content] : files)
            EXPECT_TRUE(Files::Write(home.path / "in" / name, content));
        // The script gets the input folder, the output folder and the languages it may accept. Its
        // error output goes to a file, which is read only when the exit code is not zero.
        const std::string command = fmt::format("python3 -B '{1}' '{0}/in' '{0}/out' English German 2> '{0}/error'",
                                                home.path.string(), TEXT_MERGE);
        return std::system(command.c_str()) == 0 ? std::nullopt : Files::ReadText(home.path / "error");
    }

private:
    // Taken while the fixture is built, before a test can redirect the folder.
    Files::Path _shipped = Resources::Folder();
};

TEST_F(Localization, StartsInTheStoredLanguageElseThePhonesElseEnglish) {
    // A row holds the stored name, the phone's locale and the language expected. A stored name
    // must match exactly: "german" is passed over and sr_RS decides. Thai is not offered and
    // neither is French, so that row ends at English.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"", "zh_CN", "English"},
                                                                       {"German", "fr_FR", "German"},
                                                                       {"german", "sr_RS", "SerboCroatian"},
                                                                       {"Thai", "fr", "English"}};
    for (const auto& [stored, locale, chosen] : cases) {
        Settings::SetString("UI_Language", stored);
        phone::Get<phone::DesktopDevice>().facts.locale = locale;
        GameObject::Create("Texts").Add<LocalizationManager>();
        // Reading the settings again before the checks shows that the choice was really stored,
        // including where it replaced an unusable name.
        Settings::Reload();
        EXPECT_EQ(ToString(LocalizationManager::CurrentLanguage()), chosen);
        EXPECT_EQ(Settings::GetString("UI_Language"), chosen);
    }
}

TEST_F(Localization, EveryLanguageIsShippedReportedAndThenAnnounced) {
    std::vector<bool> readiness;
    // The same listener hears both events and notes whether texts were ready. A change must give
    // false and then true: one event before the new texts are loaded and one after, when listeners
    // may look texts up.
    const auto note = Bind(&log, [&] { readiness.push_back(LocalizationManager::Initialized()); });
    LocalizationManager::onLanguageChosen.AddListener(note);
    EventBus::CHANGE_LANGUAGE.Subscribe(note);
    for (const Language language : LocalizationManager::SupportedLanguages()) {
        LocalizationManager::SetLanguage(language);
        // The exchange empties the list, so the next language is judged by its own two events.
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
    // An optional lookup gives nullopt without reporting a missing key, which is why "optional" is
    // not in the list checked at the end.
    EXPECT_EQ(LocalizationManager::GetLocalizedValueOrNull("optional"), std::nullopt);
    EXPECT_EQ(Localized("lost"), "<lost>");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("Key 'lost' references missing key 'none'")));
    // "x" leads to "y" and back to "x"; the loop must be noticed and end in a fault, not run on.
    EXPECT_EQ(Localized("x"), "<x>");
    // No argument is given for {0}, so formatting fails and the bare key is shown. The text itself
    // was found, so "a" is not reported as missing.
    EXPECT_EQ(Localized("a"), "a");
    EXPECT_THAT(log.TakeFaults(),
                ElementsAre("Circular reference detected for key 'x', last ref is 'y'",
                            StartsWith("Failed to format localization for key a: value=Hello {0}, error=")));
    EXPECT_THAT(missing, ElementsAre("lost", "x"));
}

TEST_F(Localization, ADamagedFileKeepsWhatWasRead) {
    // The null is refused, but the entry before it stays, with the number 1 turned into text.
    // Loading still counts as finished, so a damaged file costs some texts and not the start of
    // the game.
    UseEnglish(R"({"a": 1, "b": null})");
    EXPECT_EQ(Localized("a"), "1");
    EXPECT_TRUE(LocalizationManager::Initialized());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("content = Text/English.json")));
    EXPECT_THAT(log.TakeFaults(), SizeIs(1));
}

TEST_F(Localization, TimersShowTheirTwoLargestUnits) {
    LocalizationManager::SetLanguage(Language::English);
    // The second unit must be the one right below the first: 3,630,000 ms is an hour and 30 s,
    // with no full minute, so only "1h" is shown. In the same way 8.7e7 ms is a day and ten
    // minutes and gives "1d". Negative times and NaN show as zero.
    const std::pair<float, const char*> cases[] = {{-5, "0s"},        {59998, "59s"},    {59999.4f, "1m"},
                                                   {61'000, "1m 1s"}, {3'630'000, "1h"}, {3'660'000, "1h 1m"},
                                                   {8.7e7f, "1d"},    {9e7f, "1d 1h"},   {NAN, "0s"}};
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(TimeSpanEx::formatTimer(milliseconds), text);
    // The second argument is the smallest unit allowed, so 90 s gives no full hour and shows "0h".
    EXPECT_EQ(TimeSpanEx::formatTimer(90'000, Dhms::h), "0h");
    // This one takes seconds, and its hours do not wrap at a day: 90,061 = 25 * 3600 + 61.
    EXPECT_EQ(TimeSpanEx::ToStandardString(90'061), "25:01:01");
    EXPECT_EQ(TimeSpanEx::ToStandardString(4.9996f), "00:00:05");
}

TEST_F(Localization, TheBuildFillsGapsFromEnglishAndRefusesDuplicates) {
    // German lacks "no" and gets the English text, while its own "Ja" is kept.
    EXPECT_EQ(Merge({{"English/a.json", R"({"yes": "Yes"})"},
                     {"English/b.json", R"({"no": "No"})"},
                     {"German/a.json", R"({"yes": "Ja"})"}}),
              std::nullopt);
    EXPECT_THAT(json::ReadObject(Files::ReadText(home.path / "out/German.json").value()),
                ElementsAre(Pair("no", "No"), Pair("yes", "Ja")));

    const auto duplicate = Optional(HasSubstr("duplicate key \"k\""));
    // A key may stand only once per language, even when both texts are the same and even within
    // one file.
    EXPECT_THAT(Merge({{"English/a.json", R"({"k": "1"})"}, {"English/b.json", R"({"k": "1"})"}}), duplicate);
    EXPECT_THAT(Merge({{"German/a.json", R"({"k": "1", "k": "2"})"}}), duplicate);
    EXPECT_THAT(Merge({{"Germen/a.json", "{}"}}), Optional(HasSubstr("not a supported language")));
}

/// The categories of a text of forms, which must take in every count that the language's grammar tells apart.
void ExpectAFormForEachCount(Language language, const std::string& key, const std::string& forms) {
    // A text without categories gives an empty set, which fails here. Callers that allow such a
    // text must check for it first.
    std::set<std::string> categories;
    for (const auto& [category, form] : engine::strings::PluralForms(forms))
        categories.insert(category);
    ASSERT_FALSE(categories.empty()) << ToString(language) << " " << key;
    // Plural rules can look at the last two digits, as in Slovenian, where 102 takes the same form
    // as 2. Counting past 100 therefore covers cases that a short run would miss.
    for (int count = 0; count <= 200; ++count)
        EXPECT_TRUE(categories.contains(engine::strings::PluralCategory(count, LocaleOf(language))))
            << ToString(language) << " " << key << " " << count;
}

TEST_F(Localization, WhatIsSoldByTheCountHasAFormForEachCountInEveryLanguage) {
    // The items whose names are shown with a count. A new kind of item sold this way has to be
    // added here, or its missing forms go unnoticed.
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
            const std::string key = fmt::format("key.item.{}.plural", EnumName(type));
            const std::optional<std::string> forms = LocalizationManager::GetValueOrNull(key);
            ASSERT_TRUE(forms) << ToString(language) << " " << key;
            // A text with no categories serves as the one form for all counts, so it is accepted
            // here as it stands.
            if (!engine::strings::PluralForms(*forms).empty()) ExpectAFormForEachCount(language, key, *forms);
        }
    }
    // The loop leaves the last language chosen, and that choice is static, so English is set again
    // for what runs next.
    LocalizationManager::SetLanguage(Language::English);
}

TEST_F(Localization, ASentenceWithACountHasAFormForEachCountInEveryLanguage) {
    // Each text whose placeholder is a count of things; each form keeps every placeholder of the text.
    const char* const counted[] = {
        "fraction.text.youWilLGetBonus",
        "key.artifact.GAIN_NEW.desc",
        "key.artifact.GAIN_BETTER.desc",
        "key.artifact.GAIN_WORSE.desc",
        "key.artifact.GAIN_SAME.desc",
        "key.buff.tooltip.N_EXTRA_ITEMS_IN_STOP_LOOT",
        "resist.matchingCreatures",
        "key.modal.doYouWantToTransfer",
        "key.altar.pass.error",
        "key.ServiceException.Cause.NICKNAME_TOO_LONG",
        "event.log.WIZARD_BATTLE_LIMIT_ENHANCED",
        "event.log.ITEM_BOUGHT",
        "event.log.ARTIFACT_BOUGHT",
        "event.log.UPGRADE_BAG_BOUGHT",
        "event.log.UPGRADE_STORAGE_BOUGHT",
        "event.log.WIZARD_EXTRA_BATTLES",
        "event.log.WIZARD_EXTRA_BATTLES.duels",
        "event.log.MENTORSHIP_AWARD_CANDIES",
        "event.log.SHOP_CREATURE_BOUGHT",
        "event.log.SHOP_ITEM_PACK_BOUGHT",
        "key.acount.monstersCaughtCount",
        "key.acount.eggsHatchedCount",
        "quest.desc.CAPTURE_WILD_MONSTER",
        "quest.desc.CAPTURE_WILD_MONSTER_FIRE",
        "quest.desc.CAPTURE_WILD_MONSTER_WATER",
        "quest.desc.CAPTURE_WILD_MONSTER_WIND",
        "quest.desc.CAPTURE_WILD_MONSTER_EARTH",
        "quest.desc.CAPTURE_WILD_MONSTER_ELEMENT",
        "quest.desc.CHAIN_OF_STOP",
        "quest.desc.USE_PILLAR",
        "quest.desc.OPEN_CHEST",
        "quest.desc.CATCH_NEW_BESTIARY",
        "quest.desc.OPEN_EGGS",
        "quest.desc.WIN_ARENA_MONSTER",
        "quest.desc.BUY_ITEM",
        "key.shop.donate.notEnough",
        "key.reward.radar_extension.desc",
        "key.shop.donate.coins",
    };
    // Collects the placeholders as a set, so a form may repeat or reorder them. In "Buy {0} now"
    // the brace opens at 4 and closes at 6, which gives the three characters "{0}".
    const auto placeholders = [](std::string_view text) {
        std::set<std::string> found;
        for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open)
            found.emplace(text.substr(open, text.find('}', open) - open + 1));
        return found;
    };
    for (const Language language : LocalizationManager::SupportedLanguages()) {
        LocalizationManager::SetLanguage(language);
        // A std::string is made from the array's plain pointer so that ".plural" can be added to
        // it below.
        for (const std::string key : counted) {
            const std::optional<std::string> text = LocalizationManager::GetValueOrNull(key);
            const std::optional<std::string> forms = LocalizationManager::GetValueOrNull(key + ".plural");
            ASSERT_TRUE(text && forms) << ToString(language) << " " << key;
            // Stricter than for the items above: a sentence must have real categories in all the
            // languages, even where the grammar needs only one.
            ExpectAFormForEachCount(language, key, *forms);
            for (const auto& [category, form] : engine::strings::PluralForms(*forms))
                EXPECT_EQ(placeholders(form), placeholders(*text)) << ToString(language) << " " << key << " " << form;
        }
    }
    LocalizationManager::SetLanguage(Language::English);
}

TEST_F(Localization, AQuestsTaskAndAPriceAgreeWithTheirCountInTheShippedTexts) {
    // The count's last digit does not decide alone: in Polish 3 takes "monety" but 12 takes
    // "monet", and in Russian 22 and 11 differ likewise. The Polish task keeps one form for 3 and
    // 12, because the noun's case there does not change with them. Japanese has the same form for
    // one as for many.
    const std::tuple<Language, int, const char*, const char*> cases[] = {
        {Language::English, 1, "Spin 1 stop.", "1 coin"},
        {Language::English, 3, "Spin 3 stops.", "3 coins"},
        {Language::Polish, 3, "Zakręć 3 przystankami.", "3 monety"},
        {Language::Polish, 12, "Zakręć 12 przystankami.", "12 monet"},
        {Language::Russian, 22, "Посетите 22 привала.", "22 монеты"},
        {Language::Russian, 11, "Посетите 11 привалов.", "11 монет"},
        {Language::Slovenian, 2, "Zavrti 2 postaji.", "2 kovanca"},
        {Language::Japanese, 1, "スポットを1回回す。", "1コイン"},
    };
    for (const auto& [language, count, task, price] : cases) {
        LocalizationManager::SetLanguage(language);
        EXPECT_EQ(LocalizedTitles::QuestDesc("USE_PILLAR", count), task);
        EXPECT_EQ(LocalizedTitles::DonateCoins(count), price);
    }
    LocalizationManager::SetLanguage(Language::English);
}

TEST_F(Localization, ACountedTextTakesTheFormOfItsCountElseItsOwnWords) {
    UseEnglish(R"({"spin": "Spin {0} stops.", "spin.plural": "one: Spin {0} stop. | other: Spin {0} stops.",)"
               R"( "plain": "Open {0} chests.", "odd": "Buy {0}.", "odd.plural": "one: Buy {0} {1}. | other: Buy."})");
    // The first number chooses the form and the second fills {0}, so they are passed separately
    // even when they are equal.
    EXPECT_EQ(LocalizedCount("spin", 1, 1), "Spin 1 stop.");
    EXPECT_EQ(LocalizedCount("spin", 0, 0), "Spin 0 stops.");
    // English takes "other" for 21, unlike Russian, where it counts as "one".
    EXPECT_EQ(LocalizedCount("spin", 21, 21), "Spin 21 stops.");
    EXPECT_EQ(LocalizedCount("plain", 1, 1), "Open 1 chests.");
    // The chosen form wants {1}, but only one argument is given. That is logged as a fault under
    // the plural key, and the plain text "Buy {0}." is used in its place.
    EXPECT_EQ(LocalizedCount("odd", 1, 1), "Buy 1.");
    EXPECT_THAT(log.TakeFaults(), ElementsAre(StartsWith("Failed to format localization for key odd.plural")));
    // With neither a plural nor a plain text, the key is shown in angle brackets, while the OrNull
    // call leaves the decision to its caller.
    EXPECT_EQ(LocalizedCount("none", 1, 1), "<none>");
    EXPECT_EQ(LocalizationManager::GetCountedValueOrNull("none", 1, {}), std::nullopt);
}

} // namespace
} // namespace KorvelithGo
