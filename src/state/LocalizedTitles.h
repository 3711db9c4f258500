// The one place that forms the text keys of the game's things. A missing text shows as its key in angle brackets.
#pragma once

#include "engine/format/Format.h"
#include "protocol/Enums.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KorvelithGo::LocalizedTitles {

/// The alias, trimmed, unless it is blank.
std::string Creature(const std::optional<std::string>& alias, std::string_view name);
std::string Creature(const std::optional<std::string>& alias, CreatureType name);
std::string Candie(std::string_view candy);
std::string Candie(CreatureType candy);
std::string Element(ElementType element);

std::string Artifact(std::string_view artifact);
std::string Artifact(ArtifactName artifact);
std::string ArtifactDescription(std::string_view artifact);
std::string ArtifactDescriptionLong(std::string_view artifact);
std::string Buff(BuffType buff);

std::string Item(std::string_view item);
std::string Item(ItemType item);
/// The name in the form that the count takes, where the texts give the forms ("Lures" for 3); else as it stands.
std::string ItemForCount(std::string_view item, int count);
/// The count and the name in that form ("3 Lures").
std::string ItemCount(ItemType item, int count);
std::string ItemDescription(ItemType item);
std::string InstantUseItem(KorvelithGo::InstantUseItem item, const std::string& time);

/// Both give the bare title for a recipe or level that the configuration lacks.
std::string Recipe(RecipeType recipe, int level);
std::string RecipeDescr(RecipeType recipe, int level);

std::string QuestTitle(std::string_view quest);
std::string QuestDesc(std::string_view quest, int count);
std::string TutorQuestName(std::string_view questName, const std::vector<engine::FormatArg>& args);
std::string TutorQuestDesc(std::string_view questName, const std::vector<engine::FormatArg>& args);

std::string DonateCoins(int qty);
std::string SaleSet(SaleSetType saleSetType);
std::string PersonalizationTitle(PersonalizedStop type);
std::string PersonalizationDescription(PersonalizedStop type);

} // namespace KorvelithGo::LocalizedTitles
