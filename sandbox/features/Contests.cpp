// Contests between the player and bots: one made at the player's place, or one that a bot holds at a contest point,
// with a password. Bots join and accept; the player's acceptance lapses unless it is repeated. Then everyone fights
// everyone: the bots among themselves by the clock, the player in real battles, each within its time.

#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FContest.h"
#include "protocol/messages/FContestBattle.h"
#include "protocol/messages/FContestParticipant.h"
#include "protocol/messages/FContestStats.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/features/Duels.h"
#include "sandbox/rules/Fighters.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"
#include "util/MD5.h"

#include <algorithm>

namespace sandbox {
namespace {

// The tuning of contests, read through Rules(). Durations are in seconds here, while the code
// counts time in milliseconds, hence the factor of 1000 wherever they are used.
struct ContestData {
    static constexpr std::string_view file = "sandbox/contests.json";

    // The opponents of the player in one contest. In a contest that a bot holds, the holder is one
    // of them, so only bots - 1 others are drawn.
    int bots = 3;
    float joinSeconds = 3;       ///< between one bot's joining and the next
    float botBattleSeconds = 20; ///< between two of the bots' own battles
    // A factor on the configured contestAcceptStartPeriod: with a period of 4 seconds, 2.5 keeps
    // an acceptance valid for 10 seconds.
    float acceptLapse = 2.5f;    ///< acceptance lasts this many acceptance periods
    std::string passwordSalt;    ///< of the client's hash
    std::string pointPassword;   ///< of the contests that bots hold at contest points
    // Only a winning attacker scores: a win with 0.6 of the health kept brings 10 + 5 * 0.6 = 13
    // points, a loss or a successful defence nothing.
    float winScore = 10, healthScore = 5;

    void Fields(auto&& field) {
        field("bots", bots);
        field("joinSeconds", joinSeconds);
        field("botBattleSeconds", botBattleSeconds);
        field("acceptLapse", acceptLapse);
        field("passwordSalt", passwordSalt);
        field("pointPassword", pointPassword);
        field("winScore", winScore);
        field("healthScore", healthScore);
    }
};

const ContestData& Rules() {
    return Table<ContestData>();
}

// One battle in one direction: A attacking B and B attacking A are two separate entries, and a
// contest is over for the player when they have attacked each bot once.
struct Fought {
    std::string attacker, defender;
    bool victory = false, timeout = false;
    float health = 0;
    int64_t at = 0; ///< when it shows; the bots' battles are decided ahead

    void Fields(auto&& field) {
        field("attacker", attacker);
        field("defender", defender);
        field("victory", victory);
        field("timeout", timeout);
        field("health", health);
        field("at", at);
    }
};

// The numbers go to the client through a plain cast to ContestStage, and the stage is kept as an
// int, so they must not be renumbered.
enum Stage { preparing = 0, progress = 1, completed = 2 };

/// The player's contest; the player is a participant under the profile's nickname.
struct Contest {
    static constexpr std::string_view key = "contest";

    std::string id;
    bool active = false, owner = false;
    std::string ownerNickname;
    int stage = preparing;
    // Times in milliseconds on the clock of call.now. An acceptedUntil of 0 means not accepted;
    // pendingUntil counts only while pendingOpponent is set.
    int64_t createdAt = 0, acceptedUntil = 0, pendingUntil = 0;
    std::vector<std::string> bots; ///< all that will join, in order
    // Includes bots' battles whose time is still to come, so whoever shows or counts them must
    // skip those with a later at.
    std::vector<Fought> battles;
    // An empty pendingOpponent in a running contest means that the player has no battle left. The
    // battleId stays empty until StartBattle gives one out.
    std::string pendingOpponent, battleId;
    std::vector<std::string> attackers;
    // The team drawn by StartBattle, kept so that FinishBattle works out the result against the
    // same creatures the client was shown.
    std::vector<Creature> opponents;
    // Totals over all completed contests. Open carries these two over while it resets the rest.
    int played = 0;
    float score = 0;
    bool announce = false; ///< the next update opens the contest screen

    void Fields(auto&& field) {
        field("announce", announce);
        field("id", id);
        field("active", active);
        field("owner", owner);
        field("ownerNickname", ownerNickname);
        field("stage", stage);
        field("createdAt", createdAt);
        field("acceptedUntil", acceptedUntil);
        field("pendingUntil", pendingUntil);
        field("bots", bots);
        field("battles", battles);
        field("pendingOpponent", pendingOpponent);
        field("battleId", battleId);
        field("attackers", attackers);
        field("opponents", opponents);
        field("played", played);
        field("score", score);
    }
};

const std::string& Me(Call& call) {
    return call.Own<Profile>().nickname;
}

/// The bots that have joined by now: those of an owned contest one after another, a bot's contest all at once. The
/// first is at the point already when the contest is made: the lobby hears of later joins only through the replies
/// to the player's own calls, and holding Start needs someone else there.
std::vector<std::string> Joined(Call& call, const Contest& contest) {
    if (!contest.owner || contest.stage != preparing) return contest.bots;
    // Whole intervals since the creation, plus the first bot: with 3 seconds between joins, 7
    // seconds give 7000 / 3000 = 2, so 3 bots are there. A clock behind createdAt still gives one.
    const auto count =
        size_t(1 + std::max<int64_t>(0, (call.now - contest.createdAt) / int64_t(Rules().joinSeconds * 1000)));
    // The count keeps growing with time, so it is capped at the bots there are.
    return {contest.bots.begin(), contest.bots.begin() + std::min(count, contest.bots.size())};
}

std::vector<std::string> Participants(Call& call, const Contest& contest) {
    std::vector<std::string> all = Joined(call, contest);
    // The one who holds the contest comes first: the player in their own, otherwise the bot at the
    // front, with the player second. A joined contest therefore needs at least one bot in its
    // list.
    all.insert(all.begin() + (contest.owner ? 0 : 1), Me(call));
    return all;
}

bool Fought(const Contest& contest, const std::string& attacker, const std::string& defender) {
    // The function hides the type of the same name from here on, so the type has to be written as
    // struct Fought.
    return std::ranges::any_of(contest.battles, [&](const struct Fought& battle) {
        return battle.attacker == attacker && battle.defender == defender;
    });
}

/// The player's next opponent, with the time to fight; none once all are fought.
void NextPending(Call& call, Contest& contest) {
    // Clearing first matters: if no bot is left, the empty opponent tells Advance that the player
    // is done, and the empty battleId keeps FinishBattle from taking the same battle twice.
    contest.pendingOpponent.clear();
    contest.battleId.clear();
    for (const std::string& bot : contest.bots)
        if (!Fought(contest, Me(call), bot)) {
            contest.pendingOpponent = bot;
            // The time runs from the moment the opponent comes up, not from StartBattle, so
            // choosing a team uses it up too.
            contest.pendingUntil = call.now + int64_t(call.Config().contestBattleTimeout * 1000);
            return;
        }
}

void Start(Call& call, Contest& contest) {
    // Bots that have not joined by now are dropped for good. This must come before the stage
    // changes, because Joined returns the whole list once the contest is no longer being prepared.
    contest.bots = Joined(call, contest);
    contest.stage = progress;
    // The bots' battles among themselves, and against the player as attackers, come one after another.
    int64_t at = call.now;
    // Each bot attacks everyone else, the player included. With 3 bots that makes 3 * 3 = 9
    // battles, and at 20 seconds apiece the last one shows 180 seconds after the start. The
    // player's own 3 attacks are fought for real and are not listed here.
    for (const std::string& attacker : contest.bots)
        for (const std::string& defender : Participants(call, contest))
            if (attacker != defender) {
                at += int64_t(Rules().botBattleSeconds * 1000);
                // The result is fixed now and merely hidden until its time, so repeated updates
                // agree with each other.
                const bool victory = call.random.Chance(0.5f);
                contest.battles.push_back({.attacker = attacker,
                                           .defender = defender,
                                           .victory = victory,
                                           .health = victory ? call.random.Range(0.2f, 0.9f) : 0,
                                           .at = at});
            }
    NextPending(call, contest);
}

// One line of the standings. Wins and losses count the participant's own attacks; the AsDefender
// counts come from the attacks of others and bring no score.
struct Totals {
    std::string name;
    int wins = 0, winsAsDefender = 0, losses = 0, lossesAsDefender = 0;
    float health = 0, score = 0;
};

std::vector<Totals> Standings(Call& call, const Contest& contest) {
    std::vector<Totals> totals;
    // Everyone gets a line, even with no battle shown yet, and the lookup by name below relies on
    // finding one.
    for (const std::string& name : Participants(call, contest))
        totals.push_back({.name = name});
    const auto of = [&](const std::string& name) -> Totals& { return *std::ranges::find(totals, name, &Totals::name); };
    for (const struct Fought& battle : contest.battles) {
        // Battles still to come stay out, so the standings agree with the battles that Describe
        // lists.
        if (battle.at > call.now) continue;
        Totals& attacker = of(battle.attacker);
        Totals& defender = of(battle.defender);
        if (battle.victory) {
            ++attacker.wins, ++defender.lossesAsDefender;
            attacker.health += battle.health;
            attacker.score += Rules().winScore + Rules().healthScore * battle.health;
        } else {
            ++attacker.losses, ++defender.winsAsDefender;
        }
    }
    // Ties keep the participants' order.
    std::vector<std::pair<Totals, int>> ranked;
    // Each line takes its position along, since std::ranges::sort does not keep equal elements in
    // order and the position has to settle ties.
    for (Totals& each : totals)
        ranked.emplace_back(std::move(each), int(ranked.size()));
    std::ranges::sort(ranked, [](const auto& a, const auto& b) {
        return a.first.score != b.first.score ? a.first.score > b.first.score : a.second < b.second;
    });
    totals.clear();
    for (auto& [each, order] : ranked)
        totals.push_back(std::move(each));
    return totals;
}

/// Times out the player's battle that ran out, and ends the contest once every battle is fought.
void Advance(Call& call, Contest& contest) {
    // Makes it harmless to call this again and again: once the contest is completed, nothing is
    // counted a second time.
    if (!contest.active || contest.stage != progress) return;
    // One call times out one battle at most, because NextPending gives the following opponent a
    // full period from now. A player who was away for long loses one battle, not all of them.
    if (!contest.pendingOpponent.empty() && call.now > contest.pendingUntil) {
        contest.battles.push_back(
            {.attacker = Me(call), .defender = contest.pendingOpponent, .timeout = true, .at = call.now});
        NextPending(call, contest);
    }
    // Also reached after the last FinishBattle or a Surrender: they only leave no opponent
    // pending, and the contest is completed here.
    if (contest.pendingOpponent.empty()) {
        // The player is done: the bots finish theirs at once.
        for (struct Fought& battle : contest.battles)
            battle.at = std::min(battle.at, call.now);
        contest.stage = completed;
        const std::vector<Totals> totals = Standings(call, contest);
        const auto mine = std::ranges::find(totals, Me(call), &Totals::name);
        ++contest.played;
        contest.score += mine->score;
        AddJournalRecord(call, EventLogType::CONTEST_COMPLETED,
                         {{LogDetailsType::CONTEST_PLACE, std::to_string(mine - totals.begin() + 1)},
                          {LogDetailsType::CONTEST_SCORE, std::to_string(mine->score)}});
    }
}

// Advances the contest before describing it, so even a plain request for its state can time out a
// battle or complete the contest.
Ptr<FContestUpdate> Describe(Call& call, Contest& contest, bool show) {
    Advance(call, contest);
    const auto update = New<FContestUpdate>();
    update->contestId = contest.id;
    update->showContestScreen = show;
    update->stage = ContestStage(contest.stage);
    update->isOwner = contest.owner;
    update->ownerNickname = contest.ownerNickname;
    const std::vector<std::string> joined = Joined(call, contest);
    update->canStart = !contest.owner || !joined.empty();
    const int level = call.Own<Player>().level;
    for (const std::string& name : Participants(call, contest)) {
        const auto participant = New<FContestParticipant>();
        participant->nickname = name;
        participant->isMyself = name == Me(call);
        // Bots have no stored level, so it is derived from the length of the name and stays the
        // same between updates while the player's level does. For a player at level 10, a name of
        // 7 bytes gives 10 - 1 + 7 % 3 = 10; the result lies within one level of the player's and
        // never below 1.
        participant->level = participant->isMyself ? level : std::max(1, level - 1 + int(name.size() % 3));
        // Bots count as having accepted from the moment they join; the player's acceptance shows
        // only until it lapses.
        participant->startAccepted =
            participant->isMyself ? std::optional(contest.acceptedUntil >= call.now) : std::optional(true);
        update->participantList.push_back(participant);
    }
    const int count = int(update->participantList.size());
    update->userBattlesCount = count - 1;
    // Every ordered pair fights once: 4 participants have 3 attacks each, 12 in all.
    update->totalBattlesCount = count * (count - 1);
    for (const struct Fought& battle : contest.battles) {
        if (battle.at > call.now) continue;
        const auto shown = New<FContestBattle>();
        shown->nickname = battle.attacker;
        shown->nicknameOpponent = battle.defender;
        shown->isMyBattle = battle.attacker == Me(call);
        shown->victory = battle.victory;
        shown->timeout = battle.timeout;
        shown->hpPercent = battle.health;
        update->battles.push_back(shown);
    }
    if (contest.stage == progress && !contest.pendingOpponent.empty()) {
        update->pendingBattle = contest.pendingOpponent;
        // Seconds left. Advance has already replaced an opponent whose time ran out, so the
        // deadline is not in the past here.
        update->participantTtl = float(contest.pendingUntil - call.now) / 1000;
    }
    if (contest.stage != preparing)
        for (const Totals& totals : Standings(call, contest)) {
            const auto stats = New<FContestStats>();
            stats->nickname = totals.name;
            stats->isMyself = totals.name == Me(call);
            stats->winCount = totals.wins;
            stats->winAsOpponentCount = totals.winsAsDefender;
            stats->lostCount = totals.losses;
            stats->lostAsOpponentCount = totals.lossesAsDefender;
            // Only attacks count: with 4 participants, a line is complete after 3 of them have
            // shown, whatever happened in defence.
            stats->completed = totals.wins + totals.losses >= count - 1;
            // The mean over the won attacks, as lost ones add no health; without a win there is
            // nothing to divide by.
            stats->hpPercentTotal = totals.wins > 0 ? totals.health / float(totals.wins) : 0;
            stats->gainedScore = totals.score;
            update->stats.push_back(stats);
        }
    return update;
}

// A completed contest still counts as running here until the player leaves it, so its results can
// still be asked for.
Contest& Running(Call& call) {
    Contest& contest = call.Own<Contest>();
    if (!contest.active) throw Refusal("NOT_IN_CONTEST");
    return contest;
}

Ptr<FUpdate> Reply(Call& call, bool show) {
    Contest& contest = call.Own<Contest>();
    return BuildUpdate(call, {contest.active ? Describe(call, contest, show) : nullptr});
}

void Open(Call& call, bool owner, std::string ownerNickname, std::vector<std::string> bots) {
    Contest& contest = call.Own<Contest>();
    // A completed contest may be replaced without leaving it first; one being prepared or in
    // progress may not.
    if (contest.active && contest.stage != completed) throw Refusal("ALREADY_IN_CONTEST");
    const int played = contest.played;
    const float score = contest.score;
    // Every field not named here falls back to its default, which clears the battles, the pending
    // opponent and the announcement of the previous contest.
    contest = {.id = call.NewId("contest"),
               .active = true,
               .owner = owner,
               .ownerNickname = std::move(ownerNickname),
               .createdAt = call.now,
               .bots = std::move(bots),
               .played = played,
               .score = score};
}

std::vector<std::string> DrawBots(Call& call, int count, const std::string& except = {}) {
    std::vector<std::string> names = DuelTable().bots;
    std::erase(names, except);
    call.random.Shuffle(names);
    // A table with fewer names than asked for gives a smaller contest rather than an error.
    names.resize(std::min(names.size(), size_t(count)));
    return names;
}

/// Contests open at the configured level; below it the player is told which.
void RequireContestLevel(Call& call) {
    const int level = call.Config().contestAvailableFromLevel;
    if (call.Own<Player>().level < level) throw Refusal("CONTEST_LEVEL_TOO_LOW", {level});
}

Ptr<FUpdate> Create(Call& call, Ptr<GeoCoords>, std::optional<std::string>) {
    RequireContestLevel(call);
    Open(call, true, Me(call), DrawBots(call, Rules().bots));
    return Reply(call, true);
}

/// The bot that holds a contest point, and the hash of the point's password as the client sends it.
std::string PointOwner(const std::string& id) {
    const std::vector<std::string>& bots = DuelTable().bots;
    // The same id leads to the same bot, so the holder shown by DressContestPoint is the one that
    // Join puts in front. With 10 bots, a hash of 47 picks index 7; adding or removing bots can
    // change the holders. The table must not be empty.
    return bots.at(std::hash<std::string>()(id) % bots.size());
}

Ptr<FUpdate> Join(Call& call, Ptr<GeoCoords>, const std::string& id, std::optional<std::string> passwordHash) {
    RequireContestLevel(call);
    // A call that brings no hash is refused as well, since an empty optional never equals a
    // string.
    if (passwordHash != MD5::Hash(Rules().passwordSalt + Rules().pointPassword)) throw Refusal("WRONG_PASSWORD");
    const std::string owner = PointOwner(id);
    // The holder is kept out of the draw and then put in front, so it takes part exactly once and
    // Participants can list it first.
    std::vector<std::string> bots = DrawBots(call, Rules().bots - 1, owner);
    bots.insert(bots.begin(), owner);
    Open(call, false, owner, std::move(bots));
    return Reply(call, true);
}

Ptr<FUpdate> Accept(Call& call, bool accept) {
    Contest& contest = Running(call);
    // Once the contest has started, a repeated acceptance changes nothing and simply gets the
    // current state back.
    if (contest.stage == preparing) {
        // Withdrawing sets the time to 0, which lies in the past and so reads as not accepted.
        contest.acceptedUntil =
            accept ? call.now + int64_t(Rules().acceptLapse * call.Config().contestAcceptStartPeriod * 1000) : 0;
        // Everyone else accepts as soon as they join; the owner's bots wait for all of theirs.
        const bool everyone = Joined(call, contest).size() == contest.bots.size();
        if (accept && everyone) Start(call, contest);
    }
    return Reply(call, false);
}

Ptr<FUpdate> StartNow(Call& call) {
    Contest& contest = Running(call);
    // Unlike Accept, this does not wait for all the bots: the owner may start with those present,
    // and Start drops the others.
    if (!contest.owner || contest.stage != preparing || Joined(call, contest).empty()) throw Refusal("CANNOT_START");
    Start(call, contest);
    return Reply(call, false);
}

Ptr<FFightUpdate> StartBattle(Call& call, std::vector<std::string> ids, const std::string& opponent) {
    Contest& contest = Running(call);
    // The opponent's time may have run out since the last call; advancing first makes sure that
    // the battle asked for is compared with the one that is really pending.
    Advance(call, contest);
    if (contest.stage != progress || opponent != contest.pendingOpponent) throw Refusal("NO_PENDING_BATTLE");
    if (ids.empty() || int(ids.size()) > DuelTable().teamSize) throw Refusal("NO_ALIVE_CREATURES_FOR_ATTACK");
    const auto fight = New<FFightUpdate>();
    for (const std::string& id : ids) {
        const Creature& own = call.Own<Storage>().Find(id);
        if (own.health <= 0) throw Refusal("CREATURE_IS_DEAD");
        fight->attackers.push_back(Fighter(*Describe(call, own), true));
    }
    // Each start gives out a new id and draws a new team, so starting again makes the earlier id
    // useless. The deadline stays as NextPending set it.
    contest.battleId = call.NewId("contestBattle");
    contest.attackers = ids;
    contest.opponents = BotTeam(call, int(ids.size()));
    fight->battleId = contest.battleId;
    for (const Creature& bot : contest.opponents)
        fight->defenders.push_back(Fighter(*Describe(bot, CreatureLevelCap(call)), false));
    fight->defenderNickname = opponent;
    fight->dodgeChance = 0.3f;
    return fight;
}

Ptr<FUpdate> FinishBattle(Call& call, Ptr<FFightRequest> request, const std::string& opponent) {
    Contest& contest = Running(call);
    // The check for an empty battleId is needed because a request without an id is read as an
    // empty string, which would match a battle that was never started.
    if (contest.battleId.empty() || request->battleId.value_or("") != contest.battleId ||
        opponent != contest.pendingOpponent)
        throw Refusal("NO_BATTLE");
    FightOutcome outcome;
    if (request->items.empty() && !request->leaveBattle) {
        // A win with nothing fought is the developers' shortcut.
        if (!IsDeveloper(call)) throw Refusal("WRONG_FIGHTERS");
        outcome = {.victory = true, .keptHealth = 1};
    } else {
        outcome = WorkOutFight(call, contest.attackers, contest.opponents, *request);
    }
    contest.battles.push_back({.attacker = Me(call),
                               .defender = opponent,
                               .victory = outcome.victory,
                               .timeout = request->timeout && !outcome.victory,
                               .health = outcome.keptHealth,
                               .at = call.now});
    contest.opponents.clear();
    // Must follow the recording of the battle: NextPending takes the first bot without one and
    // would otherwise pick the same opponent again.
    NextPending(call, contest);
    return Reply(call, true);
}

Ptr<FUpdate> Surrender(Call& call) {
    Contest& contest = Running(call);
    if (contest.stage != progress) throw Refusal("NOT_IN_PROGRESS");
    // Each bot not yet attacked gets a lost battle with no health kept, while results already won
    // stay. NextPending then finds nobody, and the reply completes the contest and writes the
    // journal.
    for (const std::string& bot : contest.bots)
        if (!Fought(contest, Me(call), bot))
            contest.battles.push_back({.attacker = Me(call), .defender = bot, .at = call.now});
    NextPending(call, contest);
    return Reply(call, false);
}

Ptr<FUpdate> Leave(Call& call) {
    Contest& contest = Running(call);
    // The player can leave before the start or after the end; from a contest in progress the way
    // out is Surrender.
    if (contest.stage == progress) throw Refusal("CONTEST_IN_PROGRESS");
    // Only the flag is dropped, so the totals behind ContestsPlayed and ContestScore remain.
    contest.active = false;
    return BuildUpdate(call);
}

Ptr<FContestUpdate> Current(Call& call, BuildingType, ClientScreen) {
    Contest& contest = call.Own<Contest>();
    return contest.active ? Describe(call, contest, false) : nullptr;
}

/// A contest made for the player by a control is announced by the next update, as a push would.
void Announce(Call& call, std::vector<Ptr<FBaseItemUpdate>>& items) {
    Contest& contest = call.Own<Contest>();
    // The flag is cleared as it is read, even if the update turns out to carry a contest already,
    // so the screen is opened once.
    if (!contest.active || !std::exchange(contest.announce, false)) return;
    // An update should not describe the contest twice. Items can be null, as Reply may pass one,
    // hence the test before asking for the class.
    if (std::ranges::any_of(items,
                            [](const auto& item) { return item && item->GetClassId() == FContestUpdate::classId; }))
        return;
    items.push_back(Describe(call, contest, true));
}

// Neither the level nor a password is asked for, unlike in Create and Join, but Open still refuses
// while another contest is unfinished.
void MakeForPlayer(Call& call, Words& words) {
    const bool joined = words.Accept("joined");
    if (joined) {
        const std::string owner = DuelTable().bots.front();
        std::vector<std::string> bots = DrawBots(call, Rules().bots - 1, owner);
        bots.insert(bots.begin(), owner);
        Open(call, false, owner, std::move(bots));
    } else {
        Open(call, true, Me(call), DrawBots(call, Rules().bots));
    }
    // Has to come after Open, which resets this flag along with the rest of the contest.
    call.Own<Contest>().announce = true;
}

} // namespace

int ContestsPlayed(Call& call) {
    return call.Own<Contest>().played;
}

float ContestScore(Call& call) {
    return call.Own<Contest>().score;
}

void DressContestPoint(FBuilding& point) {
    point.contest = New<FContest>();
    point.contest->ownerId = "bot:" + PointOwner(point.id);
    point.contest->emptyPassword = Rules().pointPassword.empty();
}

void RegisterContests(Features& features) {
    namespace Contests = Methods::ContestMapService;
    features.On(Contests::CreateContestWithPassword, Create);
    features.On(Contests::JoinContestWithPassword, Join);
    features.On(Contests::AcceptStartContest, Accept);
    features.On(Contests::StartContest, StartNow);
    features.On(Contests::GetPossibleAttackers, FitAttackers);
    features.On(Contests::StartContestBattle, StartBattle);
    features.On(Contests::FinishContestBattle, FinishBattle);
    features.On(Contests::SurrenderContest, Surrender);
    features.On(Contests::LeaveContest, Leave);
    features.On(Contests::GetContestUpdate, Current);
    features.onUpdate.push_back(Announce);
    features.AddControl("contest [joined]", "the player makes a contest, or joins a bot's; the next update opens it",
                        MakeForPlayer);
    features.On(Contests::DevTimeoutInContest, [](Call& call) {
        Contest& contest = Running(call);
        // Advance asks for a time later than the deadline, so the battle is lost at the first call
        // that advances the contest once the clock has moved on.
        contest.pendingUntil = call.now;
    });
}

} // namespace sandbox
