/*
 * Delivers what a rewarded video has earned, choosing by reward id between a general result panel,
 * a panel for arena buffs, and a hand-over to the scene that asked. The general panel resets its
 * widgets, fills them from the distance and loot entries, and only then opens. Watch counts come
 * from the offers in the player's state, not from the result, so they are missing when that state
 * has no matching offer. The buff panel keeps its last result, from which a further video can be
 * requested.
 */
#include "game/videos/RewardedVideoResults.h"

#include "game/collection/bag/ItemsListPanel.h"

#include "game/catching/CatchCreatureController.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/collection/hatched/HatchedEggData.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/videos/Reward.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/world/ActivePointPanel.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/WorldContext.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/BuffConfig.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemBuff.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemDistance.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRewardBuff.h"
#include "protocol/messages/FLootItemWizardBattle.h"
#include "protocol/messages/FRewardBuff.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

std::string Text(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

/// The current offer of that reward; none when the state carries no offers, as any update may leave it.
Ptr<FRewardedVideoOption> CurrentOffer(const std::string& rewardId) {
    const Ptr<FRewardedVideoUpdate>& update = UserProfile::avaUpdate->rewardedVideoUpdate;
    if (!update) return nullptr;
    for (const Ptr<FRewardedVideoOption>& option : update->options)
        if (option->rewardId == rewardId) return option;
    return nullptr;
}

// Gives the first entry of type T in list order, or null when there is none; further entries of
// that type are ignored.
template <class T>
Ptr<T> FirstOf(const FLoot& loot) {
    for (const Ptr<FBaseLootItem>& item : loot.lootList)
        if (const auto found = item.template As<T>()) return found;
    return nullptr;
}

} // namespace

// Without a game context the result is dropped, as there is no panel to show it on. The three
// arena buffs share one panel, and every other reward goes to the general one, which sorts them
// further.
void ShowRewardedVideoResult(const Ptr<FRewardedVideoResult>& result) {
    if (!GameContext::i) return;
    const std::string& id = result->rewardId;
    if (id == Reward::DEFENDER_CP_BUFF || id == Reward::ATTACKER_CP_BUFF || id == Reward::ARENA_PRESTIGE_BUFF)
        GameContext::i->RewardedVideoCpBuffResultPanel().ShowRewardedVideoResult(result);
    else
        GameContext::i->RewardedVideoResultPanel().ShowRewardedVideoResult(result);
}

void RewardedVideoResultPanel::ShowRewardedVideoResult(const Ptr<FRewardedVideoResult>& result) {
    const std::string& id = result->rewardId;
    if (id == Reward::RADAR_EXTENSION || id == Reward::CATCH_RUN_AWAY_CREATURE) {
        // The radar shows its extension; the catching scene goes on with its creature.
        HideSilent();
    } else if (id == Reward::FREE_SPIN) {
        // An open point panel plays the loot in its own drop animation. Otherwise the loot goes
        // through the general update handler, so that the spin's reward is not lost when the
        // player has left the point.
        if (WorldContext::i && WorldContext::i->IsPanelVisible(Prefabs::ui.activePointPanel))
            WorldContext::i->GetPanel<ActivePointPanel>(Prefabs::ui.activePointPanel)
                .dropAnim->ShowResult(result->loot);
        else
            UpdateHandlers::Handle(result->loot);
        HideSilent();
    } else if (id == Reward::FOOD) {
        // The food is the player's, also when the scene that asked for it eats it at once.
        if (result->loot) Cache::Bag().ApplyToCache(result->loot);
        // The bag's list, shown or hidden by the offer's watch action, remembers the scene it was opened from.
        ItemsListPanel& list = *GameContext::i->ItemsPanel().itemsList;
        // Both are needed: the scene to feed the creature in, and the food that was asked for
        // there. If either is missing, the food is shown like any other reward.
        if (list.creatureController && list.requestedAward) {
            list.creatureController->UseFood(*list.requestedAward);
            HideSilent();
        } else {
            ShowGeneral(*result);
        }
    } else {
        // What the panel shows is in the bag from now on, as every loot shown is.
        if (result->loot) Cache::Bag().ApplyToCache(result->loot);
        ShowGeneral(*result);
    }
}

void RewardedVideoResultPanel::ShowGeneral(const FRewardedVideoResult& result) {
    // Put back to the plain layout first, as the panel is reused and ShowDistance swaps these two
    // buttons when an egg has hatched. Calling it before this reset would undo the swap.
    closeButton->SetActive(true);
    openEggButton->SetActive(false);
    rewardIcon->SetTexture(Sprites::GetRewardedVideoOption("reward_" + result.rewardId));
    const Ptr<FRewardedVideoOption> offer = CurrentOffer(result.rewardId);
    // The state may hold no offer for this reward any more; the counter is then hidden instead of
    // showing the count of an earlier result.
    rewardCountBlock->SetActive(offer != nullptr);
    if (offer) watchedTodayCounter->SetText(fmt::format("{}/{}", offer->watchedToday, offer->dailyLimit));
    ShowDistance(result);
    ShowLoot(result);
    Show();
}

void RewardedVideoResultPanel::ShowDistance(const FRewardedVideoResult& result) {
    // All four are hidden before anything is chosen, because the branches below only turn on what
    // they need. A result without distance leaves here with them hidden and shows its loot alone.
    rewardResultMain->Object().SetActive(false);
    rewardResultMainMeters->Object().SetActive(false);
    rewardResultSecond->Object().SetActive(false);
    candyIcon->Object().SetActive(false);
    const auto distance = FirstOf<FLootItemDistance>(*result.loot);
    if (!distance) return;
    rewardResultMain->Object().SetActive(true);
    rewardResultMainMeters->Object().SetActive(true);
    // Distance for the buddy takes its own wording and returns early, so it touches neither the
    // egg button nor the storage's eggs.
    if (distance->buddy) {
        rewardResultMain->SetText(Text("key.rewarded_video.buddy_result"));
        rewardResultMainMeters->SetText(
            LocalizationManager::GetLocalizedValue("key.rewarded_video.reward_result_meters", distance->qty));
        // The line names the creature, so it needs the buddy from the player's state as well as
        // candy in the loot.
        if (const auto candy = FirstOf<FLootItemCandy>(*result.loot); candy && UserProfile::avaUpdate->buddy) {
            const FBuddy& buddy = *UserProfile::avaUpdate->buddy;
            rewardResultSecond->Object().SetActive(true);
            rewardResultSecond->SetText(LocalizationManager::GetLocalizedValue(
                "key.loot.result.candyFromBuddy", LocalizedTitles::Creature(buddy.alias, buddy.creature)));
            candyIcon->Object().SetActive(true);
            candy->SetSprite(*candyIcon);
        }
        return;
    }
    // Two separate flags decide the wording: one picks the title, the other the unit. A quantity
    // of 300 reads as metres with the simple incubator flag set, and as minutes without it.
    rewardResultMain->SetText(Text(distance->infiniteIncubator ? "key.rewarded_video.infinite_incubator_result"
                                                               : "key.rewarded_video.simple_incubator_result"));
    rewardResultMainMeters->SetText(
        LocalizationManager::GetLocalizedValue(distance->simpleIncubator ? "key.rewarded_video.reward_result_meters"
                                                                         : "key.rewarded_video.reward_result_minutes",
                                               distance->qty));
    // The open button replaces the close button, so the panel leads on to the egg. The egg is kept
    // in a member because OpenEgg runs later, from a tap, when the result is no longer at hand.
    if (distance->hatchedEgg) {
        rewardResultSecond->Object().SetActive(true);
        rewardResultSecond->SetText(Text("key.rewarded_video.incubator_result_egg_hatched"));
        closeButton->SetActive(false);
        openEggButton->SetActive(true);
        _hatchedEgg = distance->hatchedEgg;
    }
    // The distance may have moved or hatched an egg, so the storage refreshes its eggs whether or
    // not one hatched.
    GameContext::i->Storage().UpdateEggs();
}

void RewardedVideoResultPanel::ShowLoot(const FRewardedVideoResult& result) {
    // Only these four kinds get a tile. Distance and candy are left out, having their own labels
    // in ShowDistance.
    std::vector<Ptr<FBaseLootItem>> shown;
    for (const Ptr<FBaseLootItem>& item : result.loot->lootList)
        if (item.template As<FLootItemItem>() || item.template As<FLootItemBuff>() ||
            item.template As<FLootItemDust>() || item.template As<FLootItemWizardBattle>())
            shown.push_back(item);
    // Hides the whole box when nothing qualifies, so that no empty frame is shown.
    lootBox->SetActive(!shown.empty());
    GameObjectEx::MakeChildren(*lootBox, int(shown.size()), lootItemTemplate);
    for (int index = 0; const Ptr<FBaseLootItem>& item : shown) {
        auto& tile = lootBox->Child(index++).Get<RewardLootTile>();
        // A buff is worth its duration, so its tile shows a timer and the glyph; the other kinds
        // show a quantity, such as +3. The glyph is set both ways, since a tile may have served
        // another kind before.
        const auto buff = item.template As<FLootItemBuff>();
        tile.timerGlyph->SetActive(buff != nullptr);
        tile.text->SetText(buff ? TimeSpanEx::formatTimer(float(buff->buff->durationMs))
                                : fmt::format("+{}", item->qty));
        item->SetSprite(*tile.icon);
        tile.Object().SetActive(true);
    }
}

// The dialogs close and the world returns even if no egg was kept.
void RewardedVideoResultPanel::OpenEgg() {
    if (_hatchedEgg) ShowHatchedEgg(_hatchedEgg->incubatorId.value_or(""), _hatchedEgg, true);
    GameContext::i->CloseDialogsAndShowWorld(true);
}

void RewardedVideoCpBuffResultPanel::ShowRewardedVideoResult(const Ptr<FRewardedVideoResult>& result) {
    // Kept for WatchAgain, which needs the reward, the parameter and the building after this call
    // has ended.
    _result = result;
    const std::string& id = result->rewardId;
    const Ptr<FRewardedVideoOption> offer = CurrentOffer(id);
    // Counts the videos for this result's reference only, so progress on one arena is not mixed
    // with that on another.
    const int64_t watched = offer ? offer->WatchedTodayByReference(result->param.value_or("")) : 0;
    const int limit = offer ? offer->dailyLimit : 2147483647;
    const bool defender = id == Reward::DEFENDER_CP_BUFF;
    std::string counter = Text("key.rewarded_video.arena_cp_buff.watched");
    if (defender) counter += fmt::format(" {}/{}", watched, limit);
    completeWatchedToday->Object().SetActive(defender);
    inProgressWatchedToday->Object().SetActive(defender);
    // A defender buff takes as many videos as the daily limit: with a limit of 3, the second video
    // still shows progress and the third completes it. The other two buffs are complete after one
    // video.
    if (!defender || watched >= limit) {
        // The texts and images below depend on the buff entry. Without one, the method returns
        // ahead of Show and does not open the panel.
        const auto rewardBuff = FirstOf<FLootItemRewardBuff>(*result->loot);
        if (!rewardBuff) return;
        const FRewardBuff& buff = *rewardBuff->buff;
        completeContainer->SetActive(true);
        inProgressContainer->SetActive(false);
        completeWatchedToday->SetText(counter);
        completeDescription->SetText(Text("key.reward." + id + ".result.desc"));
        completeDescription2->SetText(
            Text("key.reward." + id + ".result." + (buff.isEncounter ? "encounter" : "desc2")));
        // Chosen by the type of the buff received, not by the reward id. The three tests exclude
        // each other, so at most one image is on, and each call switches the others off.
        completeDefenderCpBuffImage->SetActive(buff.buffType == RewardBuffType::DEFENDER_CP_BOOST);
        completeHonorBuffImage->SetActive(buff.buffType == RewardBuffType::ARENA_PRESTIGE_BOOST);
        completeAttackerCpBuffImage->SetActive(buff.buffType == RewardBuffType::ATTACKER_CP_BOOST);
        // Only the defender boost shows its own duration; the other types take a fixed text chosen
        // by reward id.
        if (buff.buffType == RewardBuffType::DEFENDER_CP_BOOST)
            completeTimer->SetText(TimeSpanEx::formatTimer(float(buff.duration), 3600000));
        else
            completeTimer->SetText(Text("key.reward." + id + ".result.timer"));
        // The percentage is filled in for the attacker boost alone: a value of 25 reads +25%. For
        // other types the label keeps its old text.
        if (buff.buffType == RewardBuffType::ATTACKER_CP_BOOST)
            attackerPercent->SetText(fmt::format("+{}%", buff.valuePercent));
        completeTimer->Object().SetActive(true);
    } else {
        // Both containers are switched in either branch, so a completed buff shown earlier does
        // not stay under the progress view.
        completeContainer->SetActive(false);
        inProgressContainer->SetActive(true);
        inProgressWatchedToday->SetText(counter);
    }
    Show();
}

void RewardedVideoCpBuffResultPanel::WatchAgain() {
    if (!_result) return;
    // Looked up again at the tap, as the state may have changed since the result was shown; the
    // count passed on is then the current one.
    const Ptr<FRewardedVideoOption> offer = CurrentOffer(_result->rewardId);
    if (!offer) return;
    // A result may name no building: the reference that the server gave then says which arena the buff is for.
    const RewardExtra reference =
        _result->referenceBuilding ? RewardExtra(_result->referenceBuilding) : RewardExtra(_result->param.value_or(""));
    // The dialog receives these by position: reference, videos watched, limit, for example an
    // arena with 2 of 3. The count is looked up by the result's parameter even when the building
    // serves as the reference.
    const std::vector<RewardExtra> extra{reference, int(offer->WatchedTodayByReference(_result->param.value_or(""))),
                                         offer->dailyLimit};
    // The reward is fixed to the defender buff, the only one of the three that this panel shows as
    // still in progress.
    GameContext::i->RewardedVideoDialogPanel().ShowDialog(Reward(Reward::DEFENDER_CP_BUFF, extra),
                                                          Bind(this, [this] { HideSilent(); }), nullptr);
}

} // namespace KorvelithGo
