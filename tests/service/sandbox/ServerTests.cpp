/*
 * Tests the sandbox server as a whole over HTTP: sessions, accounts, files, languages and the
 * failures it can be told to produce. A test calls it through SandboxClient and steers it with
 * text commands, such as one that ends all sessions or delays a reply. The data folder and the
 * manual clock belong to the fixture and outlive the server, so Restart can put a new server on
 * the same data. After each test the server must have recorded no faults.
 */
#include "engine/format/Strings.h"
#include "protocol/Methods.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FClientInfo.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FNewsArticle.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FTips.h"
#include "sandbox/Server.h"
#include "sandbox/Words.h"
#include "tests/service/sandbox/SandboxClient.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace sandbox {
namespace {

using namespace testing;
namespace Auth = Methods::AuthService;
constexpr auto getAvatar = Methods::PlayerService::GetAvaUpdate;

class SandboxServer : public Test {
protected:
    SandboxServer() {
        // Written before the server starts, so that there is a bundle to serve in the test of its
        // files.
        EXPECT_TRUE(engine::Files::Write(folder.path / "bundles/creatures/A.glb", "model"));
        Restart();
    }
    ~SandboxServer() override { EXPECT_THAT(server->TakeFaults(), IsEmpty()); }

    // Replacing the server destroys the old one first and then opens the same folder again. The
    // client is new too, so its cookie is gone and a test must sign in again.
    void Restart() {
        server.emplace(
            ServerOptions{.dataFolder = folder.path, .bundleFolder = folder.path / "bundles", .clock = clock});
        client = SandboxClient(server->Port());
    }

    std::string Outcome() { return client.Try(getAvatar).Summary(); }

    // Waits in real time until the server has taken in the request. Advancing the clock before
    // that would let the delay begin too late.
    void AwaitHeldReplies(int count) {
        while (server->HeldReplies() != count)
            std::this_thread::yield();
    }

    support::ScratchFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::optional<Server> server;
    // Port 0 only fills the member until Restart, called from the constructor, puts in a client
    // with the real port.
    SandboxClient client{0};
};

TEST_F(SandboxServer, OnlyASignedInSessionReachesTheGame) {
    EXPECT_EQ(client.Try(getAvatar).status, 401);
    // Client events are accepted without a session and do not open one, so the cookie stays empty.
    EXPECT_EQ(client.Try(Methods::ClientEventService::OptionChanged, {"Music", "True", "True"}).Summary(), "ok");
    EXPECT_EQ(client.cookie, "");

    // Asking for the configuration opens a session, but one without an account: the game still
    // answers 401 until SignIn.
    client.Ask(Auth::GetConfig, "English");
    EXPECT_THAT(client.cookie, ContainsRegex("^JSESSIONID=[0-9a-f]{32};"));
    EXPECT_EQ(client.Try(getAvatar).status, 401);
    client.SignIn();
    EXPECT_EQ(Outcome(), "ok");

    server->Command("expire-sessions");
    EXPECT_EQ(client.Try(getAvatar).status, 401);
    client.SignIn();
    server->Command("remove-account");
    // The session is still valid here and only its account is gone, so the answer is a refusal
    // with a cause and not a 401.
    EXPECT_EQ(Outcome(), "USER_NOT_FOUND");
    EXPECT_TRUE(client.SignIn()->createdJustNow);
    EXPECT_EQ(Outcome(), "ok");
}

TEST_F(SandboxServer, AnAccountAndTheClockSurviveARestart) {
    const Ptr<FAccount> first = client.SignIn();
    EXPECT_TRUE(first->createdJustNow);
    // A negative value means that no appearance has been saved yet, which is the case for a new
    // account.
    EXPECT_LT(first->user->avatarAppearanceDetails, 0);
    client.Ask(Methods::PlayerService::SaveUserSettings, 5);
    server->Command("give coins 7");
    server->Command("clock 60");
    const int coins = client.Ask(getAvatar)->coins;

    Restart();
    const Ptr<FAccount> again = client.SignIn();
    EXPECT_FALSE(again->createdJustNow);
    EXPECT_EQ(again->user->userId, first->user->userId);
    EXPECT_EQ(again->user->avatarAppearanceDetails, 5);
    // The clock command moved the server's time by 60 seconds, or 60'000 ms, and the new server
    // still keeps that shift.
    EXPECT_EQ(again->user->serverTime, first->user->serverTime + 60'000);
    EXPECT_EQ(client.Ask(getAvatar)->coins, coins);

    client.deviceId = "phone-two";
    EXPECT_NE(client.SignIn()->user->userId, first->user->userId);
    // The second device gets an account of its own with the same starting coins, but without the 7
    // given to the first.
    EXPECT_EQ(client.Ask(getAvatar)->coins, coins - 7);
}

TEST_F(SandboxServer, LinkingMovesAnAccountFromTheDeviceToTheIdentity) {
    EXPECT_EQ(client.Link(AuthType::GOOGLE, "robin").Summary(), "SESSION_GONE");
    const std::string own = client.SignIn()->user->userId;
    const Ptr<FAccount> other = client.SignIn(AuthType::FACEBOOK, "robin");
    // Signing in with an identity from a device that has its own account reports that account too,
    // so that the caller can tell the two apart.
    EXPECT_EQ(other->deviceUserId, own);

    // Goes back to the device's account, because Link acts on the account of the current session.
    client.SignIn();
    EXPECT_EQ(client.Link(AuthType::FACEBOOK, "robin").Summary(), "ACCOUNT_ALREADY_USED");
    EXPECT_EQ(client.Link(AuthType::APPLE, "robin").Summary(), "ok");
    // APPLE and APPLE_NATIVE lead to the same identity. The device no longer has an account of its
    // own, since linking moved it, so deviceUserId is empty.
    const Ptr<FAccount> linked = client.SignIn(AuthType::APPLE_NATIVE, "robin");
    EXPECT_EQ(linked->user->userId, own);
    EXPECT_EQ(linked->deviceUserId, std::nullopt);

    // An identity taken by force no longer goes with its former account.
    EXPECT_EQ(client.Link(AuthType::FACEBOOK, "robin", true).Summary(), "ok");
    EXPECT_EQ(client.SignIn(AuthType::FACEBOOK, "robin")->user->userId, own);
    client.Ask(Auth::RemoveAccount, New<FClientInfo>());
    // Removing the account also frees the identities linked to it, so the next sign-in starts a
    // new one.
    EXPECT_TRUE(client.SignIn(AuthType::APPLE, "robin")->createdJustNow);
}

TEST_F(SandboxServer, DistrustsItsCaller) {
    client.SignIn();
    // These three are refused for different reasons: bytes that can't be decoded, an argument too
    // many, and a number where a text belongs.
    EXPECT_EQ(client.Send("PlayerService", "getAvaUpdate", "\xFE").Summary(), "BAD_REQUEST");
    EXPECT_EQ(client.Try(getAvatar, {1}).Summary(), "BAD_REQUEST");
    EXPECT_EQ(client.Try(Auth::GetConfig, {1}).Summary(), "BAD_REQUEST");
    // This server runs without the developer option, so the call is refused although the method
    // exists.
    EXPECT_EQ(client.Try(Methods::DevModeService::AddCoins, {5}).Summary(), "NOT_A_DEVELOPER");

    const auto unknown = client.Try({"PlayerService", "fly"}).Value().As<Ptr<FServiceError>>();
    EXPECT_EQ(unknown->args.at(0).ToString(), "PlayerService.fly");
    // A client of another protocol version gets a bare 409 without a body, which Summary reports
    // as the number.
    client.protocolVersion = "1";
    EXPECT_EQ(Outcome(), "409");
}

TEST_F(SandboxServer, AnswersEveryMethodOrRefusesItByName) {
    // The developer option opens the developer methods as well. This server is separate from the
    // fixture's, so its faults are taken here and do not trip the check in the destructor.
    Server developer({.clock = clock, .developer = true});
    SandboxClient caller(developer.Port());
    caller.SignIn();
    const std::vector<WireValue> tooMany(20); // more than any method takes, so that no handler runs
    std::vector<std::string> unhandled;
    for (const MethodInfo& method : AllMethods()) {
        const std::string name = fmt::format("{}.{}", method.service, method.name);
        // Too many arguments make a method with a handler answer BAD_REQUEST, so each one can be
        // tried without side effects.
        const auto error = caller.Try(method, tooMany).Value().As<Ptr<FServiceError>>();
        if (error->cause == "NO_SUCH_METHOD") {
            EXPECT_EQ(error->args.at(0).ToString(), name);
            unhandled.push_back(name + " has no handler");
        } else {
            EXPECT_EQ(error->cause, "BAD_REQUEST") << name;
        }
    }
    // A call without a handler is also recorded as a fault, in the order of the calls, so both
    // lists must match entry for entry.
    EXPECT_EQ(developer.TakeFaults(), unhandled);
}

TEST_F(SandboxServer, SendsItsTextsInTheLanguageAskedForAndEnglishForAnyOtherName) {
    const auto textOf = [&](const std::string& language) {
        const Ptr<FConfig> config = client.Ask(Auth::GetConfig, language);
        return config->clientTexts.at("key.ServiceException.Cause.NO_SUCH_METHOD");
    };
    const std::string english = textOf("English");
    EXPECT_EQ(english, "The server does not know {0}.");
    EXPECT_NE(textOf("German"), english);
    // The placeholder has to survive translation, since the method's name is filled in there.
    EXPECT_THAT(textOf("Japanese"), HasSubstr("{0}"));
    // A name that is not a known language gets English, including names shaped like paths that
    // would end at a real file.
    for (const char* other : {"Klingon", "../English", "German/../English", ""})
        EXPECT_EQ(textOf(other), english) << other;

    const auto newsIn = [&](const std::string& language) { return client.Ask(Auth::GetOffers, language, "")->title; };
    EXPECT_EQ(newsIn("English"), "Five elements");
    EXPECT_NE(newsIn("German"), newsIn("English"));
    EXPECT_EQ(newsIn("Klingon"), newsIn("English"));
}

TEST_F(SandboxServer, ServesItsFilesAndNoOthers) {
    const Ptr<FConfig> config = client.Ask(Auth::GetConfig, "English");
    // Cuts the server's own address off the front, because Get expects a path.
    const auto pathOf = [&](const std::string& url) { return engine::strings::Replace(url, server->Url(), ""); };
    EXPECT_THAT(client.Get(pathOf(config->mapServer) + "all/16/35205/21489.mvt").body, Not(IsEmpty()));
    EXPECT_EQ(client.Get(pathOf(config->eula.at("terms"))).status, 200);
    for (const char* page : {"/site", "/news", "/faq", "/store"}) // what the info page and the rating prompt open
        EXPECT_EQ(client.Get(page).status, 200) << page;
    EXPECT_EQ(client.Get("/AssetBundles/Android/creatures/A.glb").body, "model");
    // Paths that lead out of the folder, a directory instead of a file, and an unknown page are
    // all plain 404s.
    for (const char* path : {"/AssetBundles/Android/../accounts.sqlite", "/AssetBundles/Android//etc/passwd",
                             "/AssetBundles/Android/creatures", "/tiles/all/../../x.mvt", "/version/1", "/"})
        EXPECT_EQ(client.Get(path).status, 404) << path;

    EXPECT_EQ(client.Post("/version/946117939").status, 200);
    EXPECT_THAT(client.Post("/revision").body, StartsWith("sandbox"));
    EXPECT_FALSE(client.Post("/funnel", "event=F_01").headers.contains("Set-Cookie"));
    // The form is recorded as JSON under the last call, so a test can check what was reported.
    EXPECT_EQ(server->Calls().back().arguments, R"({"event":"F_01"})");

    // The state decodes to a quote and a script tag, which the page must not repeat as markup.
    EXPECT_THAT(client.Get("/auth/authorize?state=%22%3E%3Cscript%3E").body, Not(HasSubstr("<script>")));
    // The dot after the callback name stands for the question mark, which would be an operator in
    // the pattern.
    EXPECT_THAT(client.Post(pathOf(config->signInWithAppleRedirectUrl) + "?state=s1", "name=Sam").headers["Location"],
                MatchesRegex("zerodedizer://apple-callback.profileId=apple-sam&profileToken=.+&state=s1"));
    // A port that is already taken makes the constructor throw.
    EXPECT_THROW(Server({.port = server->Port()}), std::runtime_error);
}

TEST_F(SandboxServer, FailsTheCallsThatItIsToldTo) {
    client.SignIn();
    // The three rules are used up in the order given: two replies with 503, one dropped
    // connection, then a refusal. A rule may name the method alone, with its service, or any call
    // with a star.
    server->Command("fail 2 getAvaUpdate status 503");
    server->Command("fail PlayerService.getAvaUpdate drop");
    server->Command("fail * cause USER_BANNED SPAM 1800000000000");
    EXPECT_THAT((std::array{Outcome(), Outcome(), Outcome()}), ElementsAre("503", "503", "0"));
    // The last word of the command came through as a 64-bit number; it is too large for 32 bits.
    EXPECT_EQ(client.Try(getAvatar).Value().As<Ptr<FServiceError>>()->args.at(1).As<int64_t>(), 1'800'000'000'000);
    EXPECT_EQ(server->Calls().back().cause, "USER_BANNED");

    // Each kind spoils the reply in its own way, and the client must fail while decoding it
    // instead of returning a wrong value.
    for (const std::string how : {"garbage", "html", "truncated", "wrong-type", "empty"}) {
        server->Command("fail getAvaUpdate " + how);
        EXPECT_THROW(client.Ask(getAvatar), WireError) << how;
    }

    server->Command("fail always saveUserSettings status 500");
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(client.Try(Methods::PlayerService::SaveUserSettings, {5}).status, 500);
    // The failed calls did not reach the account: the appearance is still the negative value of a
    // new one. With "always", the failure lasts until "recover".
    EXPECT_LT(client.SignIn()->user->avatarAppearanceDetails, 0);
    server->Command("recover");
    EXPECT_EQ(client.Try(Methods::PlayerService::SaveUserSettings, {5}).status, 200);

    // Covers empty and unknown commands, a misspelt method, malformed or excessive amounts and
    // values that do not fit a setting. Each must raise an error instead of being ignored.
    for (const char* line : {"", "dance", "fail getAvaUpdat drop", "fail * explode", "give coins many", "give LURE 1 2",
                             "take coins 99999", "config minFPS \"low\"", "config nothing 1", "level 0"})
        EXPECT_THROW(server->Command(line), CommandError) << line;
}

TEST_F(SandboxServer, HoldsAReplyUntilItsTimeOrItsCallerIsGone) {
    client.SignIn();
    server->Command("delay always getAvaUpdate 3");
    std::future<std::string> slow = std::async([this] { return Outcome(); });
    AwaitHeldReplies(1);
    // 2.5 of 3 seconds is not enough, so the reply stays held. The call below comes from another
    // client and is answered meanwhile, so a held reply does not block the server.
    clock->Advance(2.5);
    EXPECT_EQ(server->HeldReplies(), 1);
    EXPECT_TRUE(SandboxClient(server->Port()).Ask(Auth::GetConfig, "English"));
    clock->Advance(0.5);
    EXPECT_EQ(server->HeldReplies(), 0);
    EXPECT_EQ(slow.get(), "ok");

    // The delay still applies, but the caller gives up after 50 ms of real time. The server then
    // lets go of the reply without the clock moving.
    client.timeoutSeconds = 0.05;
    EXPECT_EQ(Outcome(), "0");
    EXPECT_EQ(server->HeldReplies(), 0);

    // A copy keeps the cookie and the old port, because Restart replaces client while this call is
    // still waiting on another thread.
    SandboxClient patient = client;
    patient.timeoutSeconds = 20;
    slow = std::async([&] { return patient.Try(getAvatar).Summary(); });
    AwaitHeldReplies(1);
    // Stopping the server sends out the held reply instead of dropping it, so the waiting call
    // still ends with "ok".
    Restart();
    EXPECT_EQ(slow.get(), "ok");
}

TEST_F(SandboxServer, NewsLicenceAndTipsAreOfferedUntilAnswered) {
    client.SignIn();
    server->Command("news Double dust today");
    const Ptr<FNewsArticle> first = client.Ask(Auth::GetNews, "English", "");
    // The caller passes the ids it has already read, each followed by a comma, and gets the next
    // article. When all are read, the article has an empty id.
    const Ptr<FNewsArticle> second = client.Ask(Auth::GetNews, "English", first->id + ",");
    EXPECT_EQ(second->body, "Double dust today");
    EXPECT_THAT(second->activeNewsIds, ElementsAre(first->id, second->id));
    EXPECT_EQ(client.Ask(Auth::GetNews, "English", first->id + "," + second->id + ",")->id, "");

    server->Command("new-licence");
    // A number above 0 is the licence to be accepted; accepting it sets the field back to 0.
    const int licence = client.SignIn()->user->newLicense;
    EXPECT_GT(licence, 0);
    EXPECT_EQ(client.Ask(Auth::AcceptLicence, licence)->newLicense, 0);

    // Marking with true leaves the tips open and marking with false settles them, as the flag in
    // the next avatar update shows. Both replies carry the two messages.
    EXPECT_EQ(client.Ask(Auth::MarkTip, "English", true)->messages.size(), 2);
    EXPECT_TRUE(client.Ask(getAvatar)->hasUnhandledAdvices);
    EXPECT_EQ(client.Ask(Auth::MarkTip, "English", false)->messages.size(), 2);
    EXPECT_FALSE(client.Ask(getAvatar)->hasUnhandledAdvices);
}

} // namespace
} // namespace sandbox
