/*
 * Runs work on other threads and checks when, where and in what order the results come back. A
 * job's callback is delivered on the main thread while a frame runs, which is why the tests
 * alternate between asking for jobs and running frames. In lock step a frame waits for the jobs
 * asked for before it; one test switches that off.
 */
#include "engine/core/Jobs.h"
#include "tests/support/SceneTest.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class JobsTest : public support::SceneTest {};

TEST_F(JobsTest, ResultsArriveOnTheMainThreadInTheFrameAfterAndInTheOrderAsked) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> arrived;
    std::vector<std::thread::id> ranOn;
    std::mutex ranOnMutex;
    // The pauses make the jobs likely to finish in another order than they were asked for, while
    // delivery must still be 30, 0, 10.
    for (const int pause : {30, 0, 10})
        Jobs::Run([&, pause] {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            // Jobs may run at the same time, so they share this list under a lock. The list of
            // arrivals needs none, as only the main thread touches it.
            const std::scoped_lock lock(ranOnMutex);
            ranOn.push_back(std::this_thread::get_id());
            return pause;
        }).Then([&](int value) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            arrived.push_back(std::to_string(value));
        });
    EXPECT_TRUE(arrived.empty());
    // The job without a pause may be done by now, but it counts as in flight until its result is
    // delivered.
    EXPECT_EQ(Jobs::InFlight(), 3);
    RunFrames();
    EXPECT_THAT(arrived, ElementsAre("30", "0", "10"));
    EXPECT_EQ(Jobs::InFlight(), 0);
    EXPECT_THAT(ranOn, testing::Each(testing::Ne(main)));
}

TEST_F(JobsTest, WhatAJobThrowsIsLoggedAndItsFutureStillResolves) {
    // The optional tells a callback that never ran from one that was handed a default value.
    std::optional<std::string> result;
    Jobs::Run([]() -> std::string {
        throw std::runtime_error("the bytes are cut off");
    }).Then([&](const std::string& value) { result = value; });
    RunFrames();
    EXPECT_EQ(result, "");
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("the bytes are cut off")));
}

TEST_F(JobsTest, OutOfLockStepAResultWaitsForItsJobWithoutHoldingTheFrame) {
    // In lock step the frames below would wait for a job that itself waits for the release that
    // follows them, and the test would hang.
    Jobs::SetLockStep(false);
    std::atomic<bool> release = false;
    bool arrived = false;
    Jobs::Run([&] {
        while (!release)
            std::this_thread::yield();
        return true;
    }).Then([&](bool) { arrived = true; });
    RunFrames(3);
    EXPECT_FALSE(arrived);
    release = true;
    while (!arrived)
        RunFrames();
    EXPECT_EQ(Jobs::InFlight(), 0);
}

TEST(Jobs, EndingTheSceneFinishesEveryJobAskedForWithoutDeliveringIt) {
    // Both variables are declared outside the scene's block because its end still waits for jobs
    // that write to them.
    std::atomic<int> done = 0;
    bool delivered = false;
    {
        Scene scene;
        for (int i = 0; i < 20; ++i)
            Jobs::Run([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return ++done;
            }).Then([&](int) { delivered = true; });
    }
    EXPECT_EQ(done, 20);
    EXPECT_FALSE(delivered);
}

TEST_F(JobsTest, AJobAskedForOnDeliveryArrivesInALaterFrame) {
    std::vector<int> frames;
    Jobs::Run([] { return 1; }).Then([&](int) {
        frames.push_back(Time::FrameCount());
        // Asked for while results are being handed out, the inner job has to wait for the next
        // frame, even if it finishes at once.
        Jobs::Run([] { return 2; }).Then([&](int) { frames.push_back(Time::FrameCount()); });
    });
    RunFrames(2);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

} // namespace
} // namespace engine
