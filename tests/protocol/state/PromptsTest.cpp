/*
 * Checks the prompts that handled updates set off: the alliance choice with its repeated attempts,
 * plain notices and analytics events. The fixture hooks into Prompts, counts how often a free
 * moment is asked for and how often the choice is shown, and lets simulated time pass. Comparing
 * the number of askings in a stretch of time with the expected one shows when attempts start,
 * repeat and stop.
 */
#include "state/Prompts.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAllianceChooseRequest.h"
#include "protocol/messages/FInAppEventUpdate.h"
#include "protocol/messages/FIngameNotifications.h"
#include "state/EventBus.h"
#include "state/SessionReset.h"
#include "state/StateUpdates.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A screen that is busy until told otherwise, and counts how often it was asked.
class Prompting : public support::SceneTest, public Tracked {
protected:
    Prompting() {
        GameObject::Create("Host").Add<SmartCoroutineInitializer>();
        RegisterStateUpdates();
        // Counts the refusals too, since the counter goes up before the answer is given.
        Prompts::canShowSuddenDialog = Bind(this, [this] {
            ++asked;
            return free;
        });
        Prompts::showAllianceChoice = Bind(this, [this](Ptr<FAllianceChooseRequest>) { ++choicesShown; });
    }
    ~Prompting() override {
        // The hook refers to this fixture, so it is taken away before the fixture is gone.
        Prompts::showAllianceChoice = nullptr;
        SessionReset::Run();
        UpdateHandlers::Clear();
    }

    /// The faults logged in the last `seconds`, and the askings among them.
    std::pair<std::vector<std::string>, int> During(double seconds) {
        // Starts from zero, so the result covers this stretch alone and not the askings before it.
        asked = 0;
        RunSeconds(seconds);
        return {log.TakeFaults(), asked};
    }

    bool free = false;
    int asked = 0;
    int choicesShown = 0;
};

TEST_F(Prompting, AllianceChoiceWaitsForAFreeMomentInStepsOfThreeSeconds) {
    New<FAllianceChooseRequest>()->Handle();
    EXPECT_EQ(During(0.9), std::pair(std::vector<std::string>{}, 0));
    EXPECT_EQ(During(10), std::pair(std::vector<std::string>{}, 4)); // at 1, 4, 7 and 10 seconds
    free = true;
    // Time stands at 10.9 seconds, and the next attempt is due at 13. The stretch ends at 13.1 and
    // so holds exactly one asking, which succeeds and ends the attempts.
    const auto [faults, asked] = During(2.2);
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(choicesShown, 1);
    EXPECT_EQ(During(30).second, 0);
    EXPECT_EQ(choicesShown, 1);
}

TEST_F(Prompting, AllianceChoiceIsNotShownToWhoeverHasAnAlliance) {
    free = true;
    UserProfile::userInfo->alliance = AllianceType::BLUE;
    New<FAllianceChooseRequest>()->Handle();
    // The one asking shows that the alliance is looked at after a free moment is found. The
    // attempts then end without a screen, although 30 seconds leave room for more.
    EXPECT_EQ(During(30), std::pair(std::vector<std::string>{}, 1));
    EXPECT_EQ(choicesShown, 0);
}

TEST_F(Prompting, SessionResetCancelsTheAttemptsStillToCome) {
    New<FAllianceChooseRequest>()->Handle();
    New<FAllianceChooseRequest>()->Handle(); // each has its own attempts
    // Both requests ask at 1 and at 4 seconds, which makes four askings.
    EXPECT_EQ(During(5).second, 4);

    SessionReset::Run();
    // The screen is freed after the reset, so any attempt left over would show the choice and be
    // counted.
    free = true;
    EXPECT_EQ(During(30), std::pair(std::vector<std::string>{}, 0));
    EXPECT_EQ(choicesShown, 0);

    New<FAllianceChooseRequest>()->Handle(); // the next user's are kept
    // The first attempt comes after one second, so 1.1 seconds are enough for it.
    During(1.1);
    EXPECT_EQ(choicesShown, 1);
}

TEST_F(Prompting, NoticesAreLeftToTheWorldsQueue) {
    const auto update = New<FIngameNotifications>();
    update->notifications.push_back(New<FNotification>());
    // Passes as long as handling the notice logs no fault; what becomes of the notice is not
    // checked here.
    update->Handle();
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
}

TEST_F(Prompting, AnalyticsEventsAreAnnouncedInTheirOrder) {
    std::vector<InAppEventType> announced;
    EventBus::IN_APP_EVENT.Subscribe(
        Bind(this, [&](const Ptr<InAppEventInfo>& event) { announced.push_back(event->eventType); }));
    const auto update = New<FInAppEventUpdate>();
    // An update without events announces nothing, so the final list holds just the two from the
    // second call.
    update->Handle();
    for (const InAppEventType type : {InAppEventType::PURCHASE_FAIL, InAppEventType::APP_FIRST_START}) {
        update->events.push_back(New<InAppEventInfo>());
        update->events.back()->eventType = type;
    }
    update->Handle();
    EXPECT_THAT(announced, ElementsAre(InAppEventType::PURCHASE_FAIL, InAppEventType::APP_FIRST_START));
}

} // namespace
} // namespace KorvelithGo
