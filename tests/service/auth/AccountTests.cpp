/*
 * Drives the client's sign-in against a sandbox server owned by the fixture, and checks which
 * account results, which screens appear and which calls reach the server. Start() launches the
 * client, begins the sign-in and settles it; calling it again within a test plays a restart of the
 * app on the same device. Results collect in shared lists (screens, outcomes, call records), and
 * the helpers that take from them also drain them, so a check sees what happened since the last
 * take. Leftovers must therefore be taken before the step under test. The last part runs one long
 * account scenario against three social providers.
 */
#include "engine/storage/Settings.h"
#include "phone/FacebookAuth.h"
#include "phone/IGoogleAuth.h"
#include "phone/desktop/DesktopSheets.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/InAppEventInfo.h"
#include "sandbox/Server.h"
#include "service/Identifiers.h"
#include "service/auth/AuthPrefs.h"
#include "service/cache/Cache.h"
#include "service/telemetry/Funnel.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "tests/service/support/ClientTest.h"

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class AccountTest : public ClientTest {
protected:
    // The scene goes first, while the server still exists: members of this class are destroyed
    // after this body has run. Since server is dereferenced here, a test that resets it has to put
    // another in its place before it ends.
    ~AccountTest() override {
        scene.reset();
        EXPECT_THAT(server->TakeFaults(), IsEmpty());
    }

    void Start() {
        // The callback looks at server whenever it is called, so it gives 0 while a test has taken
        // the server down rather than reading an empty optional.
        Launch(url, [this] { return server ? server->HeldReplies() : 0; });
        BeginSignIn();
        Settle();
    }

    /// The calls since the last time, without telemetry; a refused one with its status.
    Lines TakeCalls() {
        Lines names;
        const std::vector<sandbox::CallRecord> calls = server->Calls();
        // std::exchange stores the new count and hands back the old one, so a record is reported
        // once. With 3 records seen and 5 present, the loop visits indexes 3 and 4 and _seen
        // becomes 5. Skipped telemetry calls count as seen too.
        for (size_t i = std::exchange(_seen, calls.size()); i < calls.size(); ++i)
            if (!calls[i].name.starts_with("ClientEventService."))
                names.push_back(calls[i].name + (calls[i].status == 200 ? "" : fmt::format(" {}", calls[i].status)));
        return names;
    }

    // Has to stay above url, whose initialiser asks the server for its address; members are
    // initialised in the order of declaration.
    std::optional<sandbox::Server> server{sandbox::ServerOptions{.clock = clock}};
    const std::string url = server->Url();

private:
    // An index into the current server's records. It is not set back when server is replaced, so a
    // test that does this should not have called TakeCalls() before.
    size_t _seen = 0;
};

TEST_F(AccountTest, AFreshDeviceSignsInAndIsTheSameAccountAfterARestart) {
    // Launch() and BeginSignIn() are called separately here, because the funnel and the
    // subscription have to be in place before the sign-in raises its first event.
    Launch(url, [] { return 0; });
    Funnel::Init();
    EventBus::IN_APP_EVENT.Subscribe(Bind(auth, [this](const Ptr<InAppEventInfo>& event) {
        outcomes.push_back(fmt::format("{} {}", event->eventType, event->userId));
    }));
    BeginSignIn();
    Settle();
    const std::string user = UserProfile::UserId().value();
    EXPECT_THAT(screens.Take(), ElementsAre("avatar"));
    EXPECT_THAT(outcomes, ElementsAre("APP_FIRST_START " + user));
    EXPECT_THAT(Files::ReadText(Files::DataFolder() / "SentAtLeastOnce.funnel").value(),
                "F_02_INIT_FACEBOOK\nF_03_GET_CONFIG\nF_04_REFRESH_AUTH_TOKEN\nF_05_CHECK_AUTH_ON_SERVER\n"
                "F_06_ACCOUNT_CREATED\nF_07_AVATAR_SCREEN\n");
    Services::player.SaveUserSettings(0);
    Settle();

    // The second launch must find the stored identity: same user id, straight to the world, and no
    // sheet presented to ask for an account.
    Start();
    EXPECT_EQ(UserProfile::UserId(), user);
    EXPECT_THAT(screens.Take(), ElementsAre("world"));
    EXPECT_THAT(phone::Get<phone::DesktopSheets>().presented, IsEmpty());
}

TEST_F(AccountTest, WithTheServerDownItKeepsAskingAndTheEarlierRunsLogArrivesLater) {
    // Read while the server still exists. The replacement gets the same port because url was set
    // when the fixture was built and does not change.
    const int port = server->Port();
    server.reset();
    Start();
    Logger::Warning("from the earlier run");

    Start();
    EXPECT_THAT(screens.Take(), ElementsAre("loading error: key.error.no_connection"));
    // A round lasts 4.3 + 0.7 = 5 seconds. Nothing may appear in the first 4.3, and exactly one
    // error by the end, which pins the pause between attempts; three rounds show that it does not
    // grow.
    for (int round = 0; round < 3; ++round) {
        RunSeconds(4.3);
        EXPECT_THAT(screens.Take(), IsEmpty());
        RunSeconds(0.7);
        EXPECT_THAT(screens.Take(), ElementsAre("loading error: key.error.no_connection"));
    }

    server.emplace(sandbox::ServerOptions{.port = port, .clock = clock});
    RunSeconds(5);
    // The attempts made while the server was down left no record, so just the successful pair
    // shows up.
    EXPECT_THAT(TakeCalls(), ElementsAre("AuthService.getConfig", "AuthService.signIn"));
    logQueue->SendAll();
    Settle();
    EXPECT_EQ(server->Calls().back().name, "ClientEventService.clientLogRecords");
    EXPECT_THAT(server->Calls().back().arguments, HasSubstr("from the earlier run"));
    // The log records must not carry the device id in their arguments.
    EXPECT_THAT(server->Calls().back().arguments, Not(HasSubstr(Identifiers::DeviceId())));
}

TEST_F(AccountTest, AnExpiredSessionSignsInAgainAndResendsOnce) {
    Start();
    screens.Take();
    TakeCalls();
    server->Command("expire-sessions");
    Watch(Services::Item.GetUserItems());
    Settle();
    // The refused call is followed by one sign-in and one repeat of the same call. The caller sees
    // a single "ok" and no screen changes.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("ItemService.getUserItems 401", "AuthService.signIn", "ItemService.getUserItems"));
    EXPECT_THAT(outcomes, ElementsAre("ok"));
    EXPECT_THAT(screens.Take(), IsEmpty());
}

TEST_F(AccountTest, ASwitchBetweenSocialIdentitiesSignsTheEarlierOneOut) {
    Start();
    phone::Get<phone::DesktopSheets>().AnswerNext("Robin");
    // A switch that succeeds is expected not to call back, so the callback itself fails the test.
    // The same holds for the Google switch below.
    auth->SwitchToFacebook([] { ADD_FAILURE(); });
    Settle();
    const std::string robin = UserProfile::UserId().value();
    screens.Take();

    phone::Get<phone::DesktopSheets>().AnswerNext("Sam");
    auth->SwitchToGoogle([] { ADD_FAILURE(); });
    Settle();
    EXPECT_THAT(screens.Take(), ElementsAre("reset", "avatar"));
    EXPECT_NE(UserProfile::UserId(), robin);
    EXPECT_EQ(Settings::GetString("authType"), "GOOGLE");
    // The switch to Google must also have ended Robin's Facebook session, not merely changed the
    // stored type.
    EXPECT_FALSE(phone::Get<phone::FacebookAuth>().IsLoggedIn());

    // Nobody is signed in with Google any more: the lost session cannot be renewed, and the call ends.
    phone::Get<phone::IGoogleAuth>().SignOut();
    server->Command("expire-sessions");
    // Drops the statuses recorded so far, so that the comparison below covers this one call.
    TakeStatuses();
    Watch(Services::Item.GetUserItems());
    Settle();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(TakeStatuses(), "(!");
    EXPECT_THAT(screens.Take(), ElementsAre("login"));
    EXPECT_THAT(TakeCalls(), Contains("ItemService.getUserItems 401"));
}

// One row of the parameterised test. The methods are held as member pointers and run with
// std::invoke on the controller, so one test body serves the three providers.
struct Provider {
    AuthType type;
    void (AuthController::*link)(Action);
    void (AuthController::*switchTo)(Action);
};

class SocialAccountTest : public AccountTest, public testing::WithParamInterface<Provider> {
protected:
    /// Whether it called back.
    bool Choose(void (AuthController::*attempt)(Action), const char* account) {
        // The answer is queued before the attempt, which will ask for it. Older screens are
        // dropped as well, so the caller's next Take() shows what this attempt did.
        phone::Get<phone::DesktopSheets>().AnswerNext(account);
        screens.Take();
        std::invoke(attempt, *auth, [this] { outcomes.emplace_back("called back"); });
        Settle();
        return !TakeOutcomes().empty();
    }
    void SignOut() {
        auth->SignOutSocial([this] { screens.ClearContext(); });
        Settle();
    }
    // Reloads the cache before counting, so the number reflects the account signed in now. A bag
    // without shovels counts as 0.
    int Shovels() {
        Cache::InitLoad();
        Settle();
        const Ptr<FBagItem> shovels = Cache::Bag().GetCachedItem(ItemType::SHOVEL);
        return shovels ? shovels->count : 0;
    }
};

TEST_P(SocialAccountTest, LinkSwitchAndSignOut) {
    const auto [type, link, switchTo] = GetParam();
    Start();
    const std::string first = UserProfile::UserId().value();
    // The starting amount is measured rather than assumed. If it were 3, the first account would
    // later show 3 + 7 = 10, and a new account 3 again.
    const int beginners = Shovels();
    server->Command("give SHOVEL 7");

    EXPECT_TRUE(Choose(link, "Robin"));
    EXPECT_THAT(screens.Take(), IsEmpty());
    EXPECT_EQ(UserProfile::deviceUserId, std::nullopt);
    TakeCalls();
    // No sheet answer is queued: linking a provider that is already linked must call back without
    // making a server call.
    std::invoke(link, *auth, [this] { outcomes.emplace_back("linked already"); });
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("linked already"));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Start();
    EXPECT_EQ(auth->GetCurrentAuthData()->authType, type);
    EXPECT_EQ(UserProfile::UserId(), first);
    EXPECT_EQ(Shovels(), beginners + 7);
    const std::string token = auth->GetCurrentAuthData()->token.value();
    // The token survives the restart, yet must not be readable in the settings file.
    EXPECT_THAT(Files::ReadText(Files::DataFolder() / "settings.json").value(), Not(HasSubstr(token)));

    // The device now opens a new account, which cannot take Robin's identity.
    auth->SwitchToDevice([] { ADD_FAILURE(); });
    Settle();
    EXPECT_THAT(screens.Take(), Contains("reset"));
    EXPECT_NE(UserProfile::UserId(), first);
    // Checked before Shovels() reloads the cache; otherwise data left from the first account could
    // go unnoticed.
    EXPECT_FALSE(Cache::Bag().GetCachedValue() || Cache::Creadex().GetCachedValue() ||
                 Cache::UserCreatures().GetCachedValue());
    EXPECT_EQ(Shovels(), beginners);
    // False here means that the callback is still waiting behind the message. It runs once
    // CloseMessage() is called, and the account stays on the device type.
    EXPECT_FALSE(Choose(link, "Robin"));
    EXPECT_THAT(screens.Take(), ElementsAre("message: " + CauseText("ACCOUNT_ALREADY_USED")));
    screens.CloseMessage();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("called back"));
    EXPECT_EQ(AuthPrefs::GetCurrentAuthType(), AuthType::DEVICE);

    // False has another meaning here: the switch succeeded, and a successful switch does not call
    // back.
    EXPECT_FALSE(Choose(switchTo, "Robin"));
    EXPECT_THAT(screens.Take(), ElementsAre("reset", "avatar"));
    EXPECT_EQ(UserProfile::UserId(), first);
    EXPECT_TRUE(auth->OffersDeviceAccount());

    // After a social sign-out the next start must stop at the login screen instead of signing in
    // silently. Choosing Sam then opens a different account with the beginner's amount.
    SignOut();
    Start();
    EXPECT_THAT(screens.Take(), ElementsAre("login"));
    EXPECT_FALSE(Choose(switchTo, "Sam"));
    EXPECT_NE(UserProfile::UserId().value(), first);
    EXPECT_EQ(Shovels(), beginners);
    EXPECT_THAT(wholeLog, Not(HasSubstr("simulated-")));
}

// The last argument names the instances after the provider type. GoogleTest needs these names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Providers, SocialAccountTest,
    testing::Values(Provider{AuthType::GOOGLE, &AuthController::GoogleLink, &AuthController::SwitchToGoogle},
                    Provider{AuthType::FACEBOOK, &AuthController::FacebookLink, &AuthController::SwitchToFacebook},
                    Provider{AuthType::APPLE, &AuthController::AppleLink, &AuthController::SwitchToApple}),
    [](const auto& provider) { return std::string(EnumName(provider.param.type)); });

} // namespace
