// Nicknames, the journal and the developer tools that change a player's state.

#include "sandbox/rules/Profile.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FHatchingResult.h"
#include "protocol/messages/FJournalUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "sandbox/Features.h"
#include "sandbox/Refusal.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"

#include <algorithm>
#include <regex>
#include <set>

namespace sandbox {
namespace {

/// The nicknames in use, in lower case, so that two players never differ only by case.
struct TakenNicknames {
    // The set lives in shared state, not in a player's own, because a name must be unique across
    // all accounts.
    static constexpr std::string_view key = "nicknames";
    std::set<std::string> names;

    void Fields(auto&& field) { field("names", names); }
};

// Every insertion, removal and lookup in TakenNicknames must go through this, or the same name in
// another case would slip past. The cast to unsigned char matters, since tolower is undefined for
// negative values.
std::string Folded(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return folded;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes, whose top two bits are 10.
// An é is the bytes C3 A9: C3 is counted and A9 is not, which makes one.
size_t Characters(std::string_view text) {
    return size_t(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

/// The server's own check of what the client checked already, on the configuration's rules.
void CheckNickname(const FConfig& config, const std::string& nickname) {
    // Control characters are refused whatever the configuration says, before its lengths and
    // pattern are looked at.
    if (std::ranges::any_of(nickname, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        throw Refusal("NICKNAME_INVALID_CHAR");
    // The minimum is at least 1 even if the configuration says 0, so an empty nickname is never
    // accepted.
    if (Characters(nickname) < size_t(std::max(config.nicknameMinLength, 1))) throw Refusal("NICKNAME_TOO_SHORT");
    if (Characters(nickname) > size_t(config.nicknameMaxLength))
        throw Refusal("NICKNAME_TOO_LONG", {config.nicknameMaxLength});
    bool matches = true;
    try {
        // regex_search accepts a match anywhere in the name, so a pattern meant for the whole name
        // has to carry its own anchors.
        matches = std::regex_search(nickname, std::regex(config.nicknameRegex));
    } catch (const std::regex_error&) {
        // A setting that does not compile leaves the length rules alone in force.
    }
    if (!matches) throw Refusal("NICKNAME_INVALID_CHAR");
}

/// The name with the smallest number after it that is free and still fits; none when no such name fits.
std::optional<std::string> Suggest(const FConfig& config, const std::set<std::string>& taken, const std::string& name) {
    for (int number = 1; number < 1000; ++number) {
        const std::string candidate = fmt::format("{}{}", name, number);
        // A larger number never makes the name shorter, so the first one that is too long ends the
        // search. With a maximum of 6, "Mira" can become "Mira1" up to "Mira99", while "Mira100"
        // has 7 characters and gives none.
        if (Characters(candidate) > size_t(config.nicknameMaxLength)) return std::nullopt;
        if (!taken.contains(Folded(candidate))) return candidate;
    }
    return std::nullopt;
}

Ptr<FUserInfo> ChangeNickname(Call& call, std::string nickname) {
    Profile& profile = call.Own<Profile>();
    if (!profile.renameAllowed) throw Refusal("NICKNAME_RENAME_NOT_ALLOWED");
    CheckNickname(call.Config(), nickname);
    auto& taken = call.Shared<TakenNicknames>().names;
    // Makes sure that the player's present name is in the set even if nothing put it there before.
    // It stays reserved if the change is refused below.
    taken.insert(Folded(profile.nickname));
    // A player may change only the case of the name, from "mira" to "Mira": the folded name is
    // taken, but by that same player.
    if (Folded(nickname) != Folded(profile.nickname) && taken.contains(Folded(nickname))) {
        const std::optional<std::string> suggestion = Suggest(call.Config(), taken, nickname);
        // The refusal carries the free name as its argument, or no argument when Suggest found
        // none.
        throw Refusal("NICKNAME_DUPLICATE",
                      suggestion ? std::vector<WireValue>{*suggestion} : std::vector<WireValue>{});
    }
    // The old name is released before the new one is added. In the other order, a change of case
    // alone would erase the entry just added and leave the name free for others.
    taken.erase(Folded(profile.nickname));
    taken.insert(Folded(nickname));
    profile.nickname = std::move(nickname);
    return BuildUserInfo(call);
}

void ReserveNickname(Call& call, Words& words) {
    // Folded like any other nickname, so the reservation holds in every case, and repeating it
    // changes nothing.
    call.Shared<TakenNicknames>().names.insert(Folded(words.Rest()));
}

// ---- The developer tools
// ---------------------------------------------------------------------------------------------

Ptr<FAvaUpdate> GiveAndReport(Call& call, const Goods& goods) {
    Give(call, goods);
    return BuildAvaUpdate(call);
}

// Unlike GiveAndReport, this passes on the loot and the level-up loot, for gains such as
// experience that can raise the level.
Ptr<FUpdate> GiveAndUpdate(Call& call, const Goods& goods) {
    const Gains gains = Give(call, goods);
    return BuildUpdate(call, {Ptr<FBaseItemUpdate>(gains.loot), Ptr<FBaseItemUpdate>(gains.levelUpLoot)});
}

Ptr<FUpdate> LevelUp(Call& call, int levels) {
    if (levels < 1 || levels > 100) throw Refusal("BAD_REQUEST");
    int experience = 0;
    const Player& player = call.Own<Player>();
    // Adds up the cost of each level to be left, and stops early at a level whose cost is not
    // positive, since there is nothing further to reach.
    for (int level = player.level; level < player.level + levels && ExperienceToLeave(level) > 0; ++level)
        experience += ExperienceToLeave(level);
    // Experience already held counts towards the sum: if two levels cost 100 and 200 and the
    // player holds 50, 250 is given. The floor of 0 keeps the gift from turning negative.
    return GiveAndUpdate(call, {.experience = std::max(experience - player.goods.experience, 0)});
}

Ptr<FAvaUpdate> AddItems(Call& call, ItemType item, int amount) {
    if (amount < 1 || amount > 1000) throw Refusal("BAD_REQUEST");
    return GiveAndReport(call, {.items = {{item, amount}}});
}

// Returns the amount unchanged so that it can stand inside the Goods initializers below; the
// refusal is thrown before anything is given.
int Positive(int amount) {
    if (amount < 1 || amount > 1'000'000) throw Refusal("BAD_REQUEST");
    return amount;
}

/// What the contest features will write when a contest ends and when a month's awards are handed out.
void AddContestCompletedEvent(Call& call, int place, float score) {
    AddJournalRecord(call, EventLogType::CONTEST_COMPLETED,
                     {{LogDetailsType::CONTEST_PLACE, std::to_string(place)},
                      {LogDetailsType::CONTEST_SCORE, fmt::format("{}", score)}});
}

void AddContestRatingAward(Call& call, int month, int place, int dust, int runes) {
    const Gains gains = Give(call, {.dust = dust, .items = {{ItemType::RUNE_1, runes}}});
    // The record is built from the loot that Give returned, and the month and place are added to
    // it, so the reward must be given first.
    JournalDetails details = LootDetails(*gains.loot);
    details[LogDetailsType::RATING_MONTH] = std::to_string(month);
    details[LogDetailsType::RATING_PLACE] = std::to_string(place);
    AddJournalRecord(call, EventLogType::CONTEST_RATING, std::move(details));
}

/// The dragon that a student's progress brings a mentor: a young Paradragon, registered in the book the first time.
Ptr<FHatchingResult> AddReferralDragon(Call& call) {
    Bestiary& bestiary = call.Own<Bestiary>();
    // Read before the creature is kept, so that it tells whether the book lacked this kind until
    // now.
    const bool newKind = !bestiary.owned.contains(CreatureType::MONSTER_FIRE_SP);
    const Creature& kept = Keep(call, MakeCreature(CreatureType::MONSTER_FIRE_SP, 1, call.random));
    auto result = New<FHatchingResult>();
    result->creature = Describe(call, kept);
    AddJournalRecord(call, EventLogType::MENTORSHIP_AWARD_CREATURE,
                     {{LogDetailsType::CREATURE_NAME, std::string(EnumName(kept.type))},
                      {LogDetailsType::CREATURE_CP, std::to_string(result->creature->cp)}});
    // Both loots are present but empty, as this path gives a creature and nothing else.
    result->loot = New<FLoot>();
    result->levelUpLoot = New<FLoot>();
    if (newKind) result->creadex = bestiary.Build();
    // Built after the creature is kept and the record is written, so the avatar reflects the
    // finished state.
    result->avaUpdate = BuildAvaUpdate(call);
    return result;
}

} // namespace

// Declared outside the unnamed namespace, because inside it the name would have internal linkage
// and refer to a different function.
void AddSampleJournal(Call& call);

void RegisterProfile(Features& features) {
    features.On(Methods::PlayerService::ChangeNickname, ChangeNickname);
    features.On(Methods::PlayerService::GetJournalUpdate, BuildJournal);
    // Reserves the name that a new account starts with, so others cannot take it before its owner
    // first renames.
    features.onNewAccount.push_back(
        [](Call& call) { call.Shared<TakenNicknames>().names.insert(Folded(call.Own<Profile>().nickname)); });
    features.AddControl("nickname-taken NAME", "another player has that nickname", ReserveNickname);
    // The lambda only drops the Words argument that a control receives; AddAllLogEvents below
    // registers the same function directly.
    features.AddControl("journal samples", "writes a journal record of every kind",
                        [](Call& call, Words&) { AddSampleJournal(call); });

    features.On(Methods::DevModeService::AddCoins,
                [](Call& call, int amount) { return GiveAndReport(call, {.coins = Positive(amount)}); });
    features.On(Methods::DevModeService::AddDust,
                [](Call& call, int amount) { return GiveAndReport(call, {.dust = Positive(amount)}); });
    features.On(Methods::DevModeService::AddExp,
                [](Call& call, int amount) { return GiveAndUpdate(call, {.experience = Positive(amount)}); });
    features.On(Methods::DevModeService::LevelUp, LevelUp);
    features.On(Methods::DevModeService::AddItems, AddItems);
    features.On(Methods::DevModeService::AddAllLogEvents, AddSampleJournal);
    features.On(Methods::DevModeService::AddReferralDragon, AddReferralDragon);
    features.On(Methods::DevModeService::AddContestCompletedEvent, AddContestCompletedEvent);
    features.On(Methods::DevModeService::AddContestRatingAward, AddContestRatingAward);
}

} // namespace sandbox
