/*
 * Checks who gets called when an event is dispatched, above all when handlers are repeated,
 * removed, destroyed or added during the dispatch. Handlers add to a total or to a string, so the
 * final value records the number and order of calls.
 */
#include "tests/support/SceneTest.h"
#include "util/Observer.h"
#include "util/Prelude.h"

namespace KorvelithGo {
namespace {

using namespace testing;

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    int total = 0;
};

// SubscribeOnce means no second entry for an equal handler, not a single call. Counter is entered
// twice by Subscribe and the third request is ignored, so it gains 2; Unsubscribe takes out one
// entry, and the next dispatch adds 10, making 12. Other stays subscribed for both dispatches: 1 +
// 10 = 11.
TEST(Observer, HandlersAreComparedByOwnerAndMethod) {
    Observer<int> event;
    Counter counter, other;
    event.Subscribe(Bind(&counter, &Counter::Add));
    event.Subscribe(Bind(&counter, &Counter::Add));
    event.SubscribeOnce(Bind(&counter, &Counter::Add));
    event.SubscribeOnce(Bind(&other, &Counter::Add));
    event.Dispatch(1);
    EXPECT_TRUE(event.Unsubscribe(Bind(&counter, &Counter::Add)));
    event.Dispatch(10);
    EXPECT_EQ(counter.total, 12);
    EXPECT_EQ(other.total, 11);
}

TEST(Observer, ADispatchCallsThoseSubscribedAtItsStartUntilOneThrows) {
    Observer<int> event;
    std::string calls;
    auto doomed = std::make_unique<Counter>();
    // The first handler empties the list, adds a new one and destroys an owner, all in
    // mid-dispatch. The running dispatch still calls the cleared handlers, skips the one whose
    // owner is gone and leaves the new one for the next dispatch.
    event.Subscribe([&] {
        event.Clear();
        event.Subscribe([&] { calls += "new "; });
        doomed.reset();
    });
    event.Subscribe(Bind(doomed.get(), [&] { calls += "destroyed "; }));
    event.Subscribe([&] { calls += "cleared "; });
    event.Subscribe([] { throw std::runtime_error("stop"); });
    event.Subscribe([&] { calls += "late "; });
    EXPECT_THROW(event.Dispatch(0), std::runtime_error);
    event.Dispatch(0);
    EXPECT_EQ(calls, "cleared new ");
}

TEST(Observer, ClearKeepsTheSubscriptionsOfTheProcess) {
    Observer<int> event;
    Counter lasting, passing;
    event.Subscribe(Bind(&passing, &Counter::Add));
    event.SubscribeForProcess(Bind(&lasting, &Counter::Add));
    // An equal handler is entered once here, so the total is 1 and the second Unsubscribe finds
    // nothing.
    event.SubscribeForProcess(Bind(&lasting, &Counter::Add));
    event.Clear();
    event.Dispatch(1);
    EXPECT_EQ(lasting.total, 1);
    EXPECT_EQ(passing.total, 0);
    EXPECT_TRUE(event.Unsubscribe(Bind(&lasting, &Counter::Add)));
    EXPECT_FALSE(event.Unsubscribe(Bind(&lasting, &Counter::Add)));
}

} // namespace
} // namespace KorvelithGo
