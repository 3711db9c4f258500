// How messages show in logs.

#include "engine/format/NumberFormat.h"
#include "protocol/WireValue.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FActiveObject.h"
#include "protocol/messages/FAuthData.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FLootItemDistance.h"
#include "protocol/messages/FRewardBuff.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// Turns every argument type into a string, so the pattern is checked at compile time against what
// is really formatted: one text for each value.
template <class>
using TextOf = std::string;

/// Every argument shows as a `WireValue` does, an absent one as nothing.
template <class... Values>
std::string Text(fmt::format_string<TextOf<Values>...> pattern, const Values&... values) {
    // Each value becomes text before the pattern is applied, so a placeholder may carry only
    // options that suit strings; a numeric precision would not compile. Booleans come out as
    // "True" and "False", and enumeration members by name.
    return fmt::format(pattern, WireValue(values).ToString()...);
}

// Needed because a vector turned into a `WireValue` prints only the name of its class. An absent
// message leaves an empty place: a, nothing and b give "a, , b". An empty list gives an empty
// text.
template <class T>
std::string Joined(const std::vector<Ptr<T>>& messages) {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const Ptr<T>& message : messages)
        texts.push_back(WireValue(message).ToString());
    return fmt::to_string(fmt::join(texts, ", "));
}

// Latitude comes first, then longitude, with a space between; both use the same pattern.
std::string Degrees(const GeoCoords& position, std::string_view pattern) {
    return engine::FormatNumber(position.latitude, pattern) + " " + engine::FormatNumber(position.longitude, pattern);
}

} // namespace

// Five decimals, against three in the user's form. This is also the text that other messages show
// for their coordinates, as `WireValue` calls the message's own `ToString`.
std::string GeoCoords::ToString() const {
    return Degrees(*this, "###.00000");
}

std::string GeoCoords::ToUserString() const {
    return Degrees(*this, "###.000");
}

std::string Tile::ToUserString() const {
    return Text("x={}, y={}, zoom={}", x, y, zoom);
}

std::string FTile::ToString() const {
    // The tile is read without a check and must be set; the dungeon may be absent, which leaves
    // nothing after the equals sign.
    return Text("zoom:{}; x: {}; y: {}; dungeionId = {}", tile->zoom, tile->x, tile->y, dungeonId);
}

std::string AuthData::ToString() const {
    return Text("AuthType: {0}, profileId: {1}", authType, profileId);
}

std::string FAuthData::ToString() const {
    // The whole text of `info` is nested here, so a change to that message's own form shows in
    // this one too.
    return Text("Info: {0}", info);
}

std::string FClientRequest::ToString() const {
    // A request without a position prints the shared unknown one, whose accuracy is -1, so the
    // reference is always bound to a real object.
    const GeoCoordsWithAccuracy& at = *(coordsWithAccuracy ? coordsWithAccuracy : GeoCoordsWithAccuracy::UNKNOWN);
    // Doubled braces print as single ones; the rest are placeholders.
    return Text("FClientRequest{{time={}, latitude={}, longitude={}, horizontalAccuracy={}}}", time, at.latitude,
                at.longitude, at.horizontalAccuracy);
}

std::string FWildCreature::ToString() const {
    // The numbers tie each label to the position of its argument. A field added in the middle
    // shifts all the later ones, so pattern and arguments must change together.
    return Text("Id: {0}, RelatedBuildingId: {1}, IncenseUserId: {2}, Coords: {3}, Name: {4}, Entry: {5}, "
                "IsFirstCreature: {6}, Ttl: {7}, ScaleCollider: {8}, Chest: {9}, Ancient: {10}",
                id, relatedBuildingId, incenseUserId, coords, name, entry, isFirstCreature, ttl, scaleCollider, chest,
                ancient);
}

std::string FActiveObject::ToString() const {
    // Absent fields keep their label and show nothing after it, so the labels stay in the same
    // order in every entry.
    return Text("CombinedName: {0}, ArenaId: {1}, CreatureType: {2}, CreatureAlias: {3}, CreatureCp: {4}, Level: {5}, "
                "AllianceType: {6}, TimeLeft: {7}, Lost: {8}, Coords: {9}, BuildingAlias: {10}, Favorite: {11}, "
                "DefenderCpBuff: {12}, Protection: {13}",
                combinedName, arenaId, creatureType, creatureAlias, creatureCp, level, allianceType, timeLeft, lost,
                coords, buildingAlias, favorite, defenderCpBuff, protection);
}

std::string FUserCreature::ToString() const {
    // Placeholders run from 0 to 34 and must match the 35 arguments below in order. The
    // compile-time check catches a number with no argument, but not two fields swapped, since all
    // of them are texts by then.
    return Text("Id: {0}, Name: {1}, Alias: {2}, BaseCp: {3}, Cp: {4}, Level: {5}, Dps: {6}, Hp: {7}, TotalHp: {8}, "
                "IsArenaDefender: {9}, IsLibraryDefender: {10}, ElementType: {11}, Tier: {12}, MainSkill: {13}, "
                "MainSkillDps: {14}, MainSkillEps: {15}, ChargedSkill: {16}, ChargedSkillDps: {17}, "
                "ChargedSegments: {18}, ResistFor: {19}, Resist: {20}, HasMaxResist: {21}, AttackValue: {22}, "
                "StaminaValue: {23}, IsAttacker: {24}, Ancient: {25}, Improvable: {26}, ImproveDustCost: {27}, "
                "ImproveCandiesCost: {28}, PossibleEvolutions: {29}, CandyType: {30}, Group: {31}, GotchaTime: {32}, "
                "CreadexIndex: {33}, Permanent: {34}",
                id, name, alias, baseCp, cp, level, dps, hp, totalHp, isArenaDefender, isLibraryDefender, elementType,
                tier, mainSkill, mainSkillDps, mainSkillEps, chargedSkill, chargedSkillDps, chargedSegments, resistFor,
                resist, hasMaxResist, attackValue, staminaValue, isAttacker, ancient, improvable, improveDustCost,
                improveCandiesCost, possibleEvolutions, candyType, group, gotchaTime, creadexIndex, permanent);
}

std::string FUserCreaturesList::ToString() const {
    // The creatures are separated by ", ", which also separates the fields inside each of them; a
    // new creature is recognised by its first label.
    return "UserCreatures: " + Joined(userCreatures);
}

std::string FLootItemDistance::ToString() const {
    return Text("Buddy: {0}, InfiniteIncubator: {1}, SimpleIncubator: {2}, HatchedEgg: {3}", buddy, infiniteIncubator,
                simpleIncubator, hatchedEgg);
}

std::string FBagItem::ToString() const {
    return Text("FBagItem{{type={}, count={}, removable={}, stack={}}}", type, count, removable, stack);
}

std::string FFightUpdate::ToString() const {
    // The line break inside the pattern spreads one update over two lines of the log.
    return Text("FFightUpdate(attackers = {}\ndefenders={})", attackers, defenders);
}

std::string FEncounterUpdate::ToString() const {
    // A side that is absent prints as nothing, so the label stands alone.
    return Text("FEncounterUpdate(attacker = {}\ndefender={})", attacker, defender);
}

std::string FRewardedVideoOption::ToString() const {
    return Text("RewardId: {0}, WatchedToday: {1}, DailyLimit: {2}, RefreshTimeLeft: {3}, ErrorKey: {4}", rewardId,
                watchedToday, dailyLimit, refreshTimeLeft, errorKey);
}

std::string FRewardedVideoUpdate::ToString() const {
    // The options are joined beforehand, and the finished text passes through `Text` unchanged.
    // Each option contributes its own `ToString`, defined above.
    return Text("Provider: {0}, Source: {1}, Options: {2}, OptionsViewed: {3}", provider, source, Joined(options),
                optionsViewed);
}

std::string FRewardBuff::ToString() const {
    // The duration is printed as the bare number in the message, with no unit added.
    return Text("BuffType: {0}, Duration: {1}, Reference: {2}, isEncounter: {3}", buffType, duration, reference,
                isEncounter);
}

} // namespace KorvelithGo
