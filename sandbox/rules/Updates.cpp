/*
 * Assembles the player's state from the call's records and wraps it in an update. The avatar is
 * filled in layers: defaults from the data table, then progress and belongings from the Player
 * record, then profile and buffs. The feature hooks come last, so they see the filled fields and
 * can replace them. An update carries that avatar as its first item and the others after it.
 */
#include "sandbox/rules/Updates.h"

#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/store/Tables.h"

namespace sandbox {
namespace {

/// What holds until a feature says otherwise.
struct AvatarDefaults {
    static constexpr std::string_view file = "sandbox/avatar.json";

    double activationRadius = 0;
    std::string incenseGroupKey;

    void Fields(auto&& field) {
        field("activationRadius", activationRadius);
        field("incenseGroupKey", incenseGroupKey);
    }
};

void FillDefaults(FAvaUpdate& avatar) {
    avatar.activationRadius = Table<AvatarDefaults>().activationRadius;
    avatar.incenseGenMonstersGroupName = Table<AvatarDefaults>().incenseGroupKey;
    avatar.artifactDustFactor = 1;
    avatar.rewardedVideoUpdate = New<FRewardedVideoUpdate>();
}

void FillProgress(FAvaUpdate& avatar, const Player& player) {
    avatar.level = player.level;
    avatar.currentExperience = player.goods.experience;
    avatar.nextLevelExperience = ExperienceToLeave(player.level);
    // When there is no experience to gain for the next level, this gives a full bar and avoids
    // dividing by zero. Otherwise it is a share: 50 of 200 gives 0.25.
    avatar.exp =
        avatar.nextLevelExperience > 0 ? float(avatar.currentExperience) / float(avatar.nextLevelExperience) : 1;
    avatar.monstersCaughtCount = player.creaturesCaught;
    avatar.eggsHatchedCount = player.eggsHatched;
    avatar.totalDistanceF = player.distanceWalked;
}

void FillBelongings(FAvaUpdate& avatar, const Player& player) {
    avatar.coins = player.goods.coins;
    avatar.dust = player.goods.dust;
    for (const auto& [family, count] : player.goods.candies)
        avatar.candies[family] = count;
    avatar.creatureStorageSize = player.storageSize;
    avatar.isBagFull = player.IsBagFull();
}

} // namespace

Ptr<FAvaUpdate> BuildAvaUpdate(Call& call) {
    const auto avatar = New<FAvaUpdate>();
    FillDefaults(*avatar);
    FillProgress(*avatar, call.Own<Player>());
    FillBelongings(*avatar, call.Own<Player>());
    avatar->alliance = call.Own<Profile>().alliance;
    avatar->registerDate = call.Own<Profile>().registered;
    avatar->buffs = BuildBuffs(call);
    for (const auto& hook : call.game.features.onAvatarUpdate)
        hook(call, *avatar);
    return avatar;
}

Ptr<FUpdate> BuildUpdate(Call& call, const std::vector<Ptr<FBaseItemUpdate>>& items) {
    const auto update = New<FUpdate>();
    update->serverTime = call.now;
    // Built before the onUpdate hooks run, so a change that such a hook made to the player would
    // not show in this avatar.
    update->items.push_back(BuildAvaUpdate(call));
    // The hooks work on a copy, which leaves the caller's list as it was.
    std::vector<Ptr<FBaseItemUpdate>> added = items;
    for (const auto& hook : call.game.features.onUpdate)
        hook(call, added);
    // Filtered after the hooks, so that an empty pointer from a caller or from a hook is dropped
    // alike.
    for (const Ptr<FBaseItemUpdate>& item : added)
        if (item) update->items.push_back(item);
    return update;
}

} // namespace sandbox
