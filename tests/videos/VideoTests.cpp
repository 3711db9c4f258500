#include "game/collection/Register.h"
#include "game/videos/BonusMachine.h"
#include "game/videos/Register.h"
#include "game/videos/ReturnRunAwayCreatureRewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoManager.h"
#include "game/videos/RewardedVideoPanel.h"
#include "game/videos/RewardedVideoResults.h"
#include "phone/desktop/DesktopRewardedAds.h"
#include "phone/desktop/DesktopSheets.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemDistance.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "shell/dialogs/ToastDialog.h"
#include "state/EventBus.h"
#include "tests/shop/ShopTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace KorvelithGo {
namespace {

using enum RewardedVideoStatus;
using testing::ElementsAre;
using testing::HasSubstr;

class Videos : public SignedInTest {
protected:
    Videos() {
        RegisterVideos();
        context.Object().Add<RewardedVideoManager>();
        // The safety notice of the start is answered first: the videos' consent never opens over it.
        context.globalPanelsContainer->FindInChildren<ToastDialog>()->buttonOk->onClick.Invoke();
        RunSeconds(1);
    }

    phone::DesktopRewardedAds& ads = phone::Get<phone::DesktopRewardedAds>();

    // The fixture adds the manager after its own fetch, so this update is what starts it. The
    // assertion ends only this helper when it fails; the calling test goes on.
    void ReachReady() {
        FetchPlayer();
        RunSeconds(2);
        ASSERT_EQ(RewardedVideoManager::i->State(), READY);
    }

    struct Report {
        std::string status, impression, rewardId, param;
    };

    /// The reports so far, in order.
    std::vector<Report> Reports() {
        std::vector<Report> reports;
        // A null argument becomes an empty string, so the tests compare a missing reward or
        // parameter with "".
        const auto text = [](const nlohmann::json& value) { return value.is_null() ? "" : value.get<std::string>(); };
        for (const std::string& arguments : Calls("PlayerService.rewardedVideoStatusParam")) {
            const nlohmann::json call = nlohmann::json::parse(arguments);
            // The call carries impression, reward, status and parameter in that order; the report
            // puts the status first.
            reports.push_back({text(call[2]), text(call[0]), text(call[1]), text(call[3])});
        }
        return reports;
    }

    std::vector<std::string> Statuses() {
        std::vector<std::string> statuses;
        // The reward follows the status only when there is one: "STARTED duel", but plain "READY".
        for (const Report& report : Reports())
            statuses.push_back(report.status + (report.rewardId.empty() ? "" : " " + report.rewardId));
        return statuses;
    }

    const Report& Last(std::string_view status) {
        // Static so that the returned reference outlives the call. The next call replaces the
        // list, so a value needed longer must be copied, as the tests do with `impression`.
        static std::vector<Report> kept;
        kept = Reports();
        for (auto report = kept.rbegin(); report != kept.rend(); ++report)
            if (report->status == status) return *report;
        throw std::runtime_error(fmt::format("no {} report", status));
    }

    // The answer is queued before the video is shown, so the sheet finds it waiting. `ending`
    // names the choice that closes the video: watched, failed or closed.
    void Watch(std::string rewardId, std::string ending) {
        phone::Get<phone::DesktopSheets>().AnswerNext(std::move(ending));
        context.RewardedVideoDialogPanel().ShowDialog(Reward(std::move(rewardId)), nullptr, nullptr);
        context.RewardedVideoDialogPanel().ShowRewardedVideo();
        RunSeconds(2);
    }
};

TEST_F(Videos, AVideoIsReportedStepByStepAndARewardAfterTheCloseKeepsTheVideoItCameFor) {
    ReachReady();
    EXPECT_THAT(Statuses(), ElementsAre("INITIALIZATION_FINISHED", "LOADING", "READY"));
    const std::string shown = Last("READY").impression;

    // With the reward held back until after the close, the next video has already been loaded when
    // it arrives. The reward must still carry the impression of the video that was watched, not
    // that of the new one.
    ads.rewardAfterClose = true;
    Watch("duel", "phone.advert.watched");
    EXPECT_THAT(Statuses(), ElementsAre("INITIALIZATION_FINISHED", "LOADING", "READY", "SHOW_REWARDED_VIDEO_USER_AGREE",
                                        "STARTED duel", "CLOSED duel", "LOADING", "READY", "REWARDED duel"));
    EXPECT_EQ(Last("REWARDED").impression, shown);
    EXPECT_EQ(Last("CLOSED").impression, shown);
    EXPECT_NE(Last("LOADING").impression, shown);
    EXPECT_TRUE(RewardedVideoManager::i->IsReady());
}

TEST_F(Videos, AVideoThatFailsToShowIsLoadedAgain) {
    ReachReady();
    const std::string failed = Last("READY").impression;
    Watch("duel", "phone.advert.failed");
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("Failed to display rewarded video")));
    // Waiting for READY alone would not prove a reload, as the failed video had been READY too; a
    // new impression does.
    EXPECT_NE(Last("READY").impression, failed);
    EXPECT_TRUE(RewardedVideoManager::i->IsReady());

    // A video that is still on the screen cannot be shown again: the next one is loaded.
    phone::DesktopSheets& sheets = phone::Get<phone::DesktopSheets>();
    // A presenter that does nothing leaves the sheet unanswered, so the first video stays on the
    // screen while the second call comes.
    sheets.presenter = [](const phone::Sheet&) {};
    const std::string onScreen = Last("READY").impression;
    RewardedVideoManager::i->ShowRewardedVideoAd({"duel", {}, "test"});
    RewardedVideoManager::i->ShowRewardedVideoAd({"duel", {}, "test"});
    RunSeconds(2);
    sheets.presenter = nullptr;
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("RewardedAd not ready")));
    EXPECT_NE(Last("READY").impression, onScreen);
    EXPECT_EQ(RewardedVideoManager::i->State(), READY);
}

TEST_F(Videos, AfterAnAccountSwitchTheManagerStillFollowsThePlayer) {
    // Clears the context and enters the world again before the first player update reaches the
    // manager. A single run of the three statuses afterwards shows that it still hears updates,
    // and starts once.
    context.ClearContext();
    context.ShowWorldScreen(false);
    RunSeconds(1);
    ReachReady();
    EXPECT_THAT(Statuses(), ElementsAre("INITIALIZATION_FINISHED", "LOADING", "READY"));
}

TEST_F(Videos, ADroppedProviderIsNotListenedToWhenItsConsentIsAnsweredLate) {
    phone::DesktopSheets& sheets = phone::Get<phone::DesktopSheets>();
    std::vector<Callback<void(size_t)>> unanswered;
    // Keeps the answer callback in place of answering, so the test decides when the consent comes.
    sheets.presenter = [&](const phone::Sheet& sheet) { unanswered.push_back(sheet.onAnswer); };
    FetchPlayer();
    ASSERT_EQ(unanswered.size(), 1u);
    // One second past the 30 the manager waits for an initialization; it then gives up and returns
    // to NOT_INITIALIZED.
    RunSeconds(31);
    EXPECT_EQ(RewardedVideoManager::i->State(), NOT_INITIALIZED);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("not initialized after 30 sec")));

    // This answer belongs to the provider that was given up. It must neither move the state nor
    // send a report, or the manager would follow a provider it no longer holds.
    unanswered[0](0);
    RunSeconds(2);
    EXPECT_EQ(RewardedVideoManager::i->State(), NOT_INITIALIZED);
    EXPECT_TRUE(Statuses().empty());
    // Without the presenter the sheets answer again, so a fresh start gets through to READY.
    sheets.presenter = nullptr;
    ReachReady();
}

TEST_F(Videos, AConsentReadPastTheResetReadiesTheVideosOfTheProviderMadeMeanwhileAtOnce) {
    phone::DesktopSheets& sheets = phone::Get<phone::DesktopSheets>();
    std::vector<Callback<void(size_t)>> unanswered;
    sheets.presenter = [&](const phone::Sheet& sheet) { unanswered.push_back(sheet.onAnswer); };
    FetchPlayer();
    RunSeconds(31);
    ASSERT_EQ(RewardedVideoManager::i->State(), NOT_INITIALIZED);
    // The first provider was dropped after 30 seconds; this update makes a second one while the
    // first consent form is still up.
    FetchPlayer();
    RunSeconds(1);
    ASSERT_EQ(RewardedVideoManager::i->State(), INITIALIZATION_STARTED);
    ASSERT_EQ(unanswered.size(), 1u) << "the provider made again waits for the form that is up";
    sheets.presenter = nullptr;

    // One answer to the one form serves the new provider, which goes straight on to READY.
    unanswered[0](0);
    RunSeconds(2);
    EXPECT_EQ(RewardedVideoManager::i->State(), READY);
    EXPECT_THAT(Statuses(), ElementsAre("INITIALIZATION_FINISHED", "LOADING", "READY"));
    EXPECT_EQ(std::ranges::count(ads.asked, "initialize"), 1) << "the service starts once for the process";
}

TEST_F(Videos, TheRunAwayOfferAnswersOnceAlsoWhenNoVideoIsReady) {
    std::vector<bool> answers;
    auto& offer = context.ReturnRunAwayCreatureRewardedVideoDialogPanel();
    const auto creature = New<FCatchingCreature>();
    creature->id = "creature-7";
    // No player update has reached the manager yet, so there is no video to offer and the callback
    // gets false at once, without waiting for a tap.
    offer.ShowDialog(creature, [&](bool watches) { answers.push_back(watches); });
    EXPECT_THAT(answers, ElementsAre(false));

    ReachReady();
    offer.ShowDialog(creature, [&](bool watches) { answers.push_back(watches); });
    phone::Get<phone::DesktopSheets>().AnswerNext("phone.advert.watched");
    offer.ShowRewardedVideo();
    RunSeconds(2);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(Last("REWARDED").rewardId, "catch_run_away_creature");
    EXPECT_EQ(Last("REWARDED").param, "creature-7");
    // The agreement is reported without a reward; the reward's name first appears with STARTED.
    EXPECT_EQ(Last("SHOW_REWARDED_VIDEO_USER_AGREE").rewardId, "");

    // The video stops being ready between the offer and the tap.
    RunSeconds(2);
    offer.ShowDialog(creature, [&](bool watches) { answers.push_back(watches); });
    // After this, showing finds no video and answers false; the cancel that follows must not
    // answer again. So one entry is added to the list, not two.
    RewardedVideoManager::i->SetVideoEnabled(false);
    offer.ShowRewardedVideo();
    offer.CancelRewardVideo();
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(false, true, false));
}

TEST_F(Videos, TheBonusListKeepsItsRowsAndItsButtonComesBackWithOffers) {
    GameObject& button = GameObject::Create("BonusButton", [](GameObject& root) {
        root.Add<Button>();
        root.Add<RewardedVideoButton>();
    });
    ReachReady();
    EXPECT_TRUE(button.IsActive());
    RewardedVideoPanel& list = context.RewardedVideoPanel();
    RewardedVideoButton::ShowRewardedVideoPanel();
    RunSeconds(1);
    EXPECT_EQ(list.itemsList->ChildCount(), 3); // the daily ones
    EXPECT_TRUE(UserProfile::avaUpdate->rewardedVideoUpdate->optionsViewed);

    // An update without offers leaves the rows; one with none hides the button, which comes back with offers.
    list.UpdateItems(New<FRewardedVideoResult>(Ptr<FRewardedVideoUpdate>()));
    EXPECT_EQ(list.itemsList->ChildCount(), 3);
    // A copy, so that the profile keeps its offers and only the listeners of this dispatch see the
    // empty update.
    const auto none = New<FAvaUpdate>(*UserProfile::avaUpdate);
    none->rewardedVideoUpdate = New<FRewardedVideoUpdate>();
    EventBus::AVATAR_UPDATE.Dispatch(none);
    EXPECT_FALSE(button.IsActive());
    FetchPlayer();
    EXPECT_TRUE(button.IsActive());
}

TEST_F(Videos, ARowAtItsLimitCountsDownAndTheFirstRowsEndRebuildsTheListFromTheCurrentOffers) {
    ReachReady();
    RewardedVideoPanel& list = context.RewardedVideoPanel();
    RewardedVideoButton::ShowRewardedVideoPanel();
    RunSeconds(1);
    const auto spent = New<FRewardedVideoUpdate>(*UserProfile::avaUpdate->rewardedVideoUpdate);
    for (Ptr<FRewardedVideoOption>& option : spent->options) {
        // Copying the update copies just the pointers to its options. Each option is copied too,
        // or the edits would reach the profile's offers, from which the list is rebuilt later.
        option = New<FRewardedVideoOption>(*option);
        option->watchedToday = option->dailyLimit;
        option->refreshTimeLeft = 90;
    }
    list.UpdateItems(New<FRewardedVideoResult>(spent));
    RunSeconds(1);
    auto& first = list.itemsList->Child(0).Get<RewardedVideoItem>();
    ASSERT_TRUE(first.timerBg->IsActive());
    EXPECT_FALSE(first.counterBg->IsActive());
    EXPECT_THAT(first.timerBg->FindInChildren<Text>()->GetText(), HasSubstr("1m"));

    // The rebuild sets the first row's countdown up again from inside its own end.
    RunSeconds(90);
    EXPECT_TRUE(first.counterBg->IsActive());
    EXPECT_EQ(first.counterText->GetText(), "0/3");
    const Ptr<FRewardedVideoUpdate> current = UserProfile::avaUpdate->rewardedVideoUpdate;
    spent->options.at(0)->refreshTimeLeft = 2;
    // Now the profile itself holds the spent offers. The first row ends after 2 seconds, is
    // rebuilt from them and counts 2 seconds once more, so at 3 seconds its timer is still
    // showing.
    UserProfile::avaUpdate->rewardedVideoUpdate = spent;
    list.UpdateItems(New<FRewardedVideoResult>(spent));
    RunSeconds(3);
    ASSERT_TRUE(first.timerBg->IsActive());
    // Restored before the second countdown ends at about 4 seconds, so that the rebuild brings the
    // counter back by second 5.
    UserProfile::avaUpdate->rewardedVideoUpdate = current;
    RunSeconds(2);
    EXPECT_TRUE(first.counterBg->IsActive());
}

TEST_F(Videos, AnIncubatorRewardTellsItsDistanceAndAHatchedEggIsOpenedInPlaceOfClosing) {
    RegisterCollection(); // the storage, whose egg list the reward refreshes
    RewardedVideoResultPanel& panel = context.RewardedVideoResultPanel();
    // The reward's name is the same in both cases. The flags on the loot decide how its 500 is
    // read: "+500 m" for a simple incubator, "+500 min" for an infinite one.
    const auto show = [&](bool simple, bool hatched) {
        const auto distance = New<FLootItemDistance>();
        distance->qty = 500;
        distance->simpleIncubator = simple;
        distance->infiniteIncubator = !simple;
        // Without an egg the field stays null, which hides the second line and leaves the close
        // button in place of the open one.
        if (hatched) distance->hatchedEgg = New<FEgg>();
        const auto result = New<FRewardedVideoResult>();
        result->rewardId = "infinite_incubator_distance";
        result->loot = New<FLoot>();
        result->loot->lootList.push_back(distance);
        panel.ShowRewardedVideoResult(result);
        RunFrames();
    };
    show(true, true);
    EXPECT_EQ(panel.rewardResultMainMeters->GetText(), "+500 m");
    EXPECT_EQ(panel.rewardResultSecond->GetText(), "Something is hatching!");
    EXPECT_TRUE(panel.openEggButton->IsActive());
    EXPECT_FALSE(panel.closeButton->IsActive());

    // Any update may leave the state without offers; the panel then shows no counter.
    UserProfile::avaUpdate->rewardedVideoUpdate = nullptr;
    show(false, false);
    EXPECT_FALSE(panel.rewardCountBlock->IsActive());
    EXPECT_EQ(panel.rewardResultMainMeters->GetText(), "+500 min");
    EXPECT_FALSE(panel.rewardResultSecond->Object().IsActive());
    EXPECT_TRUE(panel.closeButton->IsActive());
}

TEST_F(Videos, WatchingADefenderBuffAgainWithoutItsBuildingReportsTheResultsReference) {
    ReachReady();
    const auto offer = New<FRewardedVideoOption>();
    offer->rewardId = Reward::DEFENDER_CP_BUFF;
    offer->dailyLimit = 3;
    // Views are counted for each reference: one for "arena-9" against a limit of 3 makes the "1/3"
    // shown by both the panel and the dialog.
    offer->referenceToWatchedToday = {{"arena-9", 1}};
    UserProfile::avaUpdate->rewardedVideoUpdate->options.push_back(offer);
    const auto result = New<FRewardedVideoResult>();
    result->rewardId = Reward::DEFENDER_CP_BUFF;
    result->param = "arena-9";
    result->loot = New<FLoot>();

    RewardedVideoCpBuffResultPanel& panel = context.RewardedVideoCpBuffResultPanel();
    // No building is passed along, so the reference in the result's `param` is all that a further
    // video can report.
    panel.ShowRewardedVideoResult(result);
    RunFrames();
    EXPECT_TRUE(panel.inProgressContainer->IsActive());
    EXPECT_THAT(panel.inProgressWatchedToday->GetText(), HasSubstr("1/3"));
    panel.WatchAgain();
    RunFrames();
    RewardedVideoDialogPanel& dialog = context.RewardedVideoDialogPanel();
    ASSERT_TRUE(dialog.Object().IsActive());
    EXPECT_EQ(dialog.watchButtonLargeLabel->GetText(), "1/3");

    // Closing without a reward still sends STARTED and CLOSED, which is enough to see the
    // parameter.
    phone::Get<phone::DesktopSheets>().AnswerNext("phone.advert.closed");
    dialog.ShowRewardedVideo();
    RunSeconds(2);
    EXPECT_EQ(Last("STARTED").rewardId, Reward::DEFENDER_CP_BUFF);
    EXPECT_EQ(Last("STARTED").param, "arena-9");
    EXPECT_EQ(Last("CLOSED").param, "arena-9");
    EXPECT_THAT(Calls("PlayerService.rewardedVideoStatusParamForBuilding"), testing::IsEmpty());
    EXPECT_FALSE(panel.Object().IsActive());

    // With neither a building nor a reference, the reports carry no parameter.
    result->param = std::nullopt;
    panel.ShowRewardedVideoResult(result);
    RunFrames();
    panel.WatchAgain();
    phone::Get<phone::DesktopSheets>().AnswerNext("phone.advert.closed");
    dialog.ShowRewardedVideo();
    RunSeconds(2);
    EXPECT_EQ(Last("STARTED").rewardId, Reward::DEFENDER_CP_BUFF);
    EXPECT_EQ(Last("STARTED").param, "");
    EXPECT_THAT(Calls("PlayerService.rewardedVideoStatusParamForBuilding"), testing::IsEmpty());
}

TEST_F(Videos, TheBonusMachineNeedsAChargeAndAnIdleMachineAndThenGivesBonusesWithoutAVideo) {
    FAvaUpdate player;
    player.bonusMachineChargesLeft = 1;
    // 0 is not idle, only -1 is: with a charge left, 0 is still refused.
    player.bonusMachineBuffTimeLeft = 0;
    EXPECT_FALSE(BonusMachinePanel::CanActivate(player));
    player.bonusMachineBuffTimeLeft = -1;
    EXPECT_TRUE(BonusMachinePanel::CanActivate(player));
    player.bonusMachineChargesLeft = 0;
    EXPECT_FALSE(BonusMachinePanel::CanActivate(player));

    server.Command("give BONUS_MACHINE 1");
    FetchPlayer();
    // The charge alone does not start the machine; the time left turns positive only after the
    // activation below.
    EXPECT_EQ(UserProfile::avaUpdate->bonusMachineBuffTimeLeft, -1);
    RewardedVideoPanel& list = context.RewardedVideoPanel();
    RewardedVideoButton::ShowRewardedVideoPanel();
    RunSeconds(1);
    list.ShowBonusMachinePanel();
    RunSeconds(1);
    list.bonusMachinePanel->Get<BonusMachinePanel>().ActivateBonusMachine();
    RunSeconds(2);
    EXPECT_GT(UserProfile::avaUpdate->bonusMachineBuffTimeLeft, 0);
    list.HideBonusMachinePanel();
    EXPECT_TRUE(list.bonusMachineBuff->IsActive());

    auto& coins = list.itemsList->Child(0).Get<RewardedVideoItem>();
    ASSERT_EQ(coins.Option()->rewardId, "daily_coins");
    // While the machine's bonus runs, the row opens the panel for taking rewards and shows no
    // video.
    coins.ShowRewardedVideo();
    list.bonusMachineTakeRewardPanel->TakeAll();
    RunSeconds(2);
    EXPECT_THAT(Calls("PlayerService.consumeBonusMachineReward"), ElementsAre(R"(["daily_coins",true])"));
    // Taking all uses up the day's three views in one call, so the count goes to 3 at once. The
    // row is fetched again, since the reply may have rebuilt the list.
    EXPECT_EQ(list.itemsList->Child(0).Get<RewardedVideoItem>().Option()->watchedToday, 3);
    EXPECT_TRUE(context.IsPanelVisible(Prefabs::ui.rewardedVideoResultPanel));
}

} // namespace
} // namespace KorvelithGo
