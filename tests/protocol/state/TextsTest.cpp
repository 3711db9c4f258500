/*
 * Checks the texts the player reads: errors, titles, descriptions, aliases and egg progress. The
 * fixture loads an empty language and shares one configuration with the user profile, so a case
 * writes its texts into that configuration and the lookups find them there. One case goes the
 * other way and loads the shipped English to find keys that have no text. Language and profile are
 * static state, which is why the fixture sets them anew before a case.
 */
#include "engine/storage/Resources.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FTutorQuest.h"
#include "state/BuildingAlias.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {
namespace {

using namespace std::chrono_literals;

/// No language is loaded, so every text comes from the server's: whatever an earlier case of the process loaded
/// gives way to a language of no texts.
class Texts : public support::SceneTest {
protected:
    Texts() {
        // The profile gets the same object that the fixture holds, so texts a case assigns later
        // are seen at once. The member's initializer has already run when this body starts.
        UserProfile::config = config;
        const Files::Path shipped = Resources::Folder();
        EXPECT_TRUE(Files::Write(home.path / "Text/English.json", "{}"));
        Resources::Redirect(home.path);
        // The language must be set while the resources point at the folder with the empty file.
        // Afterwards the shipped folder comes back, so a later SetLanguage reads the real texts.
        LocalizationManager::SetLanguage(Language::English);
        Resources::Redirect(shipped);
    }

    Ptr<FConfig> config = New<FConfig>();
};

TEST_F(Texts, AnErrorFormatsItsArguments) {
    // Covers an argument of several kinds: the float is rounded to one place, 2.25 to 2.3, an enum
    // shows its name, a bool is capitalised and null leaves nothing after the bar.
    config->clientTexts = {{"key.ServiceException.Cause.FAR", "{0} {1:F1} {2} {3}|{4}"}};
    const FServiceError error("FAR", {std::int64_t(404), 2.25f, ItemType::LURE, true, nullptr});
    EXPECT_EQ(error.GetLocalizedMessage(), "404 2.3 LURE True|");
}

TEST_F(Texts, ABanShowsItsEndAsExactlyAsItMatters) {
    config->clientTexts = {{"key.ServiceException.Cause.USER_BANNED", "banned {0}"},
                           {"key.ServiceException.Cause.USER_BANNED.CHEAT", "cheated {0}"}};
    const auto in = [&](std::chrono::milliseconds time) { return clock->UtcMilliseconds() + time.count(); };
    // An end 48 hours away is shown with its time of day, one 720 hours away by its date alone.
    const std::int64_t soon = in(48h), late = in(720h);
    const std::string dateAndTime = TimeHelper::ToDateTimeString(DateTime::FromMilliseconds(soon));
    const std::string date = TimeHelper::ToDateString(DateTime::FromMilliseconds(late));

    // The first argument picks a text of its own if there is one, else the general text serves.
    // The end may arrive as an integer, a double or digits in a string. Without a usable end even
    // CHEAT falls back to the general text with an empty place; that covers a missing argument, a
    // word, NaN and a number too large for a date.
    const std::pair<std::vector<WireValue>, std::string> cases[]{
        {{"CHEAT", soon}, "cheated " + dateAndTime},
        {{"OTHER", late}, "banned " + date},
        {{nullptr, double(late)}, "banned " + date},
        {{"OTHER", std::to_string(late)}, "banned " + date},
        {{}, "banned "},
        {{"CHEAT"}, "banned "},
        {{"CHEAT", "soon"}, "banned "},
        {{"CHEAT", double(NAN)}, "banned "},
        {{"CHEAT", std::numeric_limits<std::int64_t>::max()}, "banned "},
    };
    for (const auto& [args, text] : cases)
        EXPECT_EQ(FServiceError("USER_BANNED", args).GetLocalizedMessage(), text);
}

TEST_F(Texts, RecipesShowTheirLevelOnlyWhereThereAreSeveral) {
    constexpr auto radius = RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1;
    // The last of these gets texts but no entry in the configured recipes, so it has no level at
    // all.
    constexpr auto drop = RecipeType::RECIPE_DOUBLE_DROP_FROM_STOPS_1, unknown = RecipeType::RECIPE_MOVE_STOP;
    for (const auto& [recipe, title] : {std::pair{radius, "Reach"}, {drop, "Plenty"}, {unknown, "Move"}}) {
        config->clientTexts[fmt::format("key.recipe.{}", recipe)] = title;
        // Both places are filled so that the order of the arguments shows: the radius recipe
        // passes its percentage first, the drop recipe its duration.
        config->clientTexts[fmt::format("key.recipe.descr.{}", recipe)] = "{0}, {1}";
    }
    const auto level = New<FRecipeConfig>();
    level->percent = 50;
    level->duration = 3600;
    // Two levels for the radius, one for the drop. The numeral therefore appears on \"Reach II\"
    // but not on \"Plenty\".
    config->recipes = {{radius, {level, level}}, {drop, {level}}};

    using namespace LocalizedTitles;
    EXPECT_EQ(Recipe(radius, 2), "Reach II");
    EXPECT_EQ(Recipe(drop, 1), "Plenty");
    EXPECT_EQ(RecipeDescr(radius, 1), "50, " + TimeSpanEx::ToUserString(3600));
    EXPECT_EQ(RecipeDescr(drop, 1), TimeSpanEx::ToUserString(3600) + ", 50");
    // Level numbers start at 1, so 0 and 3 miss a recipe of two levels, and the last recipe has
    // none. Titles then go without a numeral and the description falls back to the title, while
    // asking the configuration directly throws.
    for (const auto& [recipe, number, title] :
         {std::tuple{radius, 0, "Reach"}, {radius, 3, "Reach"}, {unknown, 1, "Move"}}) {
        EXPECT_EQ(Recipe(recipe, number), title);
        EXPECT_EQ(RecipeDescr(recipe, number), title);
        EXPECT_THROW(config->GetRecipeConfig(recipe, number), std::out_of_range);
    }
}

TEST_F(Texts, AnAliasCountsUnlessItIsBlank) {
    config->clientTexts = {{"creature.MONSTER_FIRE_1", "Ember"},
                           {"key.combined.arena", "{0} {1} Arena {2}"},
                           {"key.combined.first.200", "Old"},
                           {"key.combined.second.2", "Oak"}};
    // An alias is trimmed before use, and one of blanks counts as none.
    EXPECT_EQ(LocalizedTitles::Creature(" Bob ", CreatureType::MONSTER_FIRE_1), "Bob");
    EXPECT_EQ(LocalizedTitles::Creature("  ", CreatureType::MONSTER_FIRE_1), "Ember");
    EXPECT_EQ(BuildingAlias::GetDisplayName("  North Gate  ", 0x010002C8), "North Gate");
    // Without an alias the name is built from the id: the low byte 0xC8 is 200 and selects
    // \"Old\", the next byte is 2 and selects \"Oak\". The third place stays empty and leaves no
    // trailing blank.
    EXPECT_EQ(BuildingAlias::GetDisplayName(std::nullopt, 0x010002C8), "Old Oak Arena");
}

TEST_F(Texts, IncenseAndQuestsNameWhatTheyAreAbout) {
    config->clientTexts = {{"key.item.INCENSE.description", "Lures {0}"},
                           {"group.fire", "flames"},
                           {"quest.tutor.catch.name", "Catch {0}"},
                           {"element.type.WIND", "Wind"}};
    // The group name is itself a text key, so it is looked up before it goes into the description.
    UserProfile::avaUpdate->incenseGenMonstersGroupName = "group.fire";
    EXPECT_EQ(LocalizedTitles::ItemDescription(ItemType::INCENSE), "Lures flames");

    FTutorQuest quest;
    quest.name = "catch";
    // With no element set the place is empty, and here the blank before it remains.
    EXPECT_EQ(quest.LocalizedName(), "Catch ");
    quest.elementType = ElementType::WIND;
    EXPECT_EQ(quest.LocalizedName(), "Catch Wind");
}

/// Each member of `E` in turn.
template <class E>
void ForEach(auto visit) {
    // Relies on the members being numbered from 0 without gaps, since ordinals are cast straight
    // to the enum.
    for (int ordinal = 0; ordinal < EnumTraits<E>::count; ++ordinal)
        visit(E(ordinal));
}

TEST_F(Texts, EnglishNamesEveryThingOfTheGame) {
    // The fixture left the language empty but put the shipped folder back, so this second call
    // loads the real English texts.
    LocalizationManager::SetLanguage(Language::English);
    std::vector<std::string> missing;
    // Missing keys are gathered rather than failed one by one, so a single run reports the whole
    // list at the end.
    LocalizationManager::onMissingKey.AddListener(Bind(&log, [&](std::string_view key) { missing.emplace_back(key); }));
    UserProfile::avaUpdate->incenseGenMonstersGroupName = "element.type.FIRE"; // a key that the server names
    using namespace LocalizedTitles;
    const auto level = New<FRecipeConfig>();
    ForEach<RecipeType>([&](RecipeType recipe) {
        // A recipe needs two configured levels here, or its title would carry no numeral and the
        // check for \" II\" would fail.
        config->recipes[recipe] = {level, level};
        EXPECT_THAT(Recipe(recipe, 2), testing::EndsWith(" II"));
        // The result is dropped on purpose: the lookup alone makes the listener report a missing
        // key. The calls below work the same way.
        RecipeDescr(recipe, 1);
    });
    ForEach<ItemType>([](ItemType item) { Item(item), ItemDescription(item); });
    ForEach<ArtifactName>([](ArtifactName artifact) {
        Artifact(artifact), ArtifactDescription(EnumName(artifact)), ArtifactDescriptionLong(EnumName(artifact));
    });
    ForEach<CreatureType>([](CreatureType creature) { Creature(std::nullopt, creature), Candie(creature); });
    ForEach<BuffType>(Buff);
    ForEach<ElementType>(Element);
    ForEach<KorvelithGo::InstantUseItem>([](auto item) { LocalizedTitles::InstantUseItem(item, "1m"); });
    ForEach<PersonalizedStop>(
        [](PersonalizedStop stop) { PersonalizationTitle(stop), PersonalizationDescription(stop); });
    ForEach<SaleSetType>(SaleSet);
    DonateCoins(100);
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_EQ(Artifact(ArtifactName::ARTIFACT_TELEPATHY_6), "Telepathy VI");
    // The level was left at its defaults, hence 0 percent and 0 seconds.
    EXPECT_EQ(RecipeDescr(RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1, 1), "Reach 0% farther for 0s.");
}

TEST_F(Texts, AnEggShowsItsProgressCutDown) {
    config->clientTexts = {{"key.egg.passedDistance.simple", "{0}/{1}"},
                           {"key.egg.passedDistance.roost", "{0}:{1}/{2}"}};
    // Distances are divided by 1000 and cut, not rounded: 1239 gives 1.23, where rounding would
    // give 1.24. A roost egg shows the fraction in sixtieths: 2.5 gives 2:30, and 0.999 is 59.94
    // sixtieths, shown as 0:59.
    for (const auto& [roost, passed, total, text] : {std::tuple{false, 1239.f, 5000.f, "1.23/5"},
                                                     {true, 2.5f, 12.f, "2:30/12"},
                                                     {true, 0.999f, 12.f, "0:59/12"}}) {
        FEgg egg;
        egg.isEggForRoost = roost;
        egg.passedDistance = passed;
        egg.totalDistance = total;
        EXPECT_EQ(egg.GetProgressTxt(), text);
    }
}

} // namespace
} // namespace KorvelithGo
