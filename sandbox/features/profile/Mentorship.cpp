// Mentors and students. The sandbox's own mentor and student are bots, so that a lone player can try both sides.

#include "protocol/messages/FConfig.h"
#include "protocol/messages/FMentorshipAwardUpdate.h"
#include "protocol/messages/FMentorshipInfo.h"
#include "protocol/messages/FStudent.h"
#include "protocol/messages/FUserCreature.h"
#include "sandbox/Features.h"
#include "sandbox/Refusal.h"
#include "sandbox/Words.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"

namespace sandbox {
namespace {

/// The level from which a player may have students.
constexpr int mentorLevel = 10;

struct BotPlayer {
    std::string userId, nickname;
    int level = 1;
    std::optional<AllianceType> alliance;

    void Fields(auto&& field) {
        field("userId", userId);
        field("nickname", nickname);
        field("level", level);
        field("alliance", alliance);
    }
};

struct Mentorship {
    static constexpr std::string_view key = "mentorship";
    std::string ownCode;
    std::string mentorNickname;
    bool hasMentor = false;
    bool wasKicked = false;
    std::vector<BotPlayer> students;
    /// Candies that a student's progress earned and the next update announces, by family; none when 0.
    CreatureType awardedCandy{};
    int awardedCandies = 0;
    /// The creature that a student's progress brought and the next update announces; none when empty.
    std::string awardedCreature;
    bool awardedNewKind = false; ///< its kind was new to the player, so the announcement brings the book

    void Fields(auto&& field) {
        field("ownCode", ownCode);
        field("mentorNickname", mentorNickname);
        field("hasMentor", hasMentor);
        field("wasKicked", wasKicked);
        field("students", students);
        field("awardedCandy", awardedCandy);
        field("awardedCandies", awardedCandies);
        field("awardedCreature", awardedCreature);
        field("awardedNewKind", awardedNewKind);
    }
};

/// The bot mentor's code, the same in every sandbox, and who stands behind it.
constexpr std::string_view botMentorCode = "ELDER-7";
constexpr std::string_view botMentorNickname = "Elderwyn";

std::string NewCode(Call& call) {
    constexpr std::string_view letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    for (int i = 0; i < 6; ++i)
        code += letters[size_t(call.random.Int(0, int(letters.size())))];
    return code;
}

Mentorship& Own(Call& call) {
    Mentorship& own = call.Own<Mentorship>();
    if (own.ownCode.empty()) own.ownCode = NewCode(call);
    return own;
}

Ptr<FMentorshipInfo> Build(Call& call) {
    const Mentorship& own = Own(call);
    const auto info = New<FMentorshipInfo>();
    info->canBeMentor = call.Own<Player>().level >= mentorLevel;
    info->levelRequiredToBeMentor = mentorLevel;
    info->ownMentorCode = own.ownCode;
    info->hasParentMentor = own.hasMentor;
    info->canChooseMentor = !own.hasMentor && !own.wasKicked;
    info->wasKickedByParentMentor = own.wasKicked;
    info->parentMentorNickname = own.hasMentor ? own.mentorNickname : "";
    info->parentMentorId = own.hasMentor ? "bot-mentor" : "";
    for (const BotPlayer& bot : own.students) {
        const auto student = New<FStudent>();
        student->userId = bot.userId;
        student->nickname = bot.nickname;
        student->level = bot.level;
        student->allianceType = bot.alliance;
        info->students.push_back(student);
    }
    return info;
}

Ptr<FMentorshipInfo> ChooseMentor(Call& call, std::string code) {
    Mentorship& own = Own(call);
    if (!call.Config().mentorChooseEnabled || own.hasMentor || own.wasKicked)
        throw Refusal("MENTOR_CHOOSE_NOT_ALLOWED");
    if (code == own.ownCode) throw Refusal("MENTOR_CODE_OWN");
    if (code != botMentorCode) throw Refusal("MENTOR_CODE_NOT_FOUND");
    own.hasMentor = true;
    own.mentorNickname = botMentorNickname;
    return Build(call);
}

Ptr<FMentorshipInfo> Regenerate(Call& call) {
    Own(call).ownCode = NewCode(call);
    return Build(call);
}

Ptr<FMentorshipInfo> Kick(Call& call, std::string studentId) {
    auto& students = Own(call).students;
    if (std::erase_if(students, [&](const BotPlayer& bot) { return bot.userId == studentId; }) == 0)
        throw Refusal("STUDENT_NOT_FOUND");
    return Build(call);
}

void AddStudents(Call& call) {
    auto& students = Own(call).students;
    students.push_back({"bot-student-1", "Pipwick", 4, AllianceType::BLUE});
    students.push_back({"bot-student-2", "Thistle", 2, std::nullopt});
}

/// The candies are the player's at once; the next update tells of them, once: the client holds the notice back
/// itself until the screen is free.
void AwardCandies(Call& call, Words& words) {
    const CreatureType family = SpeciesOf(words.Member<CreatureType>()).Candy();
    const int count = words.Int();
    if (count <= 0) throw CommandError("the count must be above 0");
    Give(call, {.candies = {{family, count}}});
    AddJournalRecord(call, EventLogType::MENTORSHIP_AWARD_CANDIES,
                     {{LogDetailsType::CREATURE_NAME, std::string(EnumName(family))},
                      {LogDetailsType::QUANTITY, std::to_string(count)}});
    Mentorship& own = Own(call);
    own.awardedCandy = family;
    own.awardedCandies += count;
}

/// The creature is the player's at once, as the candies are; the book comes with its announcement only when the
/// kind was new.
void AwardCreature(Call& call, Words& words) {
    const auto type = words.Member<CreatureType>();
    const bool newKind = !call.Own<Bestiary>().owned.contains(type);
    const Creature& kept = Keep(call, MakeCreature(type, 1, call.random));
    AddJournalRecord(call, EventLogType::MENTORSHIP_AWARD_CREATURE,
                     {{LogDetailsType::CREATURE_NAME, std::string(EnumName(kept.type))},
                      {LogDetailsType::CREATURE_CP, std::to_string(Describe(call, kept)->cp)}});
    Mentorship& own = Own(call);
    own.awardedCreature = kept.id;
    own.awardedNewKind = newKind;
}

/// A creature given away before the announcement is announced no more.
Ptr<FMentorshipAwardUpdate> CreatureAward(Call& call, Mentorship& own) {
    const std::string id = std::exchange(own.awardedCreature, {});
    const auto& creatures = call.Own<Storage>().creatures;
    const auto kept = std::ranges::find(creatures, id, &Creature::id);
    if (id.empty() || kept == creatures.end()) return nullptr;
    const auto award = New<FMentorshipAwardUpdate>();
    award->creatureType = kept->type;
    award->gotDragon = true;
    award->userCreature = Describe(call, *kept);
    if (own.awardedNewKind) award->creadex = call.Own<Bestiary>().Build();
    return award;
}

void AnnounceAward(Call& call, std::vector<Ptr<FBaseItemUpdate>>& items) {
    Mentorship& own = Own(call);
    if (const Ptr<FMentorshipAwardUpdate> award = CreatureAward(call, own)) items.push_back(award);
    if (own.awardedCandies == 0) return;
    const auto award = New<FMentorshipAwardUpdate>();
    award->creatureType = own.awardedCandy;
    award->gotCandiesCount = std::exchange(own.awardedCandies, 0);
    items.push_back(award);
}

} // namespace

void RegisterMentorship(Features& features) {
    features.On(Methods::PlayerService::GetMentorshipInfo, Build);
    features.On(Methods::PlayerService::ChooseMentor, ChooseMentor);
    features.On(Methods::PlayerService::RegenerateMentorCode, Regenerate);
    features.On(Methods::PlayerService::KickStudent, Kick);
    features.onStocked.push_back(AddStudents);
    features.AddControl("mentor-kicks", "the player's mentor sends the player away",
                        [](Call& call, Words&) { Own(call) = {.ownCode = Own(call).ownCode, .wasKicked = true}; });
    features.AddControl("student-award SPECIES N", "a student's progress earns the player N candies of that family",
                        AwardCandies);
    features.AddControl("student-award creature SPECIES",
                        "a student's progress brings the player a creature, and the book when its kind is new",
                        AwardCreature);
    features.onUpdate.push_back(AnnounceAward);
}

} // namespace sandbox
