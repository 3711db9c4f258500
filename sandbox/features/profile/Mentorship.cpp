// Mentors and students. The sandbox's own mentor and student are bots, so that a lone player can try both sides.

#include "protocol/messages/FConfig.h"
#include "protocol/messages/FMentorshipInfo.h"
#include "protocol/messages/FStudent.h"
#include "sandbox/Features.h"
#include "sandbox/Refusal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"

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

    void Fields(auto&& field) {
        field("ownCode", ownCode);
        field("mentorNickname", mentorNickname);
        field("hasMentor", hasMentor);
        field("wasKicked", wasKicked);
        field("students", students);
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

} // namespace

void RegisterMentorship(Features& features) {
    features.On(Methods::PlayerService::GetMentorshipInfo, Build);
    features.On(Methods::PlayerService::ChooseMentor, ChooseMentor);
    features.On(Methods::PlayerService::RegenerateMentorCode, Regenerate);
    features.On(Methods::PlayerService::KickStudent, Kick);
    features.onStocked.push_back(AddStudents);
    features.AddControl("mentor-kicks", "the player's mentor sends the player away",
                        [](Call& call, Words&) { Own(call) = {.ownCode = Own(call).ownCode, .wasKicked = true}; });
}

} // namespace sandbox
