/*
 * Plays out, in simulated time, when contest screens, award screens and encounter prompts may
 * open. A handled update or award goes through the registered handlers to the plugged-in screens,
 * either at once or later from a coroutine, and the fake screens note what reached them. Tests
 * change the fake's flags between stretches of time. Profile, handlers, screens and encounter
 * times are shared by the whole process, so the fixtures set them up and put them back.
 */
#include "state/ContestPrompts.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FContestRatingAward.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FEncounterDetails.h"
#include "protocol/messages/FFightUpdate.h"
#include "state/SessionReset.h"
#include "state/StateUpdates.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"
#include "util/SmartCoroutine.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Screens that say what the test sets, and note what they are asked to do.
struct FakeScreens final : ContestScreens {
    bool IsContestScreenShown() const override { return contestShown; }
    bool CanShowSuddenDialog() const override { return suddenDialogAllowed; }
    bool IsBattleScreenShown() const override { return battleShown; }
    void HandleContestUpdate(const Ptr<FContestUpdate>& update) override {
        notes.push_back("handed " + update->contestId);
    }
    void ShowContestScreen(const Ptr<FContestUpdate>& update) override {
        notes.push_back("shown " + update->contestId);
    }
    void ShowAwardScreen(const Ptr<FContestRatingAward>& award) override {
        notes.push_back(fmt::format("award {}", award->place));
    }

    // With these defaults no dialog may open, so an update waits until a test sets a flag.
    bool contestShown = false, suddenDialogAllowed = false, battleShown = false;
    std::vector<std::string> notes;
};

class ContestPrompts : public support::SceneTest {
protected:
    ContestPrompts() {
        RegisterStateUpdates();
        GameObject::Create("Host").Add<SmartCoroutineInitializer>();
        auto plugged = std::make_unique<FakeScreens>();
        // Taken before the move hands over ownership. It is valid only as long as the fake stays
        // plugged in.
        screens = plugged.get();
        ContestScreens::Plug(std::move(plugged));
    }
    ~ContestPrompts() override {
        // Stops pending coroutines first, while the screens they would ask are still plugged in,
        // and then takes away the screens and the handlers.
        SessionReset::Run();
        ContestScreens::Plug(nullptr);
        UpdateHandlers::Clear();
    }

    static Ptr<FContestUpdate> Update(std::string id, bool showContestScreen = true) {
        auto update = New<FContestUpdate>();
        update->contestId = std::move(id);
        update->showContestScreen = showContestScreen;
        return update;
    }
    static Ptr<FContestRatingAward> Award(int place) {
        auto award = New<FContestRatingAward>();
        award->place = place;
        return award;
    }
    // Leaves the list empty, so each check sees just what was noted since the one before.
    std::vector<std::string> TakeNotes() { return std::exchange(screens->notes, {}); }

    FakeScreens* screens;
};

TEST_F(ContestPrompts, TheLatestUpdateOpensTheScreenOnceTheScreensAllowIt) {
    Update("first")->Handle();
    RunSeconds(2);
    // Takes the place of the waiting update instead of joining it: below, "second" is shown and
    // "first" is not.
    Update("second")->Handle();
    RunSeconds(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    screens->suddenDialogAllowed = true;
    // The waiting update notices a free screen within 0.6 seconds. Once it is shown the retry
    // ends, so the next two seconds bring nothing.
    RunSeconds(0.6);
    EXPECT_THAT(TakeNotes(), ElementsAre("shown second"));
    RunSeconds(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(ContestPrompts, AnUpdateThatAsksForNoScreenCancelsTheRetry) {
    Update("first")->Handle();
    // Shows nothing itself, but ends the waiting of the first update, which would otherwise open
    // as soon as dialogs are allowed.
    Update("quiet", false)->Handle();
    screens->suddenDialogAllowed = true;
    RunSeconds(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(ContestPrompts, TheShownContestScreenTakesTheUpdateItself) {
    Update("waiting")->Handle();
    screens->contestShown = screens->suddenDialogAllowed = true;
    // An open contest screen gets the update even though it asks for no screen. The earlier one is
    // dropped, although dialogs are allowed by now.
    Update("next", false)->Handle();
    RunSeconds(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("handed next"));
}

TEST_F(ContestPrompts, AFinishedFightsBattleScreenGivesWayAtOnce) {
    screens->battleShown = true;
    UserProfile::wizardFight = New<FFightUpdate>();
    Update("during")->Handle();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // The battle screen is still shown and sudden dialogs are still not allowed, so the end of the
    // fight alone lets the contest screen open.
    UserProfile::wizardFight = nullptr;
    RunSeconds(0.6);
    EXPECT_THAT(TakeNotes(), ElementsAre("shown during"));
}

TEST_F(ContestPrompts, AnAwardWaitsASecondAndIsDroppedOnABusyScreen) {
    screens->suddenDialogAllowed = true;
    Award(1)->Handle();
    RunSeconds(0.9);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // This makes 1.1 seconds in all, just past the award's delay of one second.
    RunSeconds(0.2);
    EXPECT_THAT(TakeNotes(), ElementsAre("award 1"));

    Award(2)->Handle();
    // The screen is busy at the one moment when the award is due. Unlike a contest update it is
    // not tried again, so freeing the screen later shows nothing.
    screens->suddenDialogAllowed = false;
    RunSeconds(1.1);
    screens->suddenDialogAllowed = true;
    RunSeconds(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(ContestPrompts, TheSessionResetStopsWhatWouldOpenForTheNextUser) {
    Update("old")->Handle();
    Award(3)->Handle();
    // With two awards waiting, the reset has to stop both and not just the latest.
    Award(4)->Handle();
    SessionReset::Run();
    screens->suddenDialogAllowed = true;
    RunSeconds(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_FALSE(FContestUpdate::showContestScreenCoroutine.IsRunning());

    // The reset stops what was waiting, but awards that come after it still open.
    Award(5)->Handle();
    RunSeconds(1.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("award 5"));
}

TEST_F(ContestPrompts, WithoutTheDuelScreensAnUpdateOnlyLogsTheirAbsence) {
    ContestScreens::Plug(nullptr);
    Update("lost")->Handle();
    Award(1)->Handle();
    // Long enough for the delayed award to fall due as well. The update and the award log one
    // fault each, with no repeats from a retry.
    RunSeconds(2);
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("No contest screens"), HasSubstr("No contest screens")));
}

class EncounterPrompt : public support::SceneTest {
protected:
    EncounterPrompt() {
        // These values are static and would carry over from the test before. A need of -1 means
        // that none has been drawn yet.
        FEncounterDetails::_lastEncounterTime = 0;
        FEncounterDetails::_encounterNeededActiveUserTime = -1;
        TimeHelper::OnAuth();
        UserProfile::config->encounterDelayBeforeExtraEncounter = 5;
        // Equal ends make the random draw predictable: it can only give 10.
        UserProfile::config->encounterNeededActiveUserTime = {10, 10};
    }
    ~EncounterPrompt() override { UserProfile::config = New<FConfig>(); }

    // The details can be new on each call because the times that decide are static. An accepted
    // offer also counts as the last prompt, so asking has a side effect.
    static bool Offer(bool extra) {
        FEncounterDetails details;
        details.extraEncounter = extra;
        return details.TakePromptTurn();
    }
};

TEST_F(EncounterPrompt, ANormalOfferNeedsTheDrawnTimeSinceTheLastAndOfPlay) {
    clock->Advance(9.5);
    EXPECT_FALSE(Offer(false));
    clock->Advance(0.5);
    EXPECT_TRUE(Offer(false)); // exactly at the limit
    EXPECT_EQ(FEncounterDetails::_encounterNeededActiveUserTime, 10);
    // The count starts again at the accepted offer, so 9.5 seconds are too few although 19.5 have
    // been played.
    clock->Advance(9.5);
    EXPECT_FALSE(Offer(false));

    clock->Advance(20);
    // The last prompt is 29.5 seconds back, but the time of play starts at zero again. Both must
    // reach 10, so the offer waits for the play time.
    TimeHelper::OnAuth(); // a new sign-in: long since the last prompt, but no play yet
    clock->Advance(9.5);
    EXPECT_FALSE(Offer(false));
    clock->Advance(0.5);
    EXPECT_TRUE(Offer(false));
}

TEST_F(EncounterPrompt, AnExtraOfferNeedsOnlyItsDelayAndDrawsNothing) {
    clock->Advance(4.5);
    EXPECT_FALSE(Offer(true));
    clock->Advance(0.5);
    EXPECT_TRUE(Offer(true));
    EXPECT_FALSE(Offer(true));
    // An extra offer leaves the need undrawn; the next normal offer would draw it.
    EXPECT_EQ(FEncounterDetails::_encounterNeededActiveUserTime, -1);

    clock->Advance(4);
    // Closing the dialog restarts the delay. At the last check 8.5 seconds have passed since the
    // offer, more than the 5 required, but just 4.5 since the closing.
    FEncounterDetails::UpdateLastEncounterTime(); // the dialog closed
    clock->Advance(4.5);
    EXPECT_FALSE(Offer(true));
}

TEST_F(EncounterPrompt, TheNeedIsDrawnOnceAndAFailedDrawIsTriedAgain) {
    // An empty range makes the draw throw before anything is stored, so the need stays at -1 and
    // the next offer draws again.
    UserProfile::config->encounterNeededActiveUserTime.clear();
    EXPECT_THAT([] { Offer(false); }, testing::ThrowsMessage<std::invalid_argument>("Invalid range"));
    EXPECT_EQ(FEncounterDetails::_encounterNeededActiveUserTime, -1);

    UserProfile::config->encounterNeededActiveUserTime = {0};
    EXPECT_TRUE(Offer(false));
    EXPECT_TRUE(Offer(false));
    // Comes too late to matter: the need of 0 is already drawn and kept, so a further offer passes
    // at the same instant.
    UserProfile::config->encounterNeededActiveUserTime = {100};
    EXPECT_TRUE(Offer(false));
}

} // namespace
} // namespace KorvelithGo
