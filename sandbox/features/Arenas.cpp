// Arenas and libraries: who holds them and with which defenders, bots for the other players; adding and removing
// defenders, attacking with the player's creatures and the outcome from the reported sums, prestige and levels, the
// tribute of the arenas held, the library's points, the owned list, and the choice of an alliance.

#include "sandbox/features/Arenas.h"

#include "protocol/messages/FActiveObject.h"
#include "protocol/messages/FActiveObjectsUpdate.h"
#include "protocol/messages/FAllianceChooseRequest.h"
#include "protocol/messages/FArena.h"
#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FAttackArenaRequest.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FDefenderDetails.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/Refusal.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Fighters.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

// Rates for one arena over one hour. TributeNow multiplies them by the hours passed and by the
// arenas held, so a rate of 20 dust gives 60 after an hour and a half with two arenas.
struct TributeRate {
    int dust = 0;
    float coins = 0;
    int experience = 0;
    void Fields(auto&& field) {
        field("dust", dust);
        field("coins", coins);
        field("experience", experience);
    }
};

// The numbers behind the arena rules, read through Rules(). Durations here are in seconds, while
// the times kept in the book and call.now are in milliseconds, hence the factors of 1000 wherever
// the two meet.
struct ArenaRules {
    static constexpr std::string_view file = "sandbox/arenas.json";

    int minUseLevel = 1, maxDefenders = 6, maxArenas = 10;
    int protectionSeconds = 0, remoteCharges = 0, remoteCooldown = 0, restrictionSeconds = 0;
    TributeRate tributePerHour;
    int tributeCooldown = 0, libraryRequired = 1, libraryWaitCooldown = 0, lostSeconds = 1;
    int prestigePerDefender = 0, clearedBonus = 0, allianceBonus = 0;
    Goods victoryGoods;
    float resultScreenDelay = 0;
    std::vector<std::string> botNames;
    std::vector<CreatureType> botSpecies;
    // Not words but counts: the first entry is how many first words a name can draw from, the
    // second how many second words. CombinedName divides by them, so a listed count must be above
    // zero.
    std::vector<int> nameWords;

    void Fields(auto&& field) {
        field("minUseLevel", minUseLevel);
        field("maxDefenders", maxDefenders);
        field("maxArenas", maxArenas);
        field("protectionSeconds", protectionSeconds);
        field("remoteCharges", remoteCharges);
        field("remoteCooldown", remoteCooldown);
        field("restrictionSeconds", restrictionSeconds);
        field("tributePerHour", tributePerHour);
        field("tributeCooldown", tributeCooldown);
        field("libraryRequired", libraryRequired);
        field("libraryWaitCooldown", libraryWaitCooldown);
        field("lostSeconds", lostSeconds);
        field("prestigePerDefender", prestigePerDefender);
        field("clearedBonus", clearedBonus);
        field("victoryGoods", victoryGoods);
        field("allianceBonus", allianceBonus);
        field("resultScreenDelay", resultScreenDelay);
        field("botNames", botNames);
        field("botSpecies", botSpecies);
        field("nameWords", nameWords);
    }
};

const ArenaRules& Rules() {
    return Table<ArenaRules>();
}

/// A bot's defender carries its creature; the player's names one in the storage.
struct Defender {
    std::string ownerName;
    int ownerLevel = 1;
    AllianceType alliance{};
    int appearance = -100;
    // This flag alone decides whose defender it is: IsPlayers, OwnerName and Release go by it, and
    // the name and level stored above are shown for bots only.
    bool bot = true;
    // For a player's defender only the id in here is filled in. Its health, strength and alias
    // must be read from the storage by that id, as DetailsOf does.
    Creature creature;

    void Fields(auto&& field) {
        field("ownerName", ownerName);
        field("ownerLevel", ownerLevel);
        field("alliance", alliance);
        field("appearance", appearance);
        field("bot", bot);
        field("creature", creature);
    }
};

// One building as this player's world holds it. Owner and defenders go together: when the last
// defender leaves, is beaten or is driven out by the player, the owner is reset and level and
// prestige return to zero.
struct ArenaState {
    BuildingType type = BuildingType::ARENA;
    // Empty means neutral, and then a player with an alliance can take the building by adding a
    // defender.
    std::optional<AllianceType> owner;
    int level = 0, prestige = 0;
    std::vector<Defender> defenders;
    // Both are server times in milliseconds. A protectedUntil of zero lies in the past and so
    // means no protection; updated is what OnWorldUpdate compares with the time the client sends.
    int64_t protectedUntil = 0, updated = 1;
    std::optional<std::string> alias;
    bool favorite = false;
    int combinedName = 0;
    // Kept here so that details, the owned list and the map tile can be worked out from the book
    // without looking the building up again.
    double latitude = 0, longitude = 0;

    void Fields(auto&& field) {
        field("type", type);
        field("owner", owner);
        field("level", level);
        field("prestige", prestige);
        field("defenders", defenders);
        field("protectedUntil", protectedUntil);
        field("updated", updated);
        field("alias", alias);
        field("favorite", favorite);
        field("combinedName", combinedName);
        field("latitude", latitude);
        field("longitude", longitude);
    }
};

/// One that a control asked for.
struct AskedArena {
    std::string id, kind;
    int defenders = 0;
    void Fields(auto&& field) {
        field("id", id);
        field("kind", kind);
        field("defenders", defenders);
    }
};

/// What this account's world holds of arenas and libraries, and its own part in them.
struct ArenaBook {
    static constexpr std::string_view key = "arenas";

    // By building id. A std::map leaves references to its entries valid when others are inserted,
    // which StateOf and Find rely on when they hand out references and pointers into it.
    std::map<std::string, ArenaState> arenas;
    /// Those the player's creatures were driven out of, until when, in server time.
    std::map<std::string, int64_t> lost;
    // The start of the running tribute count and the time of the last collection, in milliseconds.
    // Zero means that no count has begun, or that nothing has been collected yet and no cooldown
    // applies.
    int64_t tributeFrom = 0, lastCollected = 0;
    // Library points count from libraryFrom, zero meaning not begun; until libraryWaitUntil has
    // passed the library is not ready, however many points there are.
    int64_t libraryFrom = 0, libraryWaitUntil = 0;
    int remoteChargesUsed = 0;
    int64_t remoteChargesBack = 0;
    /// The building last opened, whose details follow a choice of alliance made from it.
    std::string lastOpened;
    /// Those the controls asked for, placed at the next look around: id, kind, defenders.
    std::vector<AskedArena> toPlace;

    void Fields(auto&& field) {
        field("arenas", arenas);
        field("lost", lost);
        field("tributeFrom", tributeFrom);
        field("lastCollected", lastCollected);
        field("libraryFrom", libraryFrom);
        field("libraryWaitUntil", libraryWaitUntil);
        field("remoteChargesUsed", remoteChargesUsed);
        field("remoteChargesBack", remoteChargesBack);
        field("lastOpened", lastOpened);
        field("toPlace", toPlace);
    }
};

/// The open fight, which the report must match.
struct ArenaFight {
    static constexpr std::string_view key = "arena-fight";

    std::string arenaId, battleId;
    // The ids sent into the fight. Report refuses an item whose attacker is not among them.
    std::vector<std::string> attackers;

    void Fields(auto&& field) {
        field("arenaId", arenaId);
        field("battleId", battleId);
        field("attackers", attackers);
    }
};

// Xors in each byte, then multiplies, with the unsigned overflow wrapping. Starting owner,
// garrison and name all come from this number, so a change here gives other results for every id
// not yet in the book. The cast to uint8_t makes the result the same whether char is signed or
// not.
uint64_t HashOf(std::string_view text) {
    uint64_t hash = 1469598103934665603ULL;
    for (const char c : text)
        hash = (hash ^ uint8_t(c)) * 1099511628211ULL;
    return hash;
}

// A creature with less health than HP_EPSILON counts as defeated, so a tiny remainder from float
// arithmetic does not let it fight.
bool CanFight(const FUserCreature& creature) {
    return !creature.isArenaDefender && creature.hp >= FUserCreature::HP_EPSILON;
}

/// Whole, and not defending already.
bool CanDefend(const FUserCreature& creature) {
    // Health is a float, so being whole is tested within HP_EPSILON and not for equality.
    return CanFight(creature) && creature.totalHp - creature.hp < FUserCreature::HP_EPSILON;
}

AllianceType Other(AllianceType alliance) {
    return alliance == AllianceType::RED ? AllianceType::BLUE : AllianceType::RED;
}

// The prestige that completes the given level. The level is clamped into the table: with ten
// entries, level 12 reads the last one, index 9, and a negative level reads the first. An empty
// table gives 0.
int NextLevelPrestige(const FConfig& config, int level) {
    const auto& table = config.arenaLevelsThreshold;
    if (table.empty()) return 0;
    return table[size_t(std::clamp(level, 0, int(table.size()) - 1))];
}

// Makes one bot defender from the arena's seed and its place in the garrison, so who it is depends
// on these two and not on when it is made. The multiplier keeps the seeds of neighbouring places
// apart.
Defender Bot(AllianceType alliance, uint64_t seed, int index) {
    const ArenaRules& rules = Rules();
    engine::Random random(seed + uint64_t(index) * 7919);
    Defender bot;
    bot.alliance = alliance;
    // Neighbouring places take neighbouring names, so a garrison repeats a name only when it
    // outgrows the list. With four names and seed 10, places 0, 1 and 2 take entries 2, 3 and 0.
    bot.ownerName = rules.botNames.empty() ? "Bot" : rules.botNames[(seed + uint64_t(index)) % rules.botNames.size()];
    bot.ownerLevel = 8 + random.Int(0, 12);
    bot.appearance = alliance == AllianceType::RED ? -101 : -100;
    // The index is drawn with the list's size as the upper bound, which relies on Int leaving that
    // bound out. By the same reading the owner's level above lies between 8 and 19. Without a list
    // the default species is used.
    const CreatureType species =
        rules.botSpecies.empty() ? CreatureType{} : rules.botSpecies[random.Int(0, int(rules.botSpecies.size()))];
    // Modest, so that a player who brings a few creatures can win.
    bot.creature = MakeCreature(species, 2 + random.Int(0, 3), random);
    // A fight's report names a defender by this id, so it has to differ within a garrison, which
    // the index ensures. Seed 1234567 and index 2 give "bot-34567-2".
    bot.creature.id = fmt::format("bot-{}-{}", seed % 100000, index);
    return bot;
}

// Fills a building with bots of one side and puts the level at their number, but at least 1.
// Former defenders are simply dropped, so a caller must first Release the player's creatures among
// them, as LoseArena does. Protection is left as it was.
void Garrison(Call& call, ArenaState& state, AllianceType owner, int defenders, uint64_t seed) {
    state.owner = owner;
    state.level = std::max(1, defenders);
    // A third of the way through the level: if the table asks 12000 at this level, the building
    // starts with 4000 and can lose some prestige before it drops a level.
    state.prestige = NextLevelPrestige(call.Config(), state.level) / 3;
    state.defenders.clear();
    for (int i = 0; i < defenders; ++i)
        state.defenders.push_back(Bot(owner, seed, i));
}

// Packs a name into one number: the first word in the low eight bits, the second from bit 8, the
// kind of building from bit 24. Words count from 1, and 0 stands for a missing list. With counts
// 50 and 40, hash 123456789 gives words 40 and 4, so an arena is 40 + 4 * 256 + 16777216 =
// 16778280. A first count above 255 would spill into the second word.
int CombinedName(uint64_t hash, BuildingType type) {
    const std::vector<int>& words = Rules().nameWords;
    const int first = words.size() > 0 ? int(hash % uint64_t(words[0])) + 1 : 0;
    const int second = words.size() > 1 ? int((hash >> 16) % uint64_t(words[1])) + 1 : 0;
    return first | second << 8 | (type == BuildingType::LIBRARY ? 2 : 1) << 24;
}

/// A building of the world starts as its id says: a third neutral, the others held by a side with bots.
ArenaState& StateOf(Call& call, const FBuilding& building) {
    ArenaBook& book = call.Own<ArenaBook>();
    const auto found = book.arenas.find(building.id);
    // Once a building is in the book, its saved state wins, and neither the id nor the map's data
    // is consulted again.
    if (found != book.arenas.end()) return found->second;
    ArenaState& state = book.arenas[building.id];
    const uint64_t hash = HashOf(building.id);
    state.type = building.type;
    state.combinedName = CombinedName(hash, building.type);
    // The building must come with coordinates, as they are read without a check.
    state.latitude = building.coords->latitude;
    state.longitude = building.coords->longitude;
    // A remainder of 0 stays neutral with level 0, 1 goes to red and 2 to blue, with one or two
    // bots by the hash's parity. Hash 10 gives red with one defender, hash 11 blue with two.
    if (hash % 3 != 0)
        Garrison(call, state, hash % 3 == 1 ? AllianceType::RED : AllianceType::BLUE, 1 + int(hash % 2), hash);
    state.updated = call.now;
    return state;
}

/// The book is the player's own, so every defender that is no bot's is the player's, also after a new nickname.
bool IsPlayers(Call&, const Defender& defender) {
    return !defender.bot;
}

/// The player's own defenders go by the player's nickname of now.
std::string OwnerName(Call& call, const Defender& defender) {
    return defender.bot ? defender.ownerName : call.Own<Profile>().nickname;
}

// Protection ends at the very millisecond protectedUntil names, since the comparison is strict.
bool Protected(const Call& call, const ArenaState& state) {
    return state.protectedUntil > call.now;
}

// Counts the buildings of one type in which a creature of the player's stands. A building that
// merely belongs to the player's alliance does not count, and neither does a second kind of
// building: arenas and libraries are counted apart.
int HeldOf(Call& call, BuildingType type) {
    int held = 0;
    for (const auto& [id, state] : call.Own<ArenaBook>().arenas)
        if (state.type == type &&
            std::ranges::any_of(state.defenders, [&](const Defender& d) { return IsPlayers(call, d); }))
            ++held;
    return held;
}

/// Asked only of a player who may use arenas: a side of a game that is still closed to them is no choice yet.
Ptr<FAllianceChooseRequest> AllianceRequest(Call& call) {
    if (call.Own<Profile>().alliance || call.Own<Player>().level < Rules().minUseLevel) return nullptr;
    int red = 0, blue = 0;
    // Counts the held buildings the book knows of, leaving out neutral ones, and recommends the
    // side with fewer. With four red and three blue the advice is blue; a tie goes to red.
    for (const auto& [id, state] : call.Own<ArenaBook>().arenas)
        if (state.owner) ++(*state.owner == AllianceType::RED ? red : blue);
    auto request = New<FAllianceChooseRequest>();
    request->recommendedType = red <= blue ? AllianceType::RED : AllianceType::BLUE;
    request->bonus = Rules().allianceBonus;
    return request;
}

// Builds the full view of a building for this player. The other methods use it as their rule book
// as well: AddDefender and Attack read canAddDefender, canAttack and the limit from it and do not
// work the conditions out themselves.
Ptr<FArenaDetails> DetailsOf(Call& call, const std::string& id, ArenaState& state) {
    const ArenaRules& rules = Rules();
    const Profile& profile = call.Own<Profile>();
    ArenaBook& book = call.Own<ArenaBook>();
    // Used charges come back when the details are next asked for after their time, not by a timer.
    // The reset has to precede the lines below that report the charges.
    if (book.remoteChargesBack && book.remoteChargesBack <= call.now)
        book.remoteChargesUsed = 0, book.remoteChargesBack = 0;
    const auto details = New<FArenaDetails>();
    details->id = id;
    details->coords = New<GeoCoords>(state.latitude, state.longitude);
    details->buildingType = state.type;
    details->buildingAlias = state.alias;
    details->combinedName = state.combinedName;
    details->favorite = state.favorite;
    details->lastUpdateTime = state.updated;
    details->level = state.level;
    details->currentExp = state.prestige;
    details->nextLevelExp = NextLevelPrestige(call.Config(), state.level);
    details->ownerAlliance = state.owner;
    details->minUseLevel = rules.minUseLevel;
    details->protectionRemainingTime = Protected(call, state) ? float(state.protectedUntil - call.now) / 1000 : 0;
    details->remoteBuildingControlChargesMaxCount = rules.remoteCharges;
    details->remoteBuildingControlChargesUsed = book.remoteChargesUsed;
    // While charges are on their way back this is the seconds left, otherwise the full cooldown
    // from the rules.
    details->remoteBuildingControlCooldown =
        book.remoteChargesBack ? int((book.remoteChargesBack - call.now) / 1000) : rules.remoteCooldown;
    for (const Defender& defender : state.defenders) {
        const Creature* creature = &defender.creature;
        // The defender's own entry holds just the id for a player's creature, so the pointer is
        // turned to the one in the storage before anything is read from it.
        if (!defender.bot) creature = &call.Own<Storage>().Find(defender.creature.id);
        const Ptr<FUserCreature> described = Describe(call, *creature);
        auto shown = New<FDefenderDetails>();
        shown->creatureId = creature->id;
        shown->creatureName = creature->type;
        shown->creatureAlias = creature->alias;
        shown->creatureCp = described->cp;
        shown->elementType = described->elementType;
        shown->ancient = creature->ancient;
        // The player's own defenders show the player as now, not as when they were placed.
        shown->ownerName = OwnerName(call, defender);
        shown->ownerLevel = defender.bot ? defender.ownerLevel : call.Own<Player>().level;
        shown->allianceType = defender.alliance;
        shown->userAppearance = defender.bot ? defender.appearance : profile.appearance;
        details->defenders.push_back(shown);
    }
    // For a neutral building, or a player without an alliance, both own and enemy are false, so
    // such a player can neither attack nor defend.
    const bool own = state.owner && profile.alliance && *state.owner == *profile.alliance;
    const bool enemy = state.owner && profile.alliance && *state.owner != *profile.alliance;
    // One creature of the player's per building: a second is refused through canAddDefender.
    const bool already = std::ranges::any_of(state.defenders, [&](const Defender& d) { return IsPlayers(call, d); });
    details->canAttack = enemy && !state.defenders.empty() && !Protected(call, state);
    // Open to the player's side and, when neutral, to anyone with an alliance, while places are
    // left. The limit on buildings held is not part of this; it is reported on its own below so
    // that AddDefender can refuse with its own reason.
    details->canAddDefender =
        profile.alliance && (own || !state.owner) && !already && int(state.defenders.size()) < rules.maxDefenders;
    int suitable = 0;
    for (const Creature& creature : call.Own<Storage>().creatures)
        suitable += CanDefend(*Describe(call, creature)) ? 1 : 0;
    details->possibleDefendersCount = suitable;
    // Counted for this building's type, so ten arenas do not stand in the way of a first library.
    details->capturableGeoPointsLimitReached = HeldOf(call, state.type) >= rules.maxArenas;
    details->allianceChooseRequest = AllianceRequest(call);
    return details;
}

// Turns a request into the building's id and its state in the book. A building not in the book is
// looked up on the map by id and place and gets its starting state there, so even a request that
// only reads can add an entry. The pointer leads into the book, and changes through it are changes
// to the book.
std::pair<std::string, ArenaState*> Find(Call& call, const FBuildingRequest& request) {
    // Coordinates are demanded even for a building the book already knows.
    if (!request.coords) throw Refusal("BAD_REQUEST");
    ArenaBook& book = call.Own<ArenaBook>();
    if (const auto found = book.arenas.find(request.id); found != book.arenas.end())
        return {request.id, &found->second};
    const Ptr<FBuilding> building = FindBuilding(call, request.id, request.coords->toGroundLevel());
    if (!building || (building->type != BuildingType::ARENA && building->type != BuildingType::LIBRARY))
        throw Refusal("BUILDING_NOT_FOUND");
    return {request.id, &StateOf(call, *building)};
}

/// The details change, and so does the map's tile, which shows the owner.
void Touch(Call& call, ArenaState& state) {
    // OnWorldUpdate sends details only when this time is later than the client's, so a change that
    // does not pass through here would not go out with a refresh.
    state.updated = call.now;
    TouchTile(call, *BuildingTileOf({state.latitude, state.longitude}));
}

/// The map shows each arena as this player's world holds it.
void DressArenas(Call& call, const std::vector<Ptr<FBuilding>>& buildings) {
    for (const Ptr<FBuilding>& building : buildings) {
        if (building->type != BuildingType::ARENA && building->type != BuildingType::LIBRARY) continue;
        // Map data may come without an arena part, which the lines below write into.
        if (!building->arena) building->arena = New<FArena>();
        // Showing a building is enough to enter it in the book, which is how buildings the player
        // has not opened come to count in AllianceRequest.
        const ArenaState& state = StateOf(call, *building);
        building->arena->allianceType = state.owner;
        building->arena->buildingAlias = state.alias;
        building->arena->combinedName = state.combinedName;
        building->arena->protectionTtl = Protected(call, state) ? float(state.protectedUntil - call.now) / 1000 : 0;
    }
}

// Opening a building answers with its details and remembers it, so that SelectAlliance can send
// the same building again once a side is chosen.
Ptr<FUpdate> Use(Call& call, const FClientRequest&, const Ptr<FBuilding>& building) {
    ArenaState& state = StateOf(call, *building);
    call.Own<ArenaBook>().lastOpened = building->id;
    return BuildUpdate(call, {DetailsOf(call, building->id, state)});
}

// Defenders
// ------------------------------------------------------------------------------------------------------------

Ptr<FUpdate> AddDefender(Call& call, Ptr<FBuildingRequest> request, Ptr<FClientRequest>, std::string creatureId) {
    auto [id, state] = Find(call, *request);
    const Ptr<FArenaDetails> before = DetailsOf(call, id, *state);
    // Passing this check also means that the player has an alliance, on which the dereference of
    // profile.alliance further down depends.
    if (!before->canAddDefender) throw Refusal("CANT_ADD_DEFENDER");
    if (before->capturableGeoPointsLimitReached) throw Refusal("CAPTURED_ARENAS_LIMIT_REACHED");
    Creature& creature = call.Own<Storage>().Find(creatureId);
    if (!CanDefend(*Describe(call, creature))) throw Refusal("CREATURE_CANT_DEFEND");
    const Profile& profile = call.Own<Profile>();
    // A neutral building is taken by its first defender: it goes to the player's side at level 1
    // or higher, without prestige, and its protection starts now. Joining a building of one's own
    // side changes none of this.
    if (!state->owner) {
        state->owner = profile.alliance;
        state->level = std::max(state->level, 1);
        state->prestige = 0;
        state->protectedUntil = call.now + int64_t(Rules().protectionSeconds) * 1000;
    }
    // These marks live on the creature in the storage and have to match the defender entry added
    // below. Release takes both off again, so every way out of a building must go through it.
    creature.defendsArena = true;
    if (state->type == BuildingType::LIBRARY) creature.defendsLibrary = true;
    Defender defender;
    defender.bot = false;
    defender.ownerName = profile.nickname;
    defender.ownerLevel = call.Own<Player>().level;
    defender.alliance = *profile.alliance;
    defender.appearance = profile.appearance;
    // Only the id is kept, so whatever happens to the creature in the storage shows in the
    // building at once.
    defender.creature.id = creature.id;
    state->defenders.push_back(defender);
    ArenaBook& book = call.Own<ArenaBook>();
    // One start serves all buildings, so a further arena does not restart a count that is already
    // running. The library count below follows the same rule but begins with the first library.
    if (!book.tributeFrom) book.tributeFrom = call.now;
    if (state->type == BuildingType::LIBRARY && !book.libraryFrom) book.libraryFrom = call.now;
    // Without this, a creature taken home soon after a retaking would have the building listed as
    // lost again until the old time ran out.
    book.lost.erase(id);
    Touch(call, *state);
    // Built anew, since the details read at the start describe the building without the new
    // defender.
    return BuildUpdate(call, {DetailsOf(call, id, *state)});
}

// Brings a player's creature home by clearing its marks in the storage. Bots have no entry there,
// so they are passed over before the lookup. The defender entry itself is left for the caller to
// remove.
void Release(Call& call, const Defender& defender) {
    if (defender.bot) return;
    Creature& creature = call.Own<Storage>().Find(defender.creature.id);
    creature.defendsArena = creature.defendsLibrary = false;
}

Ptr<FArenaDetails> RemoveDefender(Call& call, Ptr<FBuildingRequest> request, Ptr<FClientRequest>,
                                  std::string creatureId) {
    auto [id, state] = Find(call, *request);
    // The id must match on a defender of the player's, so a bot cannot be taken out by naming its
    // id.
    const auto mine = std::ranges::find_if(
        state->defenders, [&](const Defender& d) { return IsPlayers(call, d) && d.creature.id == creatureId; });
    if (mine == state->defenders.end()) throw Refusal("NOT_YOUR_DEFENDER");
    // Must come before the erase, which destroys the entry that the iterator points to.
    Release(call, *mine);
    state->defenders.erase(mine);
    // With nobody left the building is neutral again, and its protection ends too, so a next owner
    // starts afresh.
    if (state->defenders.empty())
        state->owner.reset(), state->level = 0, state->prestige = 0, state->protectedUntil = 0;
    Touch(call, *state);
    return DetailsOf(call, id, *state);
}

// A request without an alias takes the name off again, and details then carry none. The limit of
// 60 counts bytes, so letters outside ASCII use up more than one each in UTF-8.
Ptr<FArenaDetails> SetAlias(Call& call, Ptr<FBuildingRequest> request, std::optional<std::string> alias) {
    auto [id, state] = Find(call, *request);
    if (alias && alias->size() > 60) throw Refusal("BAD_ALIAS");
    state->alias = alias;
    Touch(call, *state);
    return DetailsOf(call, id, *state);
}

Ptr<FArenaDetails> SetFavorite(Call& call, Ptr<FBuildingRequest> request, bool favorite) {
    auto [id, state] = Find(call, *request);
    state->favorite = favorite;
    Touch(call, *state);
    return DetailsOf(call, id, *state);
}

// Reads without Touch, so the building's updated time stays and no refresh is set off by looking
// at it.
Ptr<FArenaDetails> Details(Call& call, Ptr<FBuildingRequest> request) {
    auto [id, state] = Find(call, *request);
    return DetailsOf(call, id, *state);
}

// Attackers and the fight
// ------------------------------------------------------------------------------------------------

Ptr<FUserCreaturesList> ListWhere(Call& call, bool (*test)(const FUserCreature&)) {
    // The test sees the creature as the client gets it, with hit points worked out by Describe,
    // and not as it is stored. It is a plain function pointer, so CanFight and CanDefend can be
    // passed directly but a capturing lambda cannot.
    auto list = New<FUserCreaturesList>();
    for (const Creature& creature : call.Own<Storage>().creatures) {
        Ptr<FUserCreature> described = Describe(call, creature);
        if (test(*described)) list->userCreatures.push_back(described);
    }
    return list;
}

/// The chosen ones that can still fight, in their order, then the strongest of the rest, up to six.
std::vector<Ptr<FUserCreature>> Attackers(Call& call, const std::vector<std::string>& chosen) {
    std::vector<Ptr<FUserCreature>> all = ListWhere(call, CanFight)->userCreatures;
    std::vector<Ptr<FUserCreature>> picked;
    // Goes through the chosen ids first, so the player's order is kept. Ids that are unknown or
    // belong to creatures unable to fight find no match and drop out, and a repeated id is taken
    // once.
    for (const std::string& id : chosen)
        for (const Ptr<FUserCreature>& creature : all)
            if (creature->id == id && std::ranges::find(picked, creature) == picked.end()) picked.push_back(creature);
    // Sorting only now leaves the chosen ones alone, as picked holds its own pointers. With
    // strengths a 300, b 100 and c 200 and b chosen, the result is b, a, c.
    std::ranges::sort(all, [](const auto& a, const auto& b) { return a->cp > b->cp; });
    for (const Ptr<FUserCreature>& creature : all)
        if (int(picked.size()) < 6 && std::ranges::find(picked, creature) == picked.end()) picked.push_back(creature);
    return picked;
}

/// The slots go in order, an empty one as a null.
Ptr<FUserCreaturesList> PossibleAttackers(Call& call, Ptr<FBuildingRequest> request,
                                          std::vector<std::optional<std::string>> slots) {
    // Called for its refusals alone: an unknown building or missing coordinates end the request
    // here.
    Find(call, *request);
    std::vector<std::string> chosen;
    // Empty slots are dropped, so a, null, b becomes a, b, and Attackers then fills up behind them
    // with the strongest of the rest.
    for (const std::optional<std::string>& slot : slots)
        if (slot) chosen.push_back(*slot);
    auto list = New<FUserCreaturesList>();
    list->userCreatures = Attackers(call, chosen);
    return list;
}

// Opens a fight: checks the building, settles the attackers and remembers both for Report. Nothing
// about the building changes until the report comes in.
Ptr<FFightUpdate> Attack(Call& call, Ptr<FAttackArenaRequest> request) {
    auto [id, state] = Find(call, *request->buildingRequest);
    // canAttack covers several reasons at once, so Protected is asked again merely to name the
    // reason in the refusal. Passing also means that there is at least one defender.
    if (!DetailsOf(call, id, *state)->canAttack)
        throw Refusal(Protected(call, *state) ? "ARENA_PROTECTED" : "CANT_ATTACK");
    const std::vector<Ptr<FUserCreature>> attackers = Attackers(call, request->selectedCreatures);
    if (attackers.empty()) throw Refusal("NO_ALIVE_CREATURES_FOR_ATTACK");
    auto fight = New<FFightUpdate>();
    fight->battleId = call.NewId("battle");
    fight->autoChangeAttackerHpPercent = 0;
    ArenaFight& open = call.Own<ArenaFight>();
    // There is one open fight at a time. A new attack replaces an unreported one, whose report is
    // then refused if it was for another building.
    open = {.arenaId = id, .battleId = fight->battleId, .attackers = {}};
    for (const Ptr<FUserCreature>& attacker : attackers) {
        fight->attackers.push_back(Fighter(*attacker, true));
        // Recorded after Attackers has filled up the team, so those the player did not choose may
        // also appear in the report.
        open.attackers.push_back(attacker->id);
    }
    for (const Defender& defender : state->defenders)
        fight->defenders.push_back(Fighter(*Describe(call, defender.creature), false));
    fight->defenderNickname =
        state->defenders.empty() ? std::nullopt : std::optional(OwnerName(call, state->defenders[0]));
    return fight;
}

/// From the sums alone: a defender is beaten when the damage reported on it reaches its health, and an attacker's
/// health follows what it received, a negative amount healing it.
Ptr<FUpdate> Report(Call& call, Ptr<FBuildingRequest> request, Ptr<FClientRequest>, Ptr<FFightRequest> fight) {
    ArenaFight& open = call.Own<ArenaFight>();
    if (open.arenaId.empty() || open.arenaId != request->id) throw Refusal("NO_BATTLE");
    auto [id, state] = Find(call, *request);
    std::map<std::string, float> dealt, received;
    // Adds up the damage per creature, since one creature can appear in many items. Strange
    // attackers are refused in this loop, before any health is written, so a bad report changes
    // nothing.
    for (const Ptr<FFightItem>& item : fight->items) {
        if (std::ranges::find(open.attackers, item->attackerId) == open.attackers.end())
            throw Refusal("WRONG_FIGHTERS");
        dealt[item->defenderId] += item->defenderDamageReceived;
        received[item->attackerId] += item->attackerDamageReceived;
    }
    // Health is stored as a share of the total, so the hit points left are clamped and divided.
    // With 80 of 100 points, damage of 30 leaves 50, stored as 0.5; a healing of 40 would reach
    // 120 and is held at 100, stored as 1.
    for (const auto& [attackerId, damage] : received) {
        Creature& own = call.Own<Storage>().Find(attackerId);
        const auto described = Describe(call, own);
        const float left = std::clamp(described->hp - damage, 0.0f, described->totalHp);
        // A creature without any hit points in total would otherwise divide by zero.
        own.health = described->totalHp > 0 ? left / described->totalHp : 0;
    }
    int beaten = 0;
    // A defender not named in the report counts as unhurt. The bots' health is not written back,
    // so after a fight that did not clear the building the next attack meets them whole again.
    for (const Defender& defender : state->defenders) {
        const auto hit = dealt.find(defender.creature.id);
        if (hit != dealt.end() && hit->second >= Describe(call, defender.creature)->hp - FUserCreature::HP_EPSILON)
            ++beaten;
    }
    // A win needs every defender beaten and the player not to have left. The last condition keeps
    // an empty building, where zero of zero are beaten, from counting as won.
    const bool victory = !fight->leaveBattle && beaten == int(state->defenders.size()) && beaten > 0;

    auto result = New<FArenaBattleResult>();
    result->victory = victory;
    result->creaturesDefeated = beaten;
    result->buildingAlias = state->alias;
    result->combinedName = state->combinedName;
    result->resultScreenDelay = Rules().resultScreenDelay;
    // Clearing the building takes a bonus of prestige from it on top of each defender's.
    result->prestigeBonusKillAll = victory ? Rules().clearedBonus : 0;
    // With 500 per defender and a bonus of 250, beating both of two defenders gives -1250, while
    // beating one of them gives -500.
    result->prestigeChange = -beaten * Rules().prestigePerDefender - result->prestigeBonusKillAll;
    // The prestige falls through the levels; a building that loses all its defenders falls to nobody.
    state->prestige += result->prestigeChange;
    // A debt is paid from the levels below. At level 3 with 200 prestige, a change of -1250 leaves
    // -1050; if level 2 holds 4000, the building ends at level 2 with 2950. Level 1 is the floor,
    // and what is still missing there is cut to zero.
    while (state->prestige < 0 && state->level > 1) {
        --state->level;
        state->prestige += NextLevelPrestige(call.Config(), state->level);
    }
    state->prestige = std::max(state->prestige, 0);
    // Taken before the reset for a victory, so the result screen shows how far the prestige fell
    // and not the zeros of the emptied building.
    result->level = state->level;
    result->currentPrestige = state->prestige;
    result->nextLevelPrestige = NextLevelPrestige(call.Config(), state->level);
    Goods goods;
    if (victory) {
        goods = Rules().victoryGoods;
        result->userExpGained = goods.experience;
        // The marks are cleared from the defenders' entries, so this has to run before the list is
        // emptied.
        for (const Defender& defender : state->defenders)
            Release(call, defender);
        state->defenders.clear();
        state->owner.reset();
        state->level = 0;
        state->prestige = 0;
    }
    // Also reached without a victory, with empty goods, so that the result carries a loot part
    // either way.
    result->loot = Give(call, goods).loot;
    Touch(call, *state);
    // Closes the fight. A second report for it finds an empty arenaId and is refused, so the goods
    // are given once.
    open = {};
    return BuildUpdate(call, {result});
}

// The owned list, tribute and library --------------------------------------------------------------------------------

struct Tribute {
    int dust = 0, experience = 0;
    float coins = 0;
};

// Works the tribute out from the time since tributeFrom and the arenas held at this moment, so
// nothing has to be added up in between. Libraries bring none. Fractions of dust and experience
// are cut off: 1.5 hours at 7 dust with one arena are 10.5 and count as 10.
Tribute TributeNow(Call& call) {
    const ArenaBook& book = call.Own<ArenaBook>();
    const int arenas = HeldOf(call, BuildingType::ARENA);
    if (!book.tributeFrom || arenas == 0) return {};
    const double hours = double(call.now - book.tributeFrom) / 3'600'000;
    const TributeRate& rate = Rules().tributePerHour;
    return {int(hours * rate.dust * arenas), int(hours * rate.experience * arenas), float(hours * rate.coins * arenas)};
}

// Lists what the player holds or has lately lost, together with the state of the tribute and the
// library. It only reads the book, so it can be called as often as the client likes.
Ptr<FActiveObjectsUpdate> ActiveObjects(Call& call) {
    const ArenaRules& rules = Rules();
    ArenaBook& book = call.Own<ArenaBook>();
    auto update = New<FActiveObjectsUpdate>();
    const Tribute tribute = TributeNow(call);
    update->dust = tribute.dust;
    update->coinsPrecise = tribute.coins;
    update->exp = tribute.experience;
    update->tributeCooldown = float(rules.tributeCooldown);
    const int64_t ready = book.lastCollected + int64_t(rules.tributeCooldown) * 1000;
    // Zero when nothing was collected yet, so the first tribute does not wait for a cooldown.
    update->timeToNextTributeCollection = book.lastCollected && ready > call.now ? float(ready - call.now) / 1000 : 0;
    update->arenaQuantity = HeldOf(call, BuildingType::ARENA);
    update->libraryQuantity = HeldOf(call, BuildingType::LIBRARY);
    update->maxArenas = rules.maxArenas;
    update->totalArenas = update->arenaQuantity + update->libraryQuantity;
    update->libraryRequired = rules.libraryRequired;
    // One point per full second for each library held, up to the number required. After 90.5
    // seconds with two libraries that is 90 * 2 = 180, shown as 150 if 150 are required.
    // LibraryReady uses the same product, so the two must change together.
    update->libraryPoints = book.libraryFrom
                                ? int(std::min<int64_t>(rules.libraryRequired,
                                                        (call.now - book.libraryFrom) / 1000 * update->libraryQuantity))
                                : 0;
    update->libraryWaitCooldown = book.libraryWaitUntil > call.now ? int((book.libraryWaitUntil - call.now) / 1000) : 0;
    update->libraryTotalCooldown = float(rules.libraryWaitCooldown);
    update->libraryTotalCharges = update->libraryAvailableCharges = 1;
    // Left empty for a plain look at the list; CollectTribute puts what it gave in its place.
    update->loot = New<FLoot>();
    for (auto& [id, state] : book.arenas) {
        const auto mine = std::ranges::find_if(state.defenders, [&](const Defender& d) { return IsPlayers(call, d); });
        const auto lost = book.lost.find(id);
        // A lost one stays listed while time is left, and always with some left.
        const bool listedLost = lost != book.lost.end() && lost->second > call.now;
        // Past this line a building without a creature of the player's has a live entry in
        // book.lost, which the reads of lost->second further down depend on.
        if (mine == state.defenders.end() && !listedLost) continue;
        auto object = New<FActiveObject>();
        object->arenaId = id;
        object->coords = New<GeoCoords>(state.latitude, state.longitude);
        object->buildingAlias = state.alias;
        object->combinedName = state.combinedName;
        object->level = state.level;
        object->allianceType = state.owner;
        object->favorite = state.favorite;
        object->protection = Protected(call, state);
        object->lost = mine == state.defenders.end();
        // At least one second is shown: 300 milliseconds left would be 0.3 and is raised to 1.
        object->timeLeft = object->lost ? std::max(1.0f, float(lost->second - call.now) / 1000) : 0;
        // Without a creature of the player's there, mine is the end of the list and must not be
        // read.
        if (!object->lost) {
            const Creature& creature = call.Own<Storage>().Find(mine->creature.id);
            object->creatureType = creature.type;
            object->creatureAlias = creature.alias;
            object->creatureCp = Describe(call, creature)->cp;
        }
        update->objectList.push_back(object);
    }
    return update;
}

// Pays out the gathered tribute and starts a new count. The order matters: the amount is taken
// first, then both refusals are checked, and only after the goods are given do the times move.
Ptr<FActiveObjectsUpdate> CollectTribute(Call& call) {
    const Tribute tribute = TributeNow(call);
    ArenaBook& book = call.Own<ArenaBook>();
    const int64_t ready = book.lastCollected + int64_t(Rules().tributeCooldown) * 1000;
    if (book.lastCollected && ready > call.now) throw Refusal("TRIBUTE_NOT_READY");
    // Less than a hundredth of a coin counts as nothing. Experience is not looked at, so
    // experience alone cannot be collected.
    if (tribute.dust == 0 && tribute.coins < 0.01f) throw Refusal("NO_TRIBUTE");
    Goods goods;
    goods.dust = tribute.dust;
    // Whole coins are given, so 2.7 pays 2.
    goods.coins = int(tribute.coins);
    goods.experience = tribute.experience;
    const Ptr<FLoot> loot = Give(call, goods).loot;
    // Moves both times together: the new count begins where the old one was paid, and the cooldown
    // runs from the same moment.
    book.tributeFrom = book.lastCollected = call.now;
    // Made after the reset, so the client sees the tribute at zero with its cooldown running.
    auto update = ActiveObjects(call);
    update->loot = loot;
    return update;
}

Ptr<FUpdate> SelectAlliance(Call& call, AllianceType alliance, int bonus) {
    Profile& profile = call.Own<Profile>();
    if (profile.alliance) throw Refusal("ALLIANCE_ALREADY_CHOSEN");
    // Must be asked before the alliance is set, because AllianceRequest gives nothing to a player
    // who already has one.
    const Ptr<FAllianceChooseRequest> offered = AllianceRequest(call);
    profile.alliance = alliance;
    Goods goods;
    // The bonus comes with the recommended side, whatever the client sends.
    if (offered && offered->recommendedType == alliance && bonus == offered->bonus) goods.coins = offered->bonus;
    Give(call, goods);
    ArenaBook& book = call.Own<ArenaBook>();
    // What a player may do in a building depends on the alliance, so the choice makes all details
    // the client holds out of date, even where the building itself did not change.
    for (auto& [id, state] : book.arenas)
        Touch(call, state);
    // The building that asked for the choice, as it is for a player of that alliance.
    const auto opened = book.arenas.find(book.lastOpened);
    // No building was opened before the choice, so the update carries no details.
    if (opened == book.arenas.end()) return BuildUpdate(call, {});
    return BuildUpdate(call, {DetailsOf(call, opened->first, opened->second)});
}

// The world refresh and the controls
// -------------------------------------------------------------------------------------

/// A spot 22 m from the player, or further once that ring is full, that no arena or library of the book stands near,
/// so that each can be tapped on its own, also when the player has not moved since the last one.
maps::Coordinates FreeSpotAround(const ArenaBook& book, const maps::Coordinates& place) {
    // In metres. The rings lie at 22, 40, 58, 76 and 94 m from the player, and apart is the least
    // distance to any building of the book.
    constexpr double ring = 22, ringStep = 18, apart = 35;
    constexpr int spotsInARing = 5, rings = 5;
    maps::Coordinates at = place;
    for (int spot = 0; spot < spotsInARing * rings; ++spot) {
        const int ringOfSpot = spot / spotsInARing;
        // Steps of 1.3 radians lead five spots nearly once around, from 0.6 to 5.8. On the first
        // ring neighbours are about 27 m apart, too near for 35, while every second spot is about
        // 42 m away. So with spot 0 taken and no other building near, spot 1 is passed over and
        // spot 2 is used.
        const double angle = 0.6 + 1.3 * spot, radius = ring + ringStep * ringOfSpot;
        at = place.Moved(radius * std::cos(angle), radius * std::sin(angle));
        const auto near = [&](const auto& entry) {
            return maps::Coordinates{entry.second.latitude, entry.second.longitude}.DistanceTo(at) < apart;
        };
        // Stops at the first free spot. If none of the 25 is free, the last one tried is returned,
        // so the building is placed all the same.
        if (std::ranges::none_of(book.arenas, near)) break;
    }
    return at;
}

// Turns the requests made by the controls into buildings around the given place. Each gets two
// halves that must agree: an FBuilding in the player's world for the map and an ArenaState in the
// book for the rules.
void PlaceAsked(Call& call, const maps::Coordinates& place) {
    ArenaBook& book = call.Own<ArenaBook>();
    for (const auto& [id, kind, defenders] : book.toPlace) {
        const BuildingType type = kind == "library" ? BuildingType::LIBRARY : BuildingType::ARENA;
        // Asked anew for each building, since the ones placed earlier in this loop are in the book
        // by then and have to be kept clear of.
        const maps::Coordinates at = FreeSpotAround(book, place);
        auto building = New<FBuilding>();
        building->id = id;
        building->coords = New<GeoCoords>(at.latitude, at.longitude);
        building->type = type;
        building->available = true;
        building->arena = New<FArena>();
        ArenaState state;
        state.type = type;
        state.latitude = at.latitude;
        state.longitude = at.longitude;
        state.combinedName = CombinedName(HashOf(id), type);
        // A player without an alliance still gets both kinds: an enemy building is then red and an
        // own one blue.
        const std::optional<AllianceType> mine = call.Own<Profile>().alliance;
        const AllianceType enemy = mine ? Other(*mine) : AllianceType::RED;
        // A neutral building and a library are left without a garrison. The number of defenders is
        // raised to at least 1, as a held building needs one to be attacked.
        if (kind == "enemy" || kind == "protected") Garrison(call, state, enemy, std::max(1, defenders), HashOf(id));
        if (kind == "own") Garrison(call, state, mine.value_or(AllianceType::BLUE), std::max(1, defenders), HashOf(id));
        // A protected building is an enemy one with its protection starting now.
        if (kind == "protected") state.protectedUntil = call.now + int64_t(Rules().protectionSeconds) * 1000;
        state.updated = call.now;
        building->arena->allianceType = state.owner;
        building->arena->combinedName = state.combinedName;
        // Writing the state here keeps StateOf from making one out of the id's hash when the map
        // shows the building. An existing entry with the same id is replaced. The state is moved
        // from, so everything taken from it has to be read above.
        book.arenas[id] = std::move(state);
        call.Own<PlayerWorld>().ownBuildings.push_back(building);
        TouchTile(call, *BuildingTileOf(at));
    }
    // Each request is served once; without this every refresh would place the buildings again.
    book.toPlace.clear();
}

/// Details go with a refresh only when they are newer than those the client holds.
void OnWorldUpdate(Call& call, const FUpdateRequest& request, std::vector<Ptr<FBaseItemUpdate>>& items) {
    // Placing needs the player's position. A refresh that comes without one leaves the requests
    // waiting in toPlace. This runs ahead of the return below, so buildings are placed also when
    // no details are asked for.
    if (request.clientRequest && request.clientRequest->coordsWithAccuracy) {
        const auto& where = request.clientRequest->coordsWithAccuracy;
        PlaceAsked(call, {where->latitude, where->longitude});
    }
    if (!request.updateBuilding) return;
    ArenaBook& book = call.Own<ArenaBook>();
    const auto found = book.arenas.find(request.updateBuilding->id);
    if (found == book.arenas.end() || found->second.updated <= request.updateBuildingIfModifiedSince) return;
    items.push_back(DetailsOf(call, found->first, found->second));
}

// Queues the building and does not place it, because where it stands depends on the position that
// comes with a later refresh. Without a number, two defenders are asked for.
void AskForArena(Call& call, Words& words) {
    const std::string id = words.Next();
    const std::string kind = words.Next();
    if (kind != "neutral" && kind != "enemy" && kind != "own" && kind != "protected" && kind != "library")
        throw CommandError("KIND is neutral, enemy, own, protected or library");
    call.Own<ArenaBook>().toPlace.push_back({id, kind, words.IntOr(2)});
}

// Writes into the journal which creature was driven out of which building. The building's name
// goes in as its packed number in decimal text, and an alias is added only where there is one.
void RecordLoss(Call& call, const ArenaState& state, const Creature& defender) {
    JournalDetails details{{LogDetailsType::CREATURE_NAME, std::string(EnumName(defender.type))},
                           {LogDetailsType::BUILDING_NAME, std::to_string(state.combinedName)}};
    if (defender.alias) details[LogDetailsType::CREATURE_ALIAS] = *defender.alias;
    if (state.alias) details[LogDetailsType::BUILDING_ALIAS] = *state.alias;
    const bool library = state.type == BuildingType::LIBRARY;
    AddJournalRecord(call, library ? EventLogType::LIBRARY_LIST_CONTROL : EventLogType::ARENA_LOST_CONTROL,
                     std::move(details));
}

/// The other side takes it: the player's creatures come home, and the building stays listed as lost for a while.
void LoseArena(Call& call, Words& words) {
    const std::string id = words.Next();
    ArenaBook& book = call.Own<ArenaBook>();
    const auto found = book.arenas.find(id);
    if (found == book.arenas.end()) throw CommandError("no such arena");
    ArenaState& state = found->second;
    // Has to run before Garrison, which empties the list and with it the ids of the creatures to
    // bring home.
    for (const Defender& defender : state.defenders) {
        Release(call, defender);
        if (IsPlayers(call, defender)) RecordLoss(call, state, call.Own<Storage>().Find(defender.creature.id));
    }
    // A neutral building has no other side, so red takes it.
    const AllianceType taker = state.owner ? Other(*state.owner) : AllianceType::RED;
    // The seed is one off from the one used for the building's first garrison, so the new holder
    // is drawn afresh and does not get the id of an earlier bot.
    Garrison(call, state, taker, 1, HashOf(id) + 1);
    // Until this time ActiveObjects lists the building as lost; AddDefender removes the entry when
    // the player comes back.
    book.lost[id] = call.now + int64_t(Rules().lostSeconds) * 1000;
    Touch(call, state);
}

/// Another player beats the Nth defender out of it; the player's own creature comes home.
void BeatDefender(Call& call, Words& words) {
    const std::string id = words.Next();
    const int place = words.Int();
    ArenaBook& book = call.Own<ArenaBook>();
    const auto found = book.arenas.find(id);
    if (found == book.arenas.end()) throw CommandError("no such arena");
    ArenaState& state = found->second;
    // Places count from 1, so with three defenders 1 to 3 are accepted and place 1 is index 0.
    if (place < 1 || place > int(state.defenders.size())) throw CommandError("N is a place among its defenders");
    const Defender beaten = state.defenders[size_t(place - 1)];
    Release(call, beaten);
    if (IsPlayers(call, beaten)) RecordLoss(call, state, call.Own<Storage>().Find(beaten.creature.id));
    state.defenders.erase(state.defenders.begin() + (place - 1));
    // The last defender's fall leaves the building neutral. While others remain, owner, level and
    // prestige stay as they are.
    if (state.defenders.empty()) state.owner.reset(), state.level = 0, state.prestige = 0, state.protectedUntil = 0;
    Touch(call, state);
}

// Moves the starting times back and leaves the clock alone, so all that is measured from them
// seems to have run longer. With N = 2 each goes back 7,200,000 milliseconds; lastCollected moves
// too, so the tribute's cooldown runs down as well.
void PassTime(Call& call, Words& words) {
    const int64_t hours = words.Int();
    ArenaBook& book = call.Own<ArenaBook>();
    book.tributeFrom -= hours * 3'600'000;
    book.lastCollected -= hours * 3'600'000;
    book.libraryFrom -= hours * 3'600'000;
}

} // namespace

// Needs a library held now, enough points and the wait after the last use to be over. With 3600
// points required, two libraries get there in 1800 seconds. RestLibrary is its counterpart, to be
// called once the library has been used.
bool LibraryReady(Call& call) {
    const ArenaBook& book = call.Own<ArenaBook>();
    const int held = HeldOf(call, BuildingType::LIBRARY);
    return held > 0 && book.libraryFrom && (call.now - book.libraryFrom) / 1000 * held >= Rules().libraryRequired &&
           book.libraryWaitUntil <= call.now;
}

// Starts the points from zero and sets the wait. Both run from now, so the library is ready again
// when the slower of the two is done.
void RestLibrary(Call& call) {
    ArenaBook& book = call.Own<ArenaBook>();
    book.libraryFrom = call.now;
    book.libraryWaitUntil = call.now + int64_t(Rules().libraryWaitCooldown) * 1000;
}

void RegisterArenas(Features& features) {
    // Arenas and libraries share one handler, as the differences between them lie in the state's
    // type.
    features.buildingUsers[BuildingType::ARENA] = Use;
    features.buildingUsers[BuildingType::LIBRARY] = Use;
    features.onWorldUpdate.push_back(OnWorldUpdate);
    features.onDressBuildings.push_back(DressArenas);
    features.On(Methods::BattleService::GetArenaDetails, Details);
    features.On(Methods::BattleService::AddDefenderToArena, AddDefender);
    features.On(Methods::BattleService::RemoveCreatureFromArena, RemoveDefender);
    features.On(Methods::BattleService::SetArenaAlias, SetAlias);
    features.On(Methods::BattleService::SetFavoriteBuilding, SetFavorite);
    // Find is called for its refusals; the list itself does not depend on the building.
    features.On(Methods::BattleService::GetCreaturesForDefendArena, [](Call& call, Ptr<FBuildingRequest> request) {
        Find(call, *request);
        return ListWhere(call, CanDefend);
    });
    features.On(Methods::BattleService::GetCreaturesForAttackArena, [](Call& call, Ptr<FBuildingRequest> request) {
        Find(call, *request);
        return ListWhere(call, CanFight);
    });
    features.On(Methods::BattleService::GetPossibleArenaAttackers, PossibleAttackers);
    features.On(Methods::BattleService::AttackArena, Attack);
    features.On(Methods::BattleService::UpdateBattleDetails, Report);
    features.On(Methods::PlayerService::GetActiveObjects, ActiveObjects);
    features.On(Methods::PlayerService::CollectTribute, CollectTribute);
    features.On(Methods::PlayerService::SelectAlliance, SelectAlliance);
    // Accepted without effect, so the client's call gets an answer. Whether the choice is still
    // open follows from the profile alone.
    features.On(Methods::PlayerService::MarkAllianceChooseScreenSeen, [](Call&) {});
    features.AddControl("arena ID KIND [DEFENDERS]",
                        "KIND: neutral, enemy, own, protected or library; placed 22 m from the player, or further to "
                        "stand clear of the others, at the next look around, with bot defenders",
                        AskForArena);
    features.AddControl("arena-lose ID", "the other side drives the player's creatures out of it", LoseArena);
    features.AddControl("arena-beat ID N", "another player beats its Nth defender out of it", BeatDefender);
    // Only the alliance is cleared. The book stays as it is, and AllianceRequest offers the choice
    // again once the level allows.
    features.AddControl("no-alliance", "the player has not chosen an alliance yet",
                        [](Call& call, Words&) { call.Own<Profile>().alliance.reset(); });
    features.AddControl("arena-hours N", "the tribute and the library count N hours more", PassTime);
}

} // namespace sandbox
