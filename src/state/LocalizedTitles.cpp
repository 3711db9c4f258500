/*
 * Turns game types, names and counts into the keys of their texts and looks them up in the current
 * language. Where a type has both an enum and a string overload, the enum one passes its name on,
 * so both reach the same key. Counted titles go through the plural forms. The recipe functions
 * read UserProfile::config and the incense description reads UserProfile::avaUpdate, so these must
 * be present before the call.
 */
#include "state/LocalizedTitles.h"

#include "engine/format/Strings.h"
#include "state/LocalizationManager.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"
#include "util/Utils.h"

#include <fmt/format.h>

namespace KorvelithGo::LocalizedTitles {

std::string Creature(const std::optional<std::string>& alias, std::string_view name) {
    // A nickname of blanks counts as none, and the species name is shown.
    const std::string given = strings::Trim(alias.value_or(""));
    return given.empty() ? Localized(fmt::format("creature.{}", name)) : given;
}

std::string Creature(const std::optional<std::string>& alias, CreatureType name) {
    return Creature(alias, EnumName(name));
}

std::string Candie(std::string_view candy) {
    return Localized(fmt::format("key.candy.{}", candy));
}

std::string Candie(CreatureType candy) {
    return Candie(EnumName(candy));
}

std::string Element(ElementType element) {
    return Localized(fmt::format("element.type.{}", element));
}

std::string Artifact(std::string_view artifact) {
    return Localized(fmt::format("key.artifact.{}", artifact));
}

std::string Artifact(ArtifactName artifact) {
    return Artifact(EnumName(artifact));
}

std::string ArtifactDescription(std::string_view artifact) {
    return Localized(fmt::format("key.artifact.{}.description", artifact));
}

std::string ArtifactDescriptionLong(std::string_view artifact) {
    return Localized(fmt::format("key.artifact.{}.description.long", artifact));
}

std::string Buff(BuffType buff) {
    return Localized(fmt::format("key.buff.{}", buff));
}

std::string Item(std::string_view item) {
    return Localized(fmt::format("key.item.{}", item));
}

std::string Item(ItemType item) {
    return Item(EnumName(item));
}

std::string ItemForCount(std::string_view item, int count) {
    // The count chooses the form but is not passed as an argument, so the text cannot print it;
    // ItemCount puts the number in front.
    return LocalizedCount(fmt::format("key.item.{}", item), count);
}

std::string ItemCount(ItemType item, int count) {
    return fmt::format("{} {}", count, ItemForCount(EnumName(item), count));
}

std::string ItemDescription(ItemType item) {
    const std::string key = fmt::format("key.item.{}.description", item);
    if (item != ItemType::INCENSE) return Localized(key);
    // The group name is itself a key, so it is translated before it goes into the description.
    return Localized(key, Localized(UserProfile::avaUpdate->incenseGenMonstersGroupName));
}

// The type needs its namespace here, because this function has the same name and hides it.
std::string InstantUseItem(KorvelithGo::InstantUseItem item, const std::string& time) {
    return Localized(fmt::format("key.instantuseitem.{}", item), time);
}

std::string Recipe(RecipeType recipe, int level) {
    const std::string title = Localized(fmt::format("key.recipe.{}", recipe));
    const FConfig& config = *UserProfile::config;
    // The lookup comes first because at() throws for a recipe that is not in the map. Level 2 of a
    // recipe with three levels gets "II" after its title; a recipe with a single level gets no
    // number.
    const bool numbered = config.FindRecipeConfig(recipe, level) && config.recipes.at(recipe).size() > 1;
    return numbered ? title + " " + Utils::ToRoman(level) : title;
}

std::string RecipeDescr(RecipeType recipe, int level) {
    const Ptr<FRecipeConfig> config = UserProfile::config->FindRecipeConfig(recipe, level);
    // A level without a configuration has no duration to show, so its title stands in for the
    // description.
    if (!config) return Recipe(recipe, level);

    const std::string key = fmt::format("key.recipe.descr.{}", recipe);
    const std::string duration = TimeSpanEx::ToUserString(float(config->duration));
    // The order of arguments is tied to the placeholders in the texts: the radius recipe has the
    // percentage as {0} and the duration as {1}, the double drop has them the other way round, and
    // the others take the duration alone.
    switch (recipe) {
    case RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1: return Localized(key, config->percent, duration);
    case RecipeType::RECIPE_DOUBLE_DROP_FROM_STOPS_1: return Localized(key, duration, config->percent);
    default: return Localized(key, duration);
    }
}

std::string QuestTitle(std::string_view quest) {
    return Localized(fmt::format("quest.title.{}", quest));
}

std::string QuestDesc(std::string_view quest, int count) {
    // The first count picks the plural form, the second fills {0}.
    return LocalizedCount(fmt::format("quest.desc.{}", quest), count, count);
}

std::string TutorQuestName(std::string_view questName, const std::vector<FormatArg>& args) {
    // The list is passed on as it is, so its first element fills {0}, its second {1}.
    return Localized(fmt::format("quest.tutor.{}.name", questName), args);
}

std::string TutorQuestDesc(std::string_view questName, const std::vector<FormatArg>& args) {
    return Localized(fmt::format("quest.tutor.{}.desc", questName), args);
}

std::string DonateCoins(int qty) {
    // As in QuestDesc, the quantity is given twice: once for the grammar, once to be printed.
    return LocalizedCount("key.shop.donate.coins", qty, qty);
}

std::string SaleSet(SaleSetType saleSetType) {
    return Localized(fmt::format("key.shop.saleSet.{}", saleSetType));
}

std::string PersonalizationTitle(PersonalizedStop type) {
    return Localized(fmt::format("stop.personalized.{}", type));
}

std::string PersonalizationDescription(PersonalizedStop type) {
    return Localized(fmt::format("stop.personalized.descr.{}", type));
}

} // namespace KorvelithGo::LocalizedTitles
