/*
 * Stores a player's timed effects by type and reports those still running. Each access goes
 * through RunningBuffs, which first drops the ended ones, so the functions below need no check of
 * their own for expiry.
 */
#include "sandbox/rules/Buffs.h"

#include "protocol/messages/FBuff.h"

namespace sandbox {
namespace {

// 365 days in milliseconds, 31,536,000,000, which needs the 64-bit cast. It bounds a single
// addition, not the sum of several.
constexpr int64_t longestBuff = int64_t(365) * 24 * 3600 * 1000;

struct Buff {
    int percent = 0;
    int64_t start = 0, end = 0;

    void Fields(auto&& field) {
        field("percent", percent);
        field("start", start);
        field("end", end);
    }
};

struct Buffs {
    static constexpr std::string_view key = "buffs";

    std::map<BuffType, Buff> byType;

    void Fields(auto&& field) { field("byType", byType); }
};

std::map<BuffType, Buff>& RunningBuffs(Call& call) {
    std::map<BuffType, Buff>& buffs = call.Own<Buffs>().byType;
    // A buff whose end equals the present moment has already ended.
    std::erase_if(buffs, [&](const auto& entry) { return entry.second.end <= call.now; });
    return buffs;
}

} // namespace

void AddBuff(Call& call, BuffType type, int percent, int64_t milliseconds) {
    Require(milliseconds > 0 && milliseconds <= longestBuff);
    // A new buff is created ending now, so adding the time below suits both cases: a new one of 30
    // minutes ends in 30, and one with 10 minutes left then ends in 40. The start of a running
    // buff stays.
    Buff& buff = RunningBuffs(call).try_emplace(type, percent, call.now, call.now).first->second;
    buff.percent = std::max(buff.percent, percent);
    buff.end += milliseconds;
}

std::optional<int> BuffPercent(Call& call, BuffType type) {
    const auto& buffs = RunningBuffs(call);
    return buffs.contains(type) ? std::optional(buffs.at(type).percent) : std::nullopt;
}

std::vector<Ptr<FBuff>> BuildBuffs(Call& call) {
    std::vector<Ptr<FBuff>> messages;
    for (const auto& [type, buff] : RunningBuffs(call)) {
        const Ptr<FBuff>& message = messages.emplace_back(New<FBuff>());
        message->buffType = type;
        message->valuePercent = buff.percent;
        message->duration = buff.end - buff.start;
        message->timeLeft = buff.end - call.now;
        // Below zero once it runs: the client shows a buff at zero as one about to start.
        message->timeToActivation = std::min<int64_t>(buff.start - call.now, -1);
    }
    return messages;
}

} // namespace sandbox
