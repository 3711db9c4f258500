/*
 * Runs the buddy feature against the sandbox server, with the tests acting as the phone. The
 * fixture sends position reports through Services::map, handles the avatar updates in each reply
 * and sums the buddy's candies from the loot. Walking is a chain of such reports with simulated
 * time between them, so speed follows from step length and RunSeconds. The tests then read the
 * shared UserProfile::avaUpdate and the panel's texts, so a reply must be handled before its
 * effect is asserted.
 */
#include "engine/ui/Text.h"
#include "game/profile/buddy/BuddyPanel.h"
#include "map/Coordinates.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBaseItemUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "service/Services.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "tests/game/profile/ProfileTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

class Buddy : public ProfileTest {
protected:
    // The buddy is chosen before the first report, so the report at start is the point from which
    // its distance is measured.
    Buddy() {
        server.Command("buddy MONSTER_WATER_1");
        Report(start);
    }

    /// The phone says where it is, as the map's refresh does, and the reply is taken in.
    void Report(const maps::Coordinates& place) {
        auto request = New<FUpdateRequest>();
        request->clientRequest = New<FClientRequest>();
        request->clientRequest->coordsWithAccuracy = GeoCoordsWithAccuracy::of(place);
        // The callback holds its own share of the counter, so the number it writes to stays alive
        // however late the reply comes.
        Services::map.GetUpdate(request).OnSuccess([told = toldCandies](const Ptr<FUpdate>& update) {
            for (const Ptr<FBaseItemUpdate>& item : update->items) {
                if (const Ptr<FAvaUpdate> avatar = item.As<FAvaUpdate>()) avatar->Handle();
                if (const Ptr<FLoot> loot = item.As<FLoot>())
                    for (const Ptr<FLootItemCandy>& candy : loot->ItemsOf<FLootItemCandy>())
                        if (candy->fromBuddy && candy->candyType == CreatureType::MONSTER_WATER_1) *told += candy->qty;
            }
        });
        // Gives the reply time to arrive. Walk subtracts this same half second from its step time,
        // so the two values must change together.
        RunSeconds(0.5);
    }

    /// North in steps of 40 metres, 10 seconds apart.
    void Walk(double metres, double secondsPerStep = 10) {
        // Places are measured from start, not from the last report, so a second call begins back
        // at 40 metres. At the default pace a step is 40 m in 10 s, or 4 m/s.
        for (double walked = 40; walked <= metres; walked += 40) {
            RunSeconds(secondsPerStep - 0.5);
            Report(start.Moved(0, walked));
        }
    }

    // Dereferences the buddy unchecked, which holds because the constructor has already set one.
    const FBuddy& Reported() const { return *UserProfile::avaUpdate->buddy; }

    maps::Coordinates start{50.776, 6.0836};
    /// The buddy's candies that updates have shown the player as its find.
    std::shared_ptr<int> toldCandies = std::make_shared<int>(0);
};

TEST_F(Buddy, AWalkedKilometreFindsACandyAndOnlyWalkingCounts) {
    const int candiesBefore = UserProfile::avaUpdate->candies.at(CreatureType::MONSTER_WATER_1);
    // Makes 26 steps of 40 m. The candy costs 1000 m, so 40 m are left over as progress towards
    // the next one.
    Walk(1040);
    EXPECT_EQ(Reported().totalCandies, 1);
    EXPECT_NEAR(Reported().currentWalkedF, 40, 1);
    EXPECT_EQ(Reported().distanceForCandies, 1000);
    EXPECT_EQ(UserProfile::avaUpdate->candies.at(CreatureType::MONSTER_WATER_1), candiesBefore + 1);
    EXPECT_EQ(*toldCandies, 1) << "the find is told once, as the buddy's";

    const float walked = Reported().totalWalkedF;
    Report(start.Moved(0, 5000)); // half a second later: a jump, not a walk
    Walk(400, 1);                 // 40 m a second: a car
    EXPECT_EQ(Reported().totalWalkedF, walked);
    EXPECT_NEAR(UserProfile::avaUpdate->totalDistanceF, walked, 1) << "the player's total counts the same steps";
}

TEST_F(Buddy, ThePanelFollowsUpdatesOnlyWhileOpenAndKeepsAModelOfTheSameKind) {
    BuddyPanel& panel = context.BuddyPanel();
    panel.Show();
    RunSeconds(0.5);
    EXPECT_EQ(panel.buddyName->GetText(), "Plipple");
    EXPECT_EQ(panel.progressText->GetText(), "0 / 1 km");
    // The address is kept, not a copy, so that the comparison after reopening can tell a kept
    // model from a rebuilt one.
    const GameObject* model = &panel.container->Child(0);
    ASSERT_NE(model, nullptr);

    Walk(200);
    const std::string walked = panel.progressText->GetText();
    EXPECT_NE(walked, "0 / 1 km");
    panel.HideSilent();
    Walk(200);
    EXPECT_EQ(panel.progressText->GetText(), walked) << "closed, it is left alone";

    // Changes the profile directly, with no update sent, while the panel is closed. Only the
    // following Show can pick up this flag and the distance walked meanwhile.
    UserProfile::avaUpdate->buddy->ancient = true;
    panel.Show();
    RunSeconds(0.5);
    EXPECT_EQ(&panel.container->Child(0), model) << "the same kind keeps its model, ancient or not";
    EXPECT_NE(panel.progressText->GetText(), walked);
}

} // namespace
} // namespace KorvelithGo
