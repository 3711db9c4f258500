/*
 * Drives the queue of delayed notices by calling Tick by hand, with the time passed and whether a
 * window is open. A notice leaves the queue once the screen has been free for long enough; an open
 * window starts that count again. The count and the queue belong to one account and are cleared
 * with the context.
 */
#include "game/collection/Register.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "game/world/notices/NotificationsController.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FUserCreature.h"
#include "shell/boot/ShellScreens.h"
#include "shell/dialogs/CandieNotification.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using Kind = NotificationsController::DelayedNotificationType;

class Notices : public ShellTest {
protected:
    NotificationsController& queue = context.Object().Add<NotificationsController>();

    void Quiet(float seconds, bool windowOpened = false) {
        // Steps of 0.1 s; the margin keeps rounding from adding one.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f)
            queue.Tick(0.1f, windowOpened);
    }
};

TEST_F(Notices, OneOfAKindWaitsAndEachShowsAfterAQuietSpellThenAPause) {
    RegisterCollection();
    queue.QueueNotification({.type = Kind::MONSTER, .qty = 1, .creadex = New<FCreadex>()});
    queue.QueueNotification({.type = Kind::CANDIE, .qty = 3});
    // A second notice of a kind already waiting is not queued, so two remain.
    queue.QueueNotification({.type = Kind::CANDIE, .qty = 9});
    ASSERT_EQ(queue.notificationQueue.size(), 2u);

    queue.Tick(1.5f, false);
    queue.Tick(0.5f, false);
    EXPECT_EQ(queue.notificationQueue.size(), 2u) << "exactly 2 s is not yet past";
    queue.Tick(0.01f, false);
    EXPECT_EQ(queue.notificationQueue.size(), 1u) << "the creature first";

    Quiet(11.5f);
    EXPECT_EQ(queue.notificationQueue.size(), 1u);
    // After the window closes the count starts from zero: 1.5 s is too short, and 0.6 s more makes
    // 2.1 s, past the limit of 2.
    Quiet(1, true);
    Quiet(1.5f);
    EXPECT_EQ(queue.notificationQueue.size(), 1u) << "a window restarted the count";
    Quiet(0.6f);
    EXPECT_TRUE(queue.notificationQueue.empty()) << "the queue is still served after the creature's screens";
    EXPECT_TRUE(CandieNotification::IsShown());
}

TEST_F(Notices, AStudentsCreatureShowsItsPlaceInTheBookThenItsDetails) {
    RegisterCollection();
    scene.Service<ShellScreens>();
    auto creature = New<FUserCreature>();
    creature->name = CreatureType::MONSTER_FIRE_1;
    queue.QueueNotification({.type = Kind::MONSTER,
                             .qty = 1,
                             .creatureType = CreatureType::MONSTER_FIRE_1,
                             .creadex = New<FCreadex>(),
                             .creature = creature});
    queue.Tick(2.1f, false);
    RunSeconds(1.5);
    ASSERT_EQ(context.GetShownScreen(), ClientScreen::REGISTER_CREATURE);
    // Closing the page of the book is what leads on to the creature's details.
    context.ShowScreen<RegisterCreatureScreen>(Screen(ClientScreen::REGISTER_CREATURE)).Close();
    RunSeconds(1.5);
    EXPECT_EQ(context.GetShownScreen(), ClientScreen::CREATURE_DETAILS);
}

TEST_F(Notices, TheNextAccountGetsNoneOfTheLastOnesNotices) {
    queue.QueueNotification({.type = Kind::CANDIE, .qty = 3});
    // Builds up a second of free time, so the reset has something to clear. Otherwise the next
    // account's first notice would come early.
    queue.Tick(1, false);
    context.ClearContext();
    EXPECT_TRUE(queue.notificationQueue.empty());
    EXPECT_EQ(queue.freeScreenDuration, 0);
}

} // namespace
} // namespace KorvelithGo
