/*
 * Starts routines on a component and compares the frame in which each step ran with the frame
 * expected. A routine runs at once up to its first wait, so its first note carries frame 0, and 60
 * frames make a second. The later tests stop, break, deactivate or destroy the host, and check
 * which notes are still written.
 */
#include "engine/core/Future.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Its routines write down how far they got, and in which frame.
class Actor : public Component {
public:
    explicit Actor(std::vector<std::string>& trace) : _trace(trace) {}

    Routine EveryWait(Future<int> reply) {
        Note("first");
        co_await WaitForSeconds(0);
        Note("zero");
        co_await WaitForEndOfFrame();
        Note("end");
        co_await WaitForSeconds(1);
        Note("second");
        co_await WaitUntil([] { return Time::FrameCount() >= 70; });
        Note("until");
        Note(std::to_string(co_await reply));
        co_await RoutineHandle();
        co_await NextFrame();
        Note("next");
    }

    // The arguments are taken by value because the coroutine outlives the call that made it. A
    // null action may be called and does nothing.
    Routine Sleep(std::string name, Action then = nullptr) {
        co_await WaitForSeconds(1);
        then();
        Note(name);
    }

    Routine Await(Routine nested) {
        co_await std::move(nested);
        Note("outer");
    }

    Routine EndFromInside(Action end) {
        // The step that is running goes on to its next wait even when this ends the host, so the
        // note after it is still written.
        end();
        Note("same step");
        co_await WaitForSeconds(0.1);
        Note("too far");
    }

private:
    void Note(const std::string& what) { _trace.push_back(fmt::format("{} {}", what, Time::FrameCount())); }
    std::vector<std::string>& _trace;
};

class Routines : public support::SceneTest {
protected:
    std::vector<std::string> trace;
    // Declared after the trace, as members are built in order and the actor needs it.
    Actor& actor = GameObject::Create("actor").Add<Actor>(trace);
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    const Future<int> reply;
    const RoutineHandle handle = actor.StartRoutine(actor.EveryWait(reply));
    RunFrames(80);
    reply.Resolve(7);
    RunFrames();
    // Waiting for zero seconds still costs a frame, the end of frame does not, and one second from
    // frame 1 ends in frame 61. Resolving resumes the routine on the spot, so 7 carries frame 80
    // before the next frame starts. Awaiting an empty handle costs nothing, or "next" would come
    // later than 81.
    EXPECT_THAT(trace, ElementsAre("first 0", "zero 1", "end 1", "second 61", "until 70", "7 80", "next 81"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, StoppingTheOuterLeavesTheNestedRunning) {
    actor.StartRoutine(actor.Await(actor.Await(actor.Sleep("kept"))));
    actor.StartRoutine(actor.Await(actor.Sleep("orphan"))).Stop();
    RunSeconds(2);
    // Both outer routines of the first chain resume in the frame in which the innermost ends. The
    // stopped one leaves no "outer" behind its orphan.
    EXPECT_THAT(trace, ElementsAre("kept 60", "outer 60", "outer 60", "orphan 60"));
}

TEST_F(Routines, AnExceptionEndsOneRoutineAndItsWaiterResumes) {
    actor.StartRoutine(actor.Await(actor.Sleep("thrower", [] { throw std::runtime_error("broken"); })));
    RunSeconds(2);
    // The throw comes before the sleeper's own note, and the waiter resumes normally instead of
    // receiving the exception.
    EXPECT_THAT(trace, ElementsAre("outer 60"));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Routines, DeactivatingTheHostFromInsideEndsThemAtTheNextWait) {
    actor.StartRoutine(actor.Await(actor.EndFromInside([&] { actor.SetActive(false); })));
    // An inactive host starts nothing and gives back an empty handle. Switching it on again does
    // not revive the routines that ended.
    EXPECT_FALSE(actor.StartRoutine(actor.Sleep("inactive")));
    actor.SetActive(true);
    RunSeconds(2);
    EXPECT_THAT(trace, ElementsAre("same step 0"));
}

TEST_F(Routines, DestroyingTheHostFromInsideEndsThem) {
    actor.StartRoutine(actor.EndFromInside([&] { actor.Object().Destroy(); }));
    RunSeconds(2);
    EXPECT_THAT(trace, ElementsAre("same step 0"));
}

TEST_F(Routines, AMemberRoutineOnAnotherHostEndsWithItsOwnObject) {
    Actor& guest = GameObject::Create("guest").Add<Actor>(trace);
    actor.StartRoutine(actor.Await(guest.Sleep("guest")));
    guest.Object().Destroy();
    RunSeconds(2);
    // The guest's note is never written. Its waiter is not stuck, but resumes one frame later than
    // the 60 of an undisturbed sleep.
    EXPECT_THAT(trace, ElementsAre("outer 61"));
}

} // namespace
} // namespace engine
