// Wizard duels against bots: the day's allowance, packs of extra duels, the search for an opponent and the outcome
// worked out from the damage that the client reports; and the three rating tables, where bots rank beside the player.

#include "sandbox/features/Duels.h"
#include "protocol/messages/ExtraPack.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FCollectorRating.h"
#include "protocol/messages/FCollectorRatingListRecord.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FContestRating.h"
#include "protocol/messages/FContestRatingAward.h"
#include "protocol/messages/FContestRatingListRecord.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FWizardBattleInfo.h"
#include "protocol/messages/FWizardBattleRating.h"
#include "protocol/messages/FWizardBattleRatingListRecord.h"
#include "protocol/messages/FWizardBattleResult.h"
#include "sandbox/rules/Fighters.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <algorithm>

namespace sandbox {
namespace {

// Runs a duel as a chain of requests over one stored record: FindBattle checks the team, spends a
// duel and stores the opponents under a new battle id, StartedDuel confirms that id, and
// FinishDuel settles the reported damage and clears the id, so that a duel pays out once. Today
// rolls the day's counters over and has to run before they are read or raised. The rating tables
// are worked out on request from stored totals, with the bots' scores drawn from a seed. A contest
// award waits in a record of its own until it is collected.
constexpr int64_t dayMilliseconds = 86'400'000;

/// What the shop sells of duels; the rest of its file is the shop's.
struct DuelPacks {
    static constexpr std::string_view file = "sandbox/shop.json";

    Ptr<FShopConfig> offers;

    void Fields(auto&& field) { field("offers", offers); }
};

const OrderedMap<std::string, Ptr<ExtraPack>>& Packs() {
    // Read at the first call and kept for the life of the process, so a later change of the file
    // is not seen, and references into the packs stay valid between calls.
    static const DuelPacks packs = ReadTable<DuelPacks>(DuelPacks::file, Match::Loose);
    return packs.offers->extraPacks;
}

/// The player's duels of the day, and the one being fought.
struct Duels {
    static constexpr std::string_view key = "duels";

    // Counted in whole days of call.now; -1 matches no real day, so the first call of Today starts
    // the counters.
    int64_t day = -1;
    // Duels taken from the day's allowance. Together with ads it goes back to 0 on a new day,
    // while the fields below keep their values.
    int used = 0;
    int ads = 0;
    // Bought duels that are still unspent; they do not expire with the day.
    int extra = 0;
    // Totals over all days, which the wizard rating reads.
    int wins = 0, fought = 0;
    float savedHealth = 0; ///< summed over the won duels, as fractions
    // Empty while no duel is pending. Pending relies on that to refuse a second report of the same
    // duel.
    std::string battleId;
    // Only ids, since these creatures live in the player's Storage; the opponents exist nowhere
    // else and are therefore kept whole.
    std::vector<std::string> attackers;
    std::vector<Creature> opponents;
    std::string opponentName;
    int opponentLevel = 1;

    void Fields(auto&& field) {
        field("day", day);
        field("used", used);
        field("ads", ads);
        field("extra", extra);
        field("wins", wins);
        field("fought", fought);
        field("savedHealth", savedHealth);
        field("battleId", battleId);
        field("attackers", attackers);
        field("opponents", opponents);
        field("opponentName", opponentName);
        field("opponentLevel", opponentLevel);
    }
};

Duels& Today(Call& call) {
    Duels& duels = call.Own<Duels>();
    const int64_t day = call.now / dayMilliseconds;
    // Tests for a different day and not for a later one, so a clock that is set back starts the
    // counters afresh as well.
    if (duels.day != day) {
        duels.day = day;
        duels.used = duels.ads = 0;
    }
    return duels;
}

/// Duels open at the configured level; below it the player is told which.
void RequireDuelLevel(Call& call) {
    const int level = call.Config().wizardAvailableFromLevel;
    if (call.Own<Player>().level < level) throw Refusal("WIZARD_BATTLE_LEVEL_TOO_LOW", {level});
}

Ptr<FWizardBattleInfo> Info(Call& call) {
    RequireDuelLevel(call);
    // Goes through Today, so that the first look on a new day shows an unspent allowance and not
    // yesterday's count.
    const Duels& duels = Today(call);
    const auto info = New<FWizardBattleInfo>();
    info->limit = DuelTable().dailyDuels;
    info->used = duels.used;
    info->adsExtraBattles = duels.ads;
    info->extraBattles = duels.extra;
    // Seconds until call.now reaches the next multiple of a day. At 1.5 days the day is 1, so the
    // result is (2 - 1.5) days, or 43200 seconds.
    info->timeToRefresh = float((duels.day + 1) * dayMilliseconds - call.now) / 1000;
    info->userCoins = call.Own<Player>().goods.coins;
    return info;
}

// Health is a fraction of the full health, so anything above 0 can fight, even when badly hurt. A
// creature posted to an arena or a library is not available for a duel.
bool Fit(const Creature& creature) {
    return creature.health > 0 && !creature.defendsArena && !creature.defendsLibrary;
}

/// The team's own creatures, refused when one is not the player's or cannot fight.
std::vector<Ptr<FFightCreature>> AttackingTeam(Call& call, const std::vector<std::string>& ids) {
    // An empty team and one above the team size get the same refusal.
    if (ids.empty() || int(ids.size()) > DuelTable().teamSize) throw Refusal("NO_ALIVE_CREATURES_FOR_ATTACK");
    std::vector<Ptr<FFightCreature>> team;
    for (const std::string& id : ids) {
        const Creature& own = call.Own<Storage>().Find(id);
        if (!Fit(own)) throw Refusal("CREATURE_IS_DEAD");
        // The flag marks the attacking side; FindBattle passes false for the bots.
        team.push_back(Fighter(*Describe(call, own), true));
    }
    return team;
}

/// Spends a duel of the day, or else a bought one.
void SpendDuel(Call& call) {
    // The day's allowance goes first because it expires, and bought duels are touched only after
    // it. With 5 daily duels and 1 from an ad, the sixth duel still comes from the day and the
    // seventh lowers extra.
    Duels& duels = Today(call);
    if (duels.used < DuelTable().dailyDuels + duels.ads)
        ++duels.used;
    else if (duels.extra > 0)
        --duels.extra;
    else
        throw Refusal("WIZARD_BATTLE_LIMIT_EXCEEDED");
}

Ptr<FFightUpdate> FindBattle(Call& call, std::vector<std::string> ids) {
    RequireDuelLevel(call);
    // The team is checked before the duel is spent, so a refused team costs nothing.
    auto attackers = AttackingTeam(call, ids);
    SpendDuel(call);
    Duels& duels = call.Own<Duels>();
    // Replaces a duel that was found earlier and not finished. Its id no longer matches in
    // Pending, and the duel spent on it is not given back.
    duels.battleId = call.NewId("duel");
    duels.attackers = ids;
    // As many bots as attackers, whatever the full team size is. They are stored because
    // FinishDuel needs their ids and health to judge the reported damage.
    duels.opponents = BotTeam(call, int(ids.size()));
    const auto fight = New<FFightUpdate>();
    fight->battleId = duels.battleId;
    fight->attackers = std::move(attackers);
    // WorkOutFight describes the bots with the same level cap, so the health sent here is worked
    // out in the same way as the health that must be beaten.
    for (const Creature& bot : duels.opponents)
        fight->defenders.push_back(Fighter(*Describe(bot, CreatureLevelCap(call)), false));
    // The name and the level are kept only for the journal record that FinishDuel writes.
    fight->defenderNickname = duels.opponentName = BotName(call.random);
    duels.opponentLevel = call.Own<Player>().level;
    fight->dodgeChance = 0.3f;
    fight->autoChangeAttackerHpPercent = 0;
    return fight;
}

Duels& Pending(Call& call, const std::string& battleId) {
    Duels& duels = call.Own<Duels>();
    // The test for an empty id is needed because FinishDuel passes an empty string when the
    // request has none. Without it that string would equal the cleared id, and a finished duel
    // could be settled again.
    if (duels.battleId.empty() || battleId != duels.battleId) throw Refusal("NO_BATTLE");
    return duels;
}

/// Only the duel that was found last can start.
bool StartedDuel(Call& call, const std::string& battleId) {
    // Changes nothing: the duel was already spent when it was found, so all that matters here is
    // the refusal of an unknown id.
    Pending(call, battleId);
    return true;
}

Ptr<FWizardBattleResult> FinishDuel(Call& call, Ptr<FFightRequest> request) {
    Duels& duels = Pending(call, request->battleId.value_or(""));
    // Writes the damage into the stored creatures, so the health read into the result below is
    // what they have after the fight.
    const FightOutcome outcome = WorkOutFight(call, duels.attackers, duels.opponents, *request);
    const auto result = New<FWizardBattleResult>();
    result->victory = outcome.victory;
    // A fraction from 0 to 1 in spite of the field's name, and 0 after a defeat.
    result->rewardPercent = outcome.keptHealth;
    result->resultScreenDelay = DuelTable().resultScreenDelay;
    for (const std::string& id : duels.attackers) {
        const Creature& own = call.Own<Storage>().Find(id);
        result->attackerTypes.push_back(own.type);
        result->attackerAncients.push_back(own.ancient);
        result->attackerHps.push_back(own.health);
    }
    const Gains gains = Give(call, outcome.victory ? DuelTable().victoryGoods : DuelTable().defeatGoods);
    result->loot = gains.loot;
    result->levelUpLoot = gains.levelUpLoot;
    ++duels.fought;
    // Only won duels add to the sum, which is why Duellists divides it by the wins and not by the
    // duels fought.
    if (outcome.victory) ++duels.wins, duels.savedHealth += outcome.keptHealth;
    JournalDetails details = LootDetails(*gains.loot);
    details[LogDetailsType::IS_VICTORY] = outcome.victory ? "true" : "false";
    details[LogDetailsType::ENEMY_NICKNAME] = duels.opponentName;
    details[LogDetailsType::ENEMY_LEVEL] = std::to_string(duels.opponentLevel);
    AddJournalRecord(call, EventLogType::WIZARD_BATTLE, std::move(details));
    // Ends the duel. The attackers' ids may stay, as nothing reads them before the next FindBattle
    // overwrites them.
    duels.battleId.clear();
    duels.opponents.clear();
    // Built after the goods are given, so that it is taken from the player's state after the duel.
    result->avaUpdate = BuildAvaUpdate(call);
    return result;
}

Ptr<FWizardBattleInfo> BuyPack(Call& call, const std::string& name) {
    RequireDuelLevel(call);
    const auto pack = Packs().find(name);
    // A pack counts as absent when its entry is null, holds no duels or has a negative price; a
    // price of 0 is accepted.
    if (pack == Packs().end() || !pack->second || pack->second->wizardBattles <= 0 || pack->second->price < 0)
        throw Refusal("NO_SUCH_PACK");
    // Payment comes before the duels are added, so a refusal thrown here leaves extra as it was.
    Take(call, {.coins = pack->second->price});
    call.Own<Duels>().extra += pack->second->wizardBattles;
    AddJournalRecord(call, EventLogType::WIZARD_EXTRA_BATTLES,
                     {{LogDetailsType::QUANTITY, std::to_string(pack->second->wizardBattles)},
                      {LogDetailsType::COINS, std::to_string(pack->second->price)}});
    return Info(call);
}

// Ratings -------------------------------------------------------------------------------------------------------------

/// The bots' rows of a table and the player's: the top, then a separator and the player's neighbourhood when the
/// player is not among the top. `score` gives a participant's score; bots rank by their seeded ones.
template <class Record>
std::vector<Ptr<Record>> Table(Call& call, std::string_view table, float ownScore,
                               const std::function<void(Record&, float score, bool own)>& fill) {
    // One participant before ranking. The place is not stored, since it follows from the position
    // after the sort.
    struct Entry {
        std::string name;
        float score;
        bool own;
    };
    std::vector<Entry> entries;
    const std::vector<std::string>& bots = DuelTable().bots;
    for (size_t index = 0; index < bots.size(); ++index) {
        // The generator is made anew from the table's name, the bot's name and the game's seed, so
        // a bot keeps its score from one request to the next and has a separate draw in each
        // table. It also leaves call.random untouched.
        engine::Random random(std::hash<std::string>()(std::string(table) + bots[index]) ^ call.game.options.seed);
        // The upper bound is exclusive, so scores run from 0.0 to 39.9 in steps of a tenth.
        entries.push_back({bots[index], float(random.Int(0, 400)) / 10, false});
    }
    entries.push_back({call.Own<Profile>().nickname, ownScore, true});
    // The player ranks above a bot of the same score.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        // Names settle a tie between two bots, which keeps their order the same at each request.
        return a.score != b.score ? a.score > b.score : (a.own != b.own ? a.own : a.name < b.name);
    });
    const int top = DuelTable().ratingTop, below = DuelTable().ratingBelow;
    // Counts from 0, so the player is among the top exactly when this is less than top. The entry
    // is always found, because it was added above.
    const int ownIndex = int(std::ranges::find_if(entries, &Entry::own) - entries.begin());
    std::vector<Ptr<Record>> rows;
    const auto add = [&](int index) {
        const auto row = New<Record>();
        row->place = index + 1;
        row->nickName = entries[size_t(index)].name;
        row->score = entries[size_t(index)].score;
        row->level = 10;
        // Runs after place and score are set, since a filler may read them from the row, as
        // Contestants does with the place.
        fill(*row, row->score, entries[size_t(index)].own);
        rows.push_back(row);
    };
    for (int index = 0; index < std::min(top, int(entries.size())); ++index)
        add(index);
    if (ownIndex >= top) {
        rows.push_back(New<Record>()); // the separator: a row without a name
        // Starting no earlier than top keeps rows from appearing twice. With top 10, below 4, 30
        // entries and the player at index 11, the range is max(10, 9) to min(29, 13), which gives
        // places 11 to 14.
        for (int index = std::max(top, ownIndex - below / 2);
             index <= std::min(int(entries.size()) - 1, ownIndex + below / 2); ++index)
            add(index);
    }
    return rows;
}

// Callers have to name both types: a lambda converts to the std::function parameter, but Record
// could not be deduced from it.
template <class Rating, class Record>
Ptr<Rating> RatingOf(Call& call, std::string_view table, float ownScore,
                     const std::function<void(Record&, float, bool)>& fill) {
    const auto rating = New<Rating>();
    rating->topRecords = Table<Record>(call, table, ownScore, fill);
    return rating;
}

Ptr<FCollectorRating> Collectors(Call& call, std::string_view table) {
    // The score is the number of creatures in the storage now, so parting with one lowers it.
    const int owned = int(call.Own<Storage>().creatures.size());
    return RatingOf<FCollectorRating, FCollectorRatingListRecord>(
        call, table, float(owned), [owned](FCollectorRatingListRecord& row, float score, bool own) {
            // A bot has only its score, so its counts are derived from it: 20.0 gives 60 open
            // creatures, 60 / 4 = 15 of top quality and 60 / 9 = 6 powered up. The player's two
            // lower counts come from the owned number by the same divisions.
            row.openCreaturesCount = own ? owned : int(score * 3);
            row.topQualityCreaturesCount = row.openCreaturesCount / 4;
            row.topQualityPoweredupCreaturesCount = row.openCreaturesCount / 9;
        });
}

Ptr<FWizardBattleRating> Duellists(Call& call, std::string_view table) {
    const Duels& duels = call.Own<Duels>();
    // The average health kept in won duels, in percent. A player without wins gets 0, which also
    // avoids a division by zero.
    const float saved = duels.wins > 0 ? 100 * duels.savedHealth / float(duels.wins) : 0;
    // Wins make up the whole part and the average health the fraction: 3 wins with a savedHealth
    // of 1.5 give 50 percent and a score of 3.5. The filler may hold duels by reference because it
    // runs before this call returns.
    return RatingOf<FWizardBattleRating, FWizardBattleRatingListRecord>(
        call, table, float(duels.wins) + saved / 100,
        [&duels, saved](FWizardBattleRatingListRecord& row, float score, bool own) {
            // For a bot with 12.4 this gives 12 wins in int(18.6) + 1 = 19 duels. The added 1
            // keeps its duels above its wins, even at a score of 0.
            row.winCount = own ? duels.wins : int(score);
            row.battleCount = own ? duels.fought : int(score * 1.5f) + 1;
            // The remainder spreads the bots' rates over 0 to just under 100; 12.4 * 37 = 458.8
            // becomes 58.8.
            row.savedHealthRate = own ? saved : std::fmod(score * 37, 100.0f);
        });
}

Ptr<FContestRating> Contestants(Call& call, std::string_view table) {
    const int contests = ContestsPlayed(call);
    return RatingOf<FContestRating, FContestRatingListRecord>(
        call, table, ContestScore(call), [contests](FContestRatingListRecord& row, float score, bool own) {
            row.contestCount = own ? contests : int(score / 3) + 1;
            // The first three places show 3, 2 and 1 runes and 2500, 1250 and 833 dust; the others
            // show none. These are only figures in the table, and nothing is handed out here.
            row.awardRunes = row.place <= 3 ? 4 - row.place : 0;
            row.awardDust = row.place <= 3 ? 2500 / row.place : 0;
        });
}

// The monthly award ------------------------------------------------------------------------------------------------

/// An award that a control granted; every update repeats it until it is collected.
struct Award {
    static constexpr std::string_view key = "contestAward";

    // The only sign that an award waits. Collecting clears it and leaves the numbers below in
    // place.
    bool pending = false;
    int month = 0, place = 0, dust = 0, runes = 0;

    void Fields(auto&& field) {
        field("pending", pending);
        field("month", month);
        field("place", place);
        field("dust", dust);
        field("runes", runes);
    }
};

void AddAward(Call& call, std::vector<Ptr<FBaseItemUpdate>>& items) {
    const Award& award = call.Own<Award>();
    // Reads the award without clearing it, which is what makes it repeat until CollectAward runs.
    if (!award.pending) return;
    const auto message = New<FContestRatingAward>();
    message->month = award.month;
    message->place = award.place;
    message->dust = award.dust;
    message->runes = award.runes;
    items.push_back(message);
}

Ptr<FUpdate> CollectAward(Call& call) {
    Award& award = call.Own<Award>();
    if (!award.pending) throw Refusal("NO_AWARD");
    // Cleared before the goods are given, so a repeated request is refused, and before the reply
    // is built, so that AddAward has nothing more to add.
    award.pending = false;
    Goods goods{.dust = award.dust};
    // The award holds one number for all six kinds, so 2 runes means 2 of each. The cast relies on
    // the six rune types following one another in the enumeration.
    for (int rune = 0; rune < 6; ++rune)
        goods.items[ItemType(int(ItemType::RUNE_1) + rune)] = award.runes;
    const Gains gains = Give(call, goods);
    JournalDetails details = LootDetails(*gains.loot);
    details[LogDetailsType::RATING_MONTH] = std::to_string(award.month);
    details[LogDetailsType::RATING_PLACE] = std::to_string(award.place);
    AddJournalRecord(call, EventLogType::CONTEST_RATING, std::move(details));
    return BuildUpdate(call, {gains.loot});
}

void GrantAward(Call& call, Words& words) {
    // An award that is still waiting is overwritten, not added to. The words are read in the order
    // in which the control names them.
    Award& award = call.Own<Award>();
    award.month = words.Int();
    award.place = words.Int();
    award.dust = words.Int();
    award.runes = words.Int();
    award.pending = true;
}

} // namespace

int DuelsUsedToday(Call& call) {
    // Goes through Today, so a count left from an earlier day reads as 0.
    return Today(call).used;
}

Ptr<FUserCreaturesList> FitAttackers(Call& call) {
    std::vector<Ptr<FUserCreature>> fit;
    for (const Creature& creature : call.Own<Storage>().creatures)
        if (Fit(creature)) fit.push_back(Describe(call, creature));
    // Strongest first, with the id settling equal strength so that the cut to the team size picks
    // the same creatures each time.
    std::ranges::sort(fit, [](const auto& a, const auto& b) { return a->cp != b->cp ? a->cp > b->cp : a->id < b->id; });
    if (int(fit.size()) > DuelTable().teamSize) fit.resize(size_t(DuelTable().teamSize));
    const auto list = New<FUserCreaturesList>();
    list->userCreatures = std::move(fit);
    return list;
}

const DuelRules& DuelTable() {
    // The qualified name takes the reader of data tables and not the rating template of the same
    // name above.
    return sandbox::Table<DuelRules>();
}

std::string BotName(engine::Random& random) {
    return random.Pick(DuelTable().bots);
}

std::vector<Creature> BotTeam(Call& call, int size) {
    std::vector<Creature> team;
    // A little below the player, so that a duel is a fair fight for a rested team.
    const int level = std::max(1, call.Own<Player>().level - 2 * DuelTable().levelSpread);
    const std::span<const Species> species = AllSpecies();
    for (int index = 0; index < size; ++index) {
        Creature bot = MakeCreature(species[size_t(call.random.Int(0, int(species.size())))].type,
                                    call.random.Int(level, level + DuelTable().levelSpread + 1), call.random);
        // WorkOutFight matches damage to a bot by this id, so two bots of one species still need
        // different ones.
        bot.id = call.NewId("bot");
        team.push_back(std::move(bot));
    }
    return team;
}

FightOutcome WorkOutFight(Call& call, const std::vector<std::string>& attackers, const std::vector<Creature>& defenders,
                          const FFightRequest& request) {
    // Sums per creature, as one fighter may appear in several items. A creature that no item
    // mentions reads as 0 from the maps.
    std::map<std::string, float> dealt, received;
    for (const Ptr<FFightItem>& item : request.items) {
        // The whole request is checked before any health is written, so a refusal leaves the
        // player's creatures as they were.
        if (std::ranges::find(attackers, item->attackerId) == attackers.end() ||
            std::ranges::none_of(defenders, [&](const Creature& bot) { return bot.id == item->defenderId; }))
            throw Refusal("WRONG_FIGHTERS");
        dealt[item->defenderId] += item->defenderDamageReceived;
        received[item->attackerId] += item->attackerDamageReceived;
    }
    // A battle without defenders does not count as won.
    bool beaten = !defenders.empty();
    for (const Creature& bot : defenders) {
        const float health = Describe(bot, CreatureLevelCap(call))->hp;
        // The epsilon allows for rounding when many small damages are added as floats.
        beaten = beaten && dealt[bot.id] >= health - FUserCreature::HP_EPSILON;
    }
    float kept = 0, total = 0;
    for (const std::string& id : attackers) {
        Creature& own = call.Own<Storage>().Find(id);
        const auto described = Describe(call, own);
        // With 80 of 100 health, 30 damage leaves 50 and stores 0.5, and 95 damage leaves 0. The
        // lower bound keeps excess damage from lowering the team's sum.
        const float left = std::clamp(described->hp - received[id], 0.0f, described->totalHp);
        own.health = described->totalHp > 0 ? left / described->totalHp : 0;
        kept += left;
        total += described->totalHp;
    }
    FightOutcome outcome;
    // Leaving is a defeat even when all defenders are beaten, and the health lost up to then has
    // already been stored.
    outcome.victory = !request.leaveBattle && beaten;
    // Weighs creatures by their full health: 50 of 100 and 300 of 300 keep 350 / 400 = 0.875.
    outcome.keptHealth = outcome.victory && total > 0 ? kept / total : 0;
    return outcome;
}

// Within this function Player is the alias of the service and hides the player's record, so code
// that needs the record belongs in a function outside.
void RegisterDuels(Features& features) {
    namespace Battle = Methods::BattleService;
    namespace Player = Methods::PlayerService;
    features.On(Battle::GetWizardBattleInfo, Info);
    features.On(Battle::GetPossibleWizardAttackers, [](Call& call) {
        RequireDuelLevel(call);
        return FitAttackers(call);
    });
    features.On(Battle::FindWizardBattle, FindBattle);
    features.On(Battle::StartedWizardBattle, StartedDuel);
    features.On(Battle::UpdateWizardBattle, FinishDuel);
    features.On(Battle::BuyExtraWizardBattles, BuyPack);
    // The hook hears of other video rewards too, hence the test of the id. Going through Today
    // first matters: otherwise the next rollover would wipe a duel earned on a new day.
    features.onVideoRewarded.push_back([](Call& call, const std::string& rewardId) {
        if (rewardId == "duel") ++Today(call).ads;
    });
    features.AddControl("duels-used N", "the player has fought N of the day's duels",
                        [](Call& call, Words& words) { Today(call).used = words.Int(); });
    features.onUpdate.push_back(AddAward);
    features.On(Player::CollectContestRatingAward, CollectAward);
    features.AddControl("award MONTH PLACE DUST RUNES", "grants the monthly contest award, repeated until collected",
                        GrantAward);
    // The table's name goes into the bots' seeds, so the global and regional tables rank the same
    // bots by different scores, while the player's own score is the same in both.
    features.On(Player::GetCollectorGlobalRatingTop, [](Call& call) { return Collectors(call, "collector/global"); });
    features.On(Player::GetCollectorRegionalRatingTop, [](Call& call) { return Collectors(call, "collector/region"); });
    features.On(Player::GetWizardGlobalRatingTop, [](Call& call) { return Duellists(call, "wizard/global"); });
    features.On(Player::GetWizardRegionalRatingTop, [](Call& call) { return Duellists(call, "wizard/region"); });
    features.On(Player::GetContestGlobalRatingTop, [](Call& call) { return Contestants(call, "contest/global"); });
    features.On(Player::GetContestRegionalRatingTop, [](Call& call) { return Contestants(call, "contest/region"); });
}

} // namespace sandbox
