// Rewarded videos and the bonus machine: the offers in every player state, the reports of a video's steps with the
// reward for each shown video, and the machine that hands the daily rewards out without a video for a while.

#include "protocol/EnumTraits.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "sandbox/features/magic/Radar.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <algorithm>

namespace sandbox {
namespace {

// Counts rewarded videos per player and day, pays their rewards, and runs a machine that pays the
// same daily rewards without a video. Reports and the machine both go through Grant, which checks
// the limit, counts the view, runs the hooks and gives the goods, so they use up the same daily
// counts. The counts are cleared lazily, when they are first needed on a new day. Replies and the
// avatar hook rebuild the offers from these counts and the data file.
constexpr int64_t dayMs = 86'400'000;

struct VideoOffer {
    std::string rewardId;
    RewardBehaviorType type = RewardBehaviorType::DAILY;
    int dailyLimit = 0;
    Goods reward;

    void Fields(auto&& field) {
        field("rewardId", rewardId);
        field("type", type);
        field("dailyLimit", dailyLimit);
        field("reward", reward);
    }
};

struct VideoRules {
    static constexpr std::string_view file = "sandbox/videos.json";

    std::string source; ///< the advertising service's unit
    std::vector<VideoOffer> offers;
    int bonusMachineSeconds = 0;

    void Fields(auto&& field) {
        field("source", source);
        field("offers", offers);
        field("bonusMachineSeconds", bonusMachineSeconds);
    }
};

/// Today's views, by reward id and then by reference ("" for none), and the impressions already rewarded.
struct Views {
    static constexpr std::string_view key = "videos";

    int64_t day = 0;
    // A count belongs to the reward and the reference together, so one reward can have a limit of
    // its own for each building.
    std::map<std::string, std::map<std::string, int>> watched;
    std::vector<std::string> rewardedImpressions; ///< the latest ones; an impression is rewarded once
    int64_t bonusMachineEnds = 0;                 ///< ms

    void Fields(auto&& field) {
        field("day", day);
        field("watched", watched);
        field("rewardedImpressions", rewardedImpressions);
        field("bonusMachineEnds", bonusMachineEnds);
    }
};

// Use this rather than Own<Views> wherever `watched` is read or changed, or yesterday's counts
// would still apply. The rewarded impressions and the machine's end survive the change of day, so
// a report repeated after midnight is still recognised and a running machine goes on.
Views& TodaysViews(Call& call) {
    Views& views = call.Own<Views>();
    if (views.day != call.now / dayMs) {
        views.day = call.now / dayMs;
        views.watched.clear();
    }
    return views;
}

// Uses find instead of the index operator, so that asking does not add empty entries to the stored
// state.
int WatchedToday(Views& views, const std::string& rewardId, const std::string& reference) {
    const auto byId = views.watched.find(rewardId);
    if (byId == views.watched.end()) return 0;
    const auto count = byId->second.find(reference);
    return count == byId->second.end() ? 0 : count->second;
}

Ptr<FRewardedVideoUpdate> BuildVideoUpdate(Call& call) {
    Views& views = TodaysViews(call);
    const auto update = New<FRewardedVideoUpdate>();
    update->provider = AdsProvider::ADMOB;
    update->source = Table<VideoRules>().source;
    // Whole seconds until the counts reset: 82,800,000 ms into the day leaves 3,600,000 ms, which
    // is 3600. The days are those of call.now, not of the player's time zone.
    const int refresh = int((dayMs - call.now % dayMs) / 1000);
    for (const VideoOffer& offer : Table<VideoRules>().offers) {
        const auto option = New<FRewardedVideoOption>();
        option->rewardId = offer.rewardId;
        option->type = offer.type;
        option->dailyLimit = offer.dailyLimit;
        // Views without a reference go into the option's plain count, and the others into its maps
        // by reference.
        option->watchedToday = WatchedToday(views, offer.rewardId, "");
        option->refreshTimeLeft = refresh;
        if (const auto byId = views.watched.find(offer.rewardId); byId != views.watched.end())
            for (const auto& [reference, count] : byId->second)
                if (!reference.empty()) {
                    option->referenceToWatchedToday[reference] = count;
                    option->referenceToRefreshTimeLeft[reference] = refresh;
                }
        update->options.push_back(option);
    }
    return update;
}

bool BonusMachineRuns(Call& call) {
    return call.Own<Views>().bonusMachineEnds > call.now;
}

// The time left is rounded up to whole seconds, so a running machine never shows 0: 1 ms left
// gives 1, and 1500 ms give 2.
void FillAvatar(Call& call, FAvaUpdate& avatar) {
    avatar.rewardedVideoUpdate = BuildVideoUpdate(call);
    avatar.bonusMachineChargesLeft = call.Own<Player>().CountOf(ItemType::BONUS_MACHINE);
    // Idle is -1: a client enables the machine only below 0.
    avatar.bonusMachineBuffTimeLeft =
        BonusMachineRuns(call) ? (call.Own<Views>().bonusMachineEnds - call.now + 999) / 1000 : -1;
}

// Returns a reference into the table and throws for an unknown id, so callers need no check for a
// missing offer.
const VideoOffer& FindOffer(const std::string& rewardId) {
    for (const VideoOffer& offer : Table<VideoRules>().offers)
        if (offer.rewardId == rewardId) return offer;
    throw Refusal("NO_SUCH_REWARD");
}

/// One view of the offer for `reference`, with its reward; refused at the daily limit.
Ptr<FLoot> Grant(Call& call, const VideoOffer& offer, const std::string& reference) {
    Views& views = TodaysViews(call);
    // Other types are counted too but have no limit. With dailyLimit 3, the fourth view for the
    // same reference is refused, while another reference still starts at 0.
    if (offer.type == RewardBehaviorType::DAILY && WatchedToday(views, offer.rewardId, reference) >= offer.dailyLimit)
        throw Refusal("DAILY_LIMIT_REACHED");
    ++views.watched[offer.rewardId][reference];
    for (const auto& hook : call.game.features.onVideoRewarded)
        hook(call, offer.rewardId);
    return Give(call, offer.reward).loot;
}

Ptr<FRewardedVideoResult> Result(Call& call, const std::string& rewardId, Ptr<FLoot> loot) {
    const auto result = New<FRewardedVideoResult>();
    result->rewardId = rewardId;
    // Reports that pay nothing get an empty loot instead of null.
    result->loot = loot ? loot : New<FLoot>();
    // Built after the reward has been given, so that the reply shows the new state and counts.
    result->update = BuildUpdate(call);
    result->rewardedVideoUpdate = BuildVideoUpdate(call);
    return result;
}

// Pays for the status REWARDED alone; the other statuses just get the current state back. A paid
// report needs an impression id, which is what prevents a repeated report from paying twice.
Ptr<FRewardedVideoResult> Report(Call& call, const std::optional<std::string>& impression,
                                 const std::optional<std::string>& rewardId, RewardedVideoStatus status,
                                 const std::string& reference) {
    Ptr<FLoot> loot;
    const std::string id = rewardId.value_or("");
    if (status == RewardedVideoStatus::REWARDED) {
        Require(impression.has_value() && !id.empty());
        Views& views = call.Own<Views>();
        if (std::ranges::find(views.rewardedImpressions, *impression) != views.rewardedImpressions.end())
            throw Refusal("ALREADY_REWARDED");
        loot = Grant(call, FindOffer(id), reference);
        if (id == "radar_extension") ExtendRadar(call);
        // A food's video gives that food, for the catching scene to feed at once.
        if (const std::optional<ItemType> food = ParseEnum<ItemType>(reference);
            id == "foods" && food && ItemTypeEx::IsFood(*food)) {
            // Comes on top of the offer's own reward from Grant, and both are merged into one loot
            // for the reply.
            const Gains given = Give(call, {.items = {{*food, 1}}});
            if (!loot) loot = New<FLoot>();
            if (given.loot)
                loot->lootList.insert(loot->lootList.end(), given.loot->lootList.begin(), given.loot->lootList.end());
        }
        // Remembered after the reward, so a report refused by Grant, for instance at the daily
        // limit, does not use up its impression.
        views.rewardedImpressions.push_back(*impression);
        // New ids go to the end, so the first is the oldest; the 65th pushes it out and the stored
        // state stays bounded.
        if (views.rewardedImpressions.size() > 64) views.rewardedImpressions.erase(views.rewardedImpressions.begin());
    }
    const auto result = Result(call, id, loot);
    if (!reference.empty()) result->param = reference;
    return result;
}

Ptr<FAvaUpdate> UseBonusMachine(Call& call) {
    // A running machine cannot be extended or restarted, and the refusal comes before an item is
    // taken.
    if (BonusMachineRuns(call)) throw Refusal("ITEM_COOLDOWN");
    Take(call, {.items = {{ItemType::BONUS_MACHINE, 1}}});
    // Widened to 64 bits before the multiplication, since an int of milliseconds would overflow
    // after about 24 days.
    call.Own<Views>().bonusMachineEnds = call.now + int64_t(Table<VideoRules>().bonusMachineSeconds) * 1000;
    return BuildAvaUpdate(call);
}

Ptr<FRewardedVideoResult> ConsumeBonusMachineReward(Call& call, const std::string& rewardId, bool takeAll) {
    if (!BonusMachineRuns(call)) throw Refusal("BONUS_MACHINE_IDLE");
    const VideoOffer& offer = FindOffer(rewardId);
    // Grant enforces the limit for DAILY offers alone, so the machine hands out no other type.
    Require(offer.type == RewardBehaviorType::DAILY);
    const auto loot = New<FLoot>();
    // The body runs at least once, so a reward already at its limit is refused by Grant rather
    // than answered with empty loot. With a limit of 3 and one view counted, takeAll grants twice
    // and stops.
    do {
        const Ptr<FLoot> granted = Grant(call, offer, "");
        for (const auto& item : granted->lootList)
            loot->lootList.push_back(item);
    } while (takeAll && WatchedToday(TodaysViews(call), rewardId, "") < offer.dailyLimit);
    return Result(call, rewardId, loot);
}

} // namespace

void RegisterVideos(Features& features) {
    namespace Player = Methods::PlayerService;
    features.onAvatarUpdate.push_back(FillAvatar);
    features.On(Player::RewardedVideoStatusParam,
                [](Call& call, std::optional<std::string> impression, std::optional<std::string> rewardId,
                   RewardedVideoStatus status, std::optional<std::string> param) {
                    return Report(call, impression, rewardId, status, param.value_or(""));
                });
    // The building's id becomes the reference, so the daily limit applies to each building
    // separately.
    features.On(Player::RewardedVideoStatusParamForBuilding,
                [](Call& call, std::optional<std::string> impression, std::optional<std::string> rewardId,
                   RewardedVideoStatus status, Ptr<FBuildingRequest> building) {
                    Require(building != nullptr);
                    return Report(call, impression, rewardId, status, building->id);
                });
    features.On(Methods::ItemService::UseBonusMachine, UseBonusMachine);
    features.On(Player::ConsumeBonusMachineReward, ConsumeBonusMachineReward);
}

} // namespace sandbox
