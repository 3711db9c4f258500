/*
 * Checks how the answers of Google, Facebook and Apple become credentials, an error or a
 * cancellation, and how Apple's credentials are stored and removed. The Google and Facebook cases
 * feed answers straight into bridges built on the spot. The Apple cases use the controller's own
 * bridge, since its sign-in runs through a browser page, a resume of the app and a deep link that
 * must carry the right state. Describe() reduces any result to one string, which lets the cases
 * sit in tables of input and expected text.
 */
#include "engine/storage/Credentials.h"
#include "engine/storage/Settings.h"
#include "phone/desktop/DesktopBrowser.h"
#include "phone/desktop/DesktopFacebookAuth.h"
#include "phone/desktop/DesktopSheets.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FConfig.h"
#include "service/auth/AppleAuthController.h"
#include "service/auth/AuthPrefs.h"
#include "state/UserProfile.h"
#include "tests/service/support/ScriptedTest.h"

using namespace support;
using testing::HasSubstr;
using testing::Not;

namespace {

// The order decides: data wins over an error, an error over a cancellation, and "waiting" means
// that none of them is set. Profile "id" with token "secret" gives "id/secret". Data without a
// token would throw at value().
std::string Describe(const AuthBridge& bridge) {
    const AuthResult& result = bridge.GetAuthResult();
    if (result.Data) return result.Data->profileId + "/" + result.Data->token.value();
    return result.Error.value_or(result.UserCanceled ? "cancelled" : "waiting");
}

class ProviderTest : public ScriptedTest {
protected:
    // Looked up on every call, so a test that uses Restart() does not hold on to a reference from
    // before it.
    AuthBridge& Apple() { return auth->Object().Get<AppleAuthController>().GetBridge(); }

    /// Opens the page and leaves it open. Gives the state that the answer must carry.
    std::string BeginAppleSignIn() {
        // A presenter that does nothing leaves the sheet unanswered, so the attempt stays open
        // until a link arrives or it gives up.
        phone::Get<phone::DesktopSheets>().presenter = [] {};
        auth->StartRoutine(Apple().TryLogin());
        const std::string& url = phone::Get<phone::DesktopBrowser>().opened.back();
        // Skips the 7 characters of "&state=" and takes the next 36, which leaves out the redirect
        // address behind them.
        return url.substr(url.find("&state=") + 7, 36);
    }
    static void Link(const std::string& link) { phone::Get<phone::Browser>().onDeepLink.Invoke(link); }
};

TEST_F(ProviderTest, TheStoredTypeIgnoresCaseAndFallsBackToTheDevice) {
    for (const auto& [stored, type] : {std::pair("google", AuthType::GOOGLE), {"MYSPACE", AuthType::DEVICE}}) {
        Settings::SetString("authType", stored);
        EXPECT_EQ(AuthPrefs::GetCurrentAuthType(), type);
    }
}

TEST_F(ProviderTest, GoogleAnswersAreParsedStrictly) {
    // The shape is an optional flag, a colon, then id and token split by a comma. Only the first
    // colon separates the flag, so ":id,se:cret" keeps "se:cret" whole. "true:" is a cancellation,
    // but "true" without its colon is malformed, as are an empty id, an empty token and a third
    // part.
    const std::pair<const char*, const char*> cases[] = {
        {"false:id,secret", "id/secret"},
        {":id,se:cret", "id/se:cret"},
        {"id,secret", "id/secret"},
        {"true:", "cancelled"},
        {"true", "Wrong auth data"},
        {"false:", "Wrong auth data"},
        {"false:id,", "Wrong auth data"},
        {"false:,secret", "Wrong auth data"},
        {"false:id,secret,x", "Wrong auth data"},
    };
    for (const auto& [answer, expected] : cases) {
        // A new bridge for each answer, so that no result carries over from the case before.
        GoogleAuthBridge google;
        google.GoogleAuthCallback(answer);
        EXPECT_EQ(Describe(google), expected) << answer;
    }
    EXPECT_THAT(wholeLog, Not(HasSubstr("secret")));
}

TEST_F(ProviderTest, FacebookAnswersWithoutAnAccessTokenGiveNoCredentials) {
    using phone::FacebookLoginResult;
    // An error outranks the cancelled flag, as the "denied" row shows. A raw result alone does not
    // help: without an access token the answer counts as empty.
    const std::pair<std::optional<FacebookLoginResult>, const char*> cases[] = {
        {std::nullopt, "Null login result"},
        {FacebookLoginResult{.cancelled = true, .error = "denied"}, "denied"},
        {FacebookLoginResult{.cancelled = true}, "cancelled"},
        {FacebookLoginResult{}, "Empty Response"},
        {FacebookLoginResult{.rawResult = "raw"}, "Empty Response"},
    };
    for (const auto& [answer, expected] : cases) {
        FacebookAuthBridge facebook;
        facebook.HandleLoginFbResult(answer);
        EXPECT_EQ(Describe(facebook), expected);
    }
}

TEST_F(ProviderTest, ALimitedFacebookSignInRefreshesToNothingAndAStuckSignOutEnds) {
    // Reports a login at all times while the rest is inherited, so there is no usable token to
    // refresh, and a sign-out that waits for the login to end never sees it happen.
    struct Limited : phone::DesktopFacebookAuth {
        bool IsLoggedIn() const override { return true; }
    };
    phone::Phone::Current().Add<Limited>();
    FacebookAuthBridge facebook;
    auth->StartRoutine(facebook.RefreshAuthToken());
    EXPECT_FALSE(facebook.GetAuthData());

    const RoutineHandle signOut = auth->StartRoutine(facebook.SignOut());
    // Still running after 9.9 seconds and finished by 9.9 + 0.2 = 10.1, so the wait is bounded at
    // about ten seconds.
    RunSeconds(9.9);
    EXPECT_TRUE(signOut.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(signOut.IsRunning());
}

TEST_F(ProviderTest, OnlyTheRightDeepLinkEndsAnAppleSignInWell) {
    const char* const unanswered = "Application resumed but 'quillomargo://apple-callback' had not been called";
    // "{}" stands for the state of the current attempt. The scheme is not compared, but the host
    // is. Values are percent-decoded, so "secret%3D" gives "secret=", while a bare "=" inside a
    // value makes the whole link count as not received.
    const std::pair<const char*, const char*> cases[] = {
        {"any://apple-callback?profileId=id&profileToken=secret%3D&state={}", "id/secret="},
        {"", unanswered},
        {"any://apple-callback?profileId=id&profileToken=secret&state=old", "Wrong state: expected {} but was old"},
        {"any://apple-callback?error=no%20way&state={}", "Error: no way"},
        {"any://apple-callback?profileId=id&state={}", "Error: empty profileId or profileToken"},
        {"any://apple-callback?profileId=id&profileToken=secret=&state={}", unanswered},
        {"any://elsewhere?profileId=id&profileToken=secret&state={}", unanswered},
        {"any://apple-callback", unanswered},
    };
    UserProfile::config->signInWithAppleRedirectUrl = "https://game.example/apple?a=b";
    // Declared outside the loop because the check of the opened address below needs the state of
    // the last attempt.
    std::string state;
    for (const auto& [link, expected] : cases) {
        state = BeginAppleSignIn();
        // Resuming without a link starts the wait. After 4.8 seconds the attempt must still be
        // open, so a link that comes this late is accepted.
        scene->SetPaused(false);
        RunSeconds(4.8);
        EXPECT_EQ(Describe(Apple()), "waiting") << link;
        // The formats come from a table, so fmt::runtime is needed to get past the compile-time
        // check. Rows without "{}" simply leave the argument unused.
        Link(fmt::format(fmt::runtime(link), state));
        Settle();
        EXPECT_EQ(Describe(Apple()), fmt::format(fmt::runtime(expected), state));
    }
    EXPECT_THAT(phone::Get<phone::DesktopBrowser>().opened.back(),
                testing::EndsWith("/auth/authorize?response_type=code%20id_token&response_mode=form_post"
                                  "&client_id=org.korvelith.go.signInWithApple&scope=name%20email&state=" +
                                  state + "&redirect_uri=https://game.example/apple?a=b"));
    EXPECT_THAT(wholeLog, Not(HasSubstr("secret")));
}

TEST_F(ProviderTest, AnAppleLinkThatNobodyAskedForIsIgnored) {
    // Pausing and resuming around the link imitates a return from the browser, but no TryLogin()
    // came before it, so neither a login nor a stored token may result.
    scene->SetPaused(true);
    Link("any://apple-callback?profileId=id&profileToken=secret&state=");
    scene->SetPaused(false);
    EXPECT_FALSE(Apple().IsLoggedIn() || Credentials::Get("AppleProfileToken"));
}

TEST_F(ProviderTest, APlainAppleTokenMovesToTheCredentialsAndSignOutRemovesItFromDisk) {
    Settings::SetString("AppleProfileId", "id");
    Settings::SetString("AppleProfileToken", "secret");
    Settings::Save();
    auth->StartRoutine(Apple().RefreshAuthToken());
    // The restart shows that the move reached the disk. The second refresh then has to find the
    // profile id and the token again without the plain setting.
    Restart();
    EXPECT_FALSE(Settings::HasKey("AppleProfileToken"));
    auth->StartRoutine(Apple().RefreshAuthToken());
    EXPECT_EQ(Describe(Apple()), "id/secret");

    auth->StartRoutine(Apple().SignOut());
    // Restarting before the check proves that the sign-out removed the stored values and not just
    // those in memory.
    Restart();
    EXPECT_FALSE(Settings::HasKey("AppleProfileId") || Credentials::Get("AppleProfileToken"));
}

} // namespace
