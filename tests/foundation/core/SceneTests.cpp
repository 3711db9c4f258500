/*
 * Checks the life of objects in a scene: the order of their hooks, deferred destruction,
 * templates, searches, poses and timers, and lastly the callbacks everything is wired with. Most
 * of it is observed through a probe that writes every hook it receives into a trace owned by the
 * fixture. Tests take the trace between steps, so each expectation covers just what happened since
 * the last one. Hooks tied to building and activation run at once, the rest only while a frame
 * runs.
 */
#include "engine/core/Template.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

/// Writes down its hooks, and then runs the action that a test has hung on one.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}
    // Keyed by the hook's word in the trace, such as "frame" or "destroy".
    std::map<std::string, Action> on;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        _trace.push_back(Object().Name() + " " + hook);
        // Looking up a hook without an action inserts an empty one, and calling that does nothing.
        // The note is written first, so it is there even if the action throws.
        on[hook]();
    }
    Trace& _trace;
};

// A base of its own, listed before the scene's fixture: bases are destroyed in reverse order, so
// the trace is still there if hooks run while the scene is torn down.
struct HasTrace {
    Trace trace;
};

class Objects : protected HasTrace, public support::SceneTest {
protected:
    Trace Take() { return std::exchange(trace, {}); }
    Probe& MakeProbe(std::string name) { return GameObject::Create(std::move(name)).Add<Probe>(trace); }
};

TEST_F(Objects, HooksRunInOrderFromBuildingToDestruction) {
    const Ref<GameObject> parent = GameObject::Create("a", [&](GameObject& root) {
        root.Add<Probe>(trace);
        root.AddChild("b").Add<Probe>(trace);
        // Nothing wakes while the object is being built. Afterwards the whole tree is created
        // first and then enabled, so an enable hook can count on every part having been created.
        EXPECT_THAT(trace, testing::IsEmpty());
    });
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late"));

    parent->SetActive(false);
    RunFrames();
    parent->SetActive(true);
    // Both changes reach the hooks at once, and the frame in between adds nothing for inactive
    // objects. Start does not come a second time.
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

    parent->Destroy();
    RunFrames();
    // Destroying only marks the object: it lives through one more full frame, then the whole tree
    // is disabled before any of it is destroyed.
    EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "a late", "b late", "a disable", "b disable", "a destroy",
                                    "b destroy"));
    EXPECT_TRUE(parent.IsDestroyed());
    EXPECT_THROW(parent->Name(), DeadReference);
}

TEST_F(Objects, AFrameStepsPhysicsFirstAndOnlyActiveObjectsHearOfFocusPauseAndQuit) {
    struct Beats : Component {
        explicit Beats(Trace& written) : trace(written) {}
        void OnStart() override { trace.push_back(Object().Name() + " start"); }
        void OnPhysicsStep() override { trace.push_back(Object().Name() + " physics"); }
        void OnFrame() override { trace.push_back(Object().Name() + " frame"); }
        void OnLateFrame() override { trace.push_back(Object().Name() + " late"); }
        void OnEndOfFrame() override { trace.push_back(Object().Name() + " end"); }
        void OnFocus(bool focused) override { trace.push_back(Object().Name() + (focused ? " focus" : " blur")); }
        void OnPause(bool paused) override { trace.push_back(Object().Name() + (paused ? " pause" : " resume")); }
        void OnQuit() override { trace.push_back(Object().Name() + " quit"); }
        Trace& trace;
    };
    GameObject::Create("a").Add<Beats>(trace);
    GameObject::Create("b").Add<Beats>(trace).SetActive(false);
    // An ordinary frame of 1/60 second is shorter than a physics step of 1/50, so the clock is
    // moved by exactly one step to get one physics hook.
    clock->Advance(Time::physicsStep);
    scene.Tick();
    EXPECT_THAT(Take(), ElementsAre("a start", "a physics", "a frame", "a late", "a end"));

    scene.SetFocused(false);
    // Repeating the current state is not reported, hence a single "blur" below.
    scene.SetFocused(false);
    scene.SetPaused(true);
    scene.SetPaused(false);
    scene.SetFocused(true);
    scene.NotifyQuit();
    EXPECT_THAT(Take(), ElementsAre("a blur", "a pause", "a resume", "a focus", "a quit"));
}

TEST_F(Objects, AnObjectDestroyedFromItsOwnHookLivesUntilTheFrameEnds) {
    const Ref<Probe> probe = MakeProbe("a");
    probe->on["frame"] = [&] { probe->Object().Destroy(); };
    // A child added during destruction must neither wake nor survive: no hook of an object named
    // "late" appears, and the object count ends at 0. The "a late" below is the late frame hook of
    // a itself.
    probe->on["destroy"] = [&] { probe->Object().AddChild("late").Add<Probe>(trace); };
    // Drops the create and enable notes, which were written as soon as the probe was added.
    Take();
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "a frame", "a late", "a disable", "a destroy"));
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(Objects, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    MakeProbe("a").on["frame"] = [] { throw std::runtime_error("broken"); };
    MakeProbe("b");
    RunFrames();
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("broken")));
    // The throw costs neither the other object its frame nor the thrower its own late hook.
    EXPECT_THAT(trace, testing::IsSupersetOf({"b frame", "a late"}));
}

TEST_F(Objects, ATemplateWakesAtTheTopAndAnInactiveOneStaysAsleep) {
    GameObject& container = GameObject::Create("Container");
    std::string pathWhenEnabled;
    Template::Register("UI/Panel", [&](GameObject& root) {
        root.Add<Probe>(trace).on["enable"] = [&] { pathWhenEnabled = root.Path(); };
    });
    EXPECT_EQ(Template::Find("UI/Panel").Instantiate(&container).Path(), "/Container/Panel");
    // The copy is named after the last part of the template's name. It wakes while still at the
    // top of the scene and is moved under its container afterwards, so an enable hook can't yet
    // rely on its parent.
    EXPECT_EQ(pathWhenEnabled, "/Panel");

    Take();
    const Template hidden("Hidden", [&](GameObject& root) { root.Add<Probe>(trace).SetActive(false); });
    // The delayed destruction also works on an object that never woke. No note starting with
    // "Hidden" may appear, not even on its end.
    hidden.Instantiate().DestroyAfter(1);
    container.Destroy();
    RunSeconds(1.1);
    EXPECT_THAT(trace, testing::Each(testing::StartsWith("Panel")));
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_THROW(Template::Find("UI/Missing").Instantiate(), std::invalid_argument);
}

TEST_F(Objects, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = root.AddChild("hidden");
    Probe& deep = hidden.AddChild("x").Add<Probe>(trace);
    Probe& shallow = root.AddChild("x").Add<Probe>(trace);
    // The grandchild wins over the direct child because the branch it sits in comes first.
    EXPECT_EQ(root.FindInChildren<Probe>(), &deep);

    hidden.SetActive(false);
    EXPECT_EQ(root.Find("x"), &shallow.Object());
    EXPECT_THAT(root.FindAllInChildren<Probe>(Search::IncludeInactive), ElementsAre(&deep, &shallow));
    // The front is the end of the list of children, so the moved branch is now searched last.
    hidden.MoveToFront();
    EXPECT_THAT(root.FindAllInChildren<Probe>(Search::IncludeInactive), ElementsAre(&shallow, &deep));
    // A parent can't be hung below its own child, as that would close a loop.
    EXPECT_THROW(root.SetParent(&hidden), std::invalid_argument);
}

TEST_F(Objects, ReparentingKeepsTheLocalOrTheWorldPose) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.Pose().SetLocalPosition({0, 0, 1});
    child.SetParent(&parent);
    // By default the local pose is kept. The parent is still at the origin and unturned, so local
    // and world position agree here.
    ASSERT_EQ(child.Pose().Position(), Vec3(0, 0, 1));

    parent.Pose().SetLocalEuler({0, 90, 0});
    parent.Pose().SetLocalScale(2);
    child.SetParent(nullptr, Keep::WorldPose);
    // Scaling (0, 0, 1) by 2 gives (0, 0, 2), and 90 degrees about y turns that into (2, 0, 0).
    // Without a parent, the world pose is the local one.
    EXPECT_LT(glm::distance(child.Pose().LocalPosition(), Vec3(2, 0, 0)), 1e-5);
    EXPECT_NEAR(child.Pose().LocalEuler().y, 90, 1e-3);
    EXPECT_EQ(child.Pose().LocalScale(), Vec3(2));
}

TEST_F(Objects, TimersOutliveDeactivationButNotTheirComponent) {
    Probe& probe = MakeProbe("a");
    int ticks = 0, once = 0;
    probe.Every(0.5, [&] { ++ticks; }, 0.5);
    probe.After(1, [&] { ++once; });
    // Had the cancelled timer fired, the total would be 11 instead of 1.
    probe.After(1, [&] { once += 10; }).Cancel();
    probe.SetActive(false);
    RunSeconds(2);
    probe.Remove();
    RunSeconds(2);
    // Two seconds at one tick per half second make 4, although the probe was inactive all that
    // time. The two seconds after its removal add none.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(once, 1);
}

TEST_F(Objects, AStallIsCappedAndPhysicsKeepsItsStep) {
    struct Stepper : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    const Stepper& stepper = GameObject::Create("a").Add<Stepper>();
    RunSeconds(1);
    EXPECT_EQ(stepper.steps, 50);
    clock->Advance(60);
    scene.Tick();
    EXPECT_NEAR(Time::Game(), 1 + Time::longestFrame, 1e-6);
    // A stall of 60 seconds would need 3000 steps of 0.02. The cap on a frame's length lets
    // through just 16 more, 0.32 seconds' worth, on top of the 50.
    EXPECT_EQ(stepper.steps, 66);
}

// Deriving from Tracked is what lets a bound callback notice that its owner is gone.
struct Counter : Tracked {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Double() { total *= 2; }
};

TEST(Callbacks, BoundOnesCompareByOwnerAndMethodAndEndWithTheOwner) {
    auto first = std::make_unique<Counter>();
    Counter second;
    int lambdaCalls = 0;
    Event<int> event;
    event.AddListener(Bind(first.get(), &Counter::Add));
    event.AddListener(Bind(first.get(), [&] { ++lambdaCalls; }));
    event.AddListener(Bind(&second, &Counter::Add));
    event.AddListener(Bind(&second, &Counter::Double));
    event.Invoke(3);
    // Listeners run in the order they were added: 0 + 3, then doubled, is 6. Double takes no
    // argument, so the event's value is simply dropped for it.
    EXPECT_EQ(second.total, 6);

    // The method has to match as well as the owner: first has listeners, but none bound to Double.
    EXPECT_FALSE(event.RemoveListener(Bind(first.get(), &Counter::Double)));
    EXPECT_TRUE(event.RemoveListener(Bind(&second, &Counter::Double)));
    first.reset();
    event.Invoke(1);
    // With Double removed, 6 + 1 = 7. The lambda was bound to first, so it ended with it and its
    // count stays at 1.
    EXPECT_EQ(second.total, 7);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(Callbacks, OneMayReplaceItselfWhileItRuns) {
    Action action;
    std::string seen;
    action = [&, kept = std::string(100, 'x')] {
        action = nullptr;
        // Read after the action has been replaced, so the running callable and its captures must
        // stay alive until the call returns. A string of 100 characters has its own heap memory,
        // which makes reading it too late more likely to show.
        seen = kept;
    };
    action();
    // The action is empty by now, and calling it does nothing.
    action();
    EXPECT_EQ(seen, std::string(100, 'x'));
}

} // namespace
} // namespace engine
