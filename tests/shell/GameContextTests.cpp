/*
 * Drives the one context that the fixture builds through screen switches, the session reset, news
 * and the heartbeat, then checks loading progress and sprite keys by themselves. Waits in frames
 * or seconds stand between the calls, so the order of calls and waits is part of what is tested. A
 * Ref turns empty once its object is destroyed, which tells a hidden screen from a destroyed one.
 * Counters and string lists filled by callbacks show what ran and in which order.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "protocol/messages/FNewsArticle.h"
#include "service/telemetry/LogQueue.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/NewsDialog.h"
#include "state/EventBus.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using enum ClientScreen;
using SessionRoot = ShellTest;

TEST_F(SessionRoot, ASwitchDestroysWhatIsDestroyableAndOnlyHidesTheWorld) {
    EXPECT_EQ(context.GetShownScreen(), LOADING);
    const Ref<GameObject> world = context.ShowScreen(Screen(WORLD));
    const Ref<GameObject> account = context.ShowScreen(Screen(ACCOUNT));
    EXPECT_EQ(context.GetShownScreen(), ACCOUNT);
    EXPECT_FALSE(context.CanShowSuddenDialog());

    // Addresses are compared here: the world that comes back has to be the same object, hidden
    // meanwhile, and not a newly built one.
    EXPECT_EQ(world, &context.ShowScreen(Screen(WORLD)));
    RunFrames();
    EXPECT_TRUE(account.IsDestroyed());
    EXPECT_TRUE(context.CanShowSuddenDialog());
}

TEST_F(SessionRoot, AFadedSwitchHappensWhileCoveredAndASecondOneAtOnce) {
    context.ShowScreen(Screen(WORLD));
    std::vector<std::string> steps;
    // With callbacks the switch is faded, so WORLD still counts as shown right after the call. The
    // first callback runs once the screen is covered, when the context no longer reports fading.
    context.ShowScreen(
        Screen(ACCOUNT), [&] { steps.push_back(fmt::format("covered, fading {}", context.IsFading())); },
        [&] { steps.emplace_back("clear"); });
    EXPECT_TRUE(context.IsFading());
    EXPECT_EQ(context.GetShownScreen(), WORLD);
    RunSeconds(0.3);
    EXPECT_THAT(steps, ElementsAre("covered, fading false"));

    // The cover of the first fade is still up, so this switch takes effect inside the call. The
    // pending clear callback is kept and comes last.
    context.ShowScreen(Screen(WORLD), [&] { steps.emplace_back("second"); });
    EXPECT_EQ(context.GetShownScreen(), WORLD);
    context.ShowScreen(Screen(ACCOUNT));
    RunSeconds(0.4);
    EXPECT_THAT(steps, ElementsAre("covered, fading false", "second", "clear"));
    EXPECT_FALSE(scene.Find("Fader"));
}

TEST_F(SessionRoot, OnlyAnUnfadedSwitchToAnUnloadedWorldLeavesTheLoadingScreen) {
    BareWorld::loaded = false;
    context.ShowWorldScreen(false);
    EXPECT_EQ(context.GetShownScreen(), LOADING);
    EXPECT_TRUE(context.IsScreenShown(Screen(WORLD)));
    // The world still reports itself unloaded, so the move away from LOADING is owed to the faded
    // switch.
    context.ShowWorldScreen(true);
    RunSeconds(1);
    EXPECT_EQ(context.GetShownScreen(), WORLD);
}

TEST_F(SessionRoot, TheResetLeavesNothingOfTheSession) {
    const Ref<GameObject> world = context.ShowScreen(Screen(WORLD));
    RunFrames();
    const int objectsAtRest = scene.ObjectCount() - 1;
    const Ref<ModalDialog> question = ModalDialog::Show("?", nullptr);
    FadeNotification::Show("!");
    int heard = 0;
    EventBus::REWARDED_VIDEO_READY.Subscribe([&] { ++heard; });
    // The reset lands in the middle of this fade, so the callback must not run in the second that
    // follows.
    context.ShowScreen(Screen(ACCOUNT), [&] { ++heard; });
    GameContext::CameraMoving = true;

    context.ClearContext();
    EventBus::REWARDED_VIDEO_READY.Dispatch(true);
    RunSeconds(1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(world || question || context.world || GameContext::CameraMoving || context.IsFading());
    EXPECT_EQ(scene.ObjectCount(), objectsAtRest);
    EXPECT_FALSE(context.GetPanel<ModalDialog>(Prefabs::ui.modalDialog).IsActive());
}

TEST_F(SessionRoot, ReadNewsIsRememberedForAsLongAsTheServerListsIt) {
    const auto read = [&](std::string id, OrderedSet<std::string> active) {
        const auto article = New<FNewsArticle>();
        article->id = std::move(id);
        article->activeNewsIds = std::move(active);
        context.ShowNews(article, false, nullptr);
        RunSeconds(0.3);
        Tap(Shown("Ok"));
        return SavableValue<std::string>("Pavmire.seenNews", "").Value();
    };
    // The saved list is cut to what the server still lists: with b and c active, reading c turns
    // "a,b," into "b,c,".
    EXPECT_EQ(read("a", {"a", "b"}), "a,");
    EXPECT_EQ(read("b", {"a", "b"}), "a,b,");
    EXPECT_EQ(read("c", {"b", "c"}), "b,c,");

    const auto sudden = New<FNewsArticle>();
    sudden->id = "d";
    context.ShowNews(sudden, true, nullptr);
    EXPECT_FALSE(NewsDialog::IsOpen());
}

TEST_F(SessionRoot, TheHeartbeatStartsOnceWithTheConfigurationAndBeatsOnlyWithAWorld) {
    LogQueue logQueue(Files::DataFolder() / "sendLogQueue");
    int beats = 0;
    context.Object().Get<GameController>().onBeat.AddListener([&] { ++beats; });
    RunSeconds(20);
    UserProfile::config->updateRequestPeriodSeconds = 10;
    EventBus::CONFIG_CHANGED.Dispatch(New<FConfig>());
    RunSeconds(5);
    context.ShowScreen(Screen(WORLD));
    context.ClearContext();
    EventBus::CONFIG_CHANGED.Dispatch(New<FConfig>());
    context.ShowScreen(Screen(WORLD));
    EXPECT_EQ(beats, 0);
    // The first dispatch came 5 seconds before this run, so with a period of 10 the beats fall 5,
    // 15 and 25 seconds into it. A second heartbeat started by the later dispatch would raise the
    // count above three.
    RunSeconds(30);
    EXPECT_EQ(beats, 3);
}

TEST(LoadingProgress, RisesButHoldsAPartBackUntilTheFirstUpdate) {
    for (uint64_t seed = 0; seed < 50; ++seed) {
        Random random(seed);
        LoadingProgress progress(random);
        for (int tenth = 0; tenth < 90; ++tenth)
            EXPECT_LE(progress.Shown(float(tenth) / 10), progress.Shown(float(tenth + 1) / 10));
        // However long the wait, an unloaded map stops at 0.8 or below, and a loaded one holds
        // back 0.15 to 0.3 until the first update.
        EXPECT_LE(progress.Shown(100), 0.8f);
        progress.mapLoadedPercent = 1;
        EXPECT_THAT(progress.Shown(0), testing::AllOf(testing::Ge(0.7f), testing::Le(0.85f)));
        progress.updateReceived = true;
        EXPECT_EQ(progress.Shown(0), 1);
    }
}

TEST(Sprites, AKeyFromOutsideReachesOnlyItsOwnFamily) {
    const TexturePtr fallback = Texture::Load("UI/Sprites/_default");
    // Without a fallback the comparisons below could match null with null and prove nothing.
    ASSERT_TRUE(fallback);
    EXPECT_NE(Sprites::GetCommonTexture("coin_78x78"), fallback);
    for (const std::string_view key : {"nothing", "../../Common/coin_78x78", "/etc/passwd", ""})
        EXPECT_EQ(Sprites::GetItemByName(key), fallback) << key;
    EXPECT_THROW(Sprites::GetBuff("nothing"), std::invalid_argument);
}

} // namespace
} // namespace KorvelithGo
