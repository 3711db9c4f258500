/*
 * Runs delayed and repeated routines on simulated frames and seconds, and checks when they start
 * and what ends them. Global routines live on a host object that must exist first, while the
 * others belong to a component given by the caller. Callbacks note the time or frame of each run,
 * and the tests compare those lists.
 */
#include "tests/support/SceneTest.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

using namespace testing;
using RoutineHost = support::SceneTest;

Routine NoteTimeAndWaitASecond(std::vector<int>* starts) {
    starts->push_back(RoundToInt(Time::Game()));
    co_await WaitForSeconds(1);
}

TEST_F(RoutineHost, GlobalRoutinesNeedTheHostAndEndWithIt) {
    EXPECT_THAT([] { SmartCoroutine::DelayedExecuteGlobal(nullptr, 0); },
                ThrowsMessage<std::invalid_argument>("SmartCoroutine not initialized"));
    GameObject& host = GameObject::Create("Host").Add<SmartCoroutineInitializer>().Object();

    int calls = 0;
    // A negative delay does not run inside the call, as the zero count below shows, but it has run
    // after the next frames. The one-second routine is still waiting when the host goes and is
    // lost with it.
    SmartCoroutine::DelayedExecuteGlobal([&] { ++calls; }, -1);
    SmartCoroutine::DelayedExecuteGlobal([&] { ++calls; }, 1);
    EXPECT_EQ(calls, 0);
    RunFrames();
    host.Destroy();
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(SmartCoroutine::Initialized());
}

TEST_F(RoutineHost, AnIntervalCountsFromTheEndOfEachRun) {
    GameObject::Create("Host").Add<SmartCoroutineInitializer>();
    std::vector<int> delayed, immediate;
    // The first run starts at 2 and lasts one second; five seconds after its end at 3 comes the
    // run at 8, and after 9 the one at 14.
    SmartCoroutine::IntervalExecuteGlobal([&] { return NoteTimeAndWaitASecond(&delayed); }, 2, 5);
    const RoutineHandle second =
        SmartCoroutine::IntervalExecuteGlobal([&] { return NoteTimeAndWaitASecond(&immediate); }, 0, 5);
    // With no initial delay the first run starts inside the call itself, before a frame has
    // passed.
    EXPECT_THAT(immediate, ElementsAre(0));
    SmartCoroutine::StopGlobal(second);
    RunSeconds(15);
    EXPECT_THAT(delayed, ElementsAre(2, 8, 14));
    EXPECT_THAT(immediate, ElementsAre(0));
}

TEST_F(RoutineHost, ARunWithoutARoutineWaitsAFrameAndAnInactiveTickerStartsNothing) {
    Component& ticker = GameObject::Create("Ticker").Add<Component>();
    std::vector<int64_t> runs;
    // The comma expression notes the frame and then returns an empty Routine, so there is nothing
    // to wait for.
    SmartCoroutine::IntervalExecute(&ticker, [&] { return runs.push_back(Time::FrameCount()), Routine(); }, 0, 0);
    RunFrames(4);
    EXPECT_THAT(runs, ElementsAre(0, 2, 4)) << "a frame for the missing routine, and one for the zero pause";

    ticker.Object().SetActive(false);
    bool ran = false;
    const RoutineHandle none = SmartCoroutine::DelayedExecute(&ticker, [&] { ran = true; }, 0);
    EXPECT_FALSE(none);
    // Stopping an empty handle is allowed, so callers need not check what DelayedExecute returned.
    SmartCoroutine::StopGlobal(none);
    ticker.Object().SetActive(true);
    RunFrames(2);
    // Activating the ticker again neither runs the refused callback late nor revives the routine
    // that ended.
    EXPECT_FALSE(ran);
    EXPECT_THAT(runs, SizeIs(3)) << "deactivating the ticker ended its routine";
}

} // namespace
} // namespace KorvelithGo
