/*
 * Checks what the player sees, and whether the client tries again, when the configuration, the
 * sign-in or a provider fails. Script() sets the replies that a named call will get, one after the
 * other, and later calls fall back to the normal answer. The fixture completes a good silent
 * sign-in first, so the tests begin from a working device account with empty lists. Time is then
 * advanced by hand to tell an answer that is retried from one that ends the attempt.
 */
#include "phone/FacebookAuth.h"
#include "phone/IGoogleAuth.h"
#include "phone/desktop/DesktopSheets.h"
#include "protocol/messages/FConfig.h"
#include "service/auth/AuthPrefs.h"
#include "service/telemetry/ClientTracking.h"
#include "tests/service/support/ScriptedTest.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string noConnection = "loading error: key.error.no_connection";
const std::string maintenance = "loading error: key.ServiceException.Cause.SERVER_MAINTENANCE";
const std::string outdated = "loading error: key.error.protocol_version_mismatch";

class SignInFailureTest : public ScriptedTest {
protected:
    SignInFailureTest() {
        ClientTracking::DestroyLoadingScreen().Fire(); // ends tracking, whose calls are beside the point here
        // A complete sign-in that must succeed before the test scripts any failure. Its screens
        // and calls are dropped so that they do not show up in the checks.
        auth->SignInSilentlyWithRetry();
        Settle();
        screens.Take();
        TakeCalls();
    }

    // The text is captured by value because the callback runs after Note() has returned.
    Action Note(std::string what) {
        return [this, what] { outcomes.push_back(what); };
    }
    static void Choose(std::string choice) { phone::Get<phone::DesktopSheets>().AnswerNext(std::move(choice)); }
};

TEST_F(SignInFailureTest, TheConfigurationIsAskedForAgainWhateverWentWrong) {
    const auto config = New<FConfig>();
    config->potionConfig = New<PotionConfig>();
    // Four failures come before the good reply. With about five seconds between attempts the fifth
    // falls near 4 × 5 = 20 seconds, just inside the 21 that the test runs.
    Script("getConfig", {{503}, {409}, {500}, {}, Result(config)});
    BeginSignIn();
    RunSeconds(21);
    // Seven entries come from five replies: the 409 alone accounts for the two "outdated" errors
    // and the message between them.
    EXPECT_THAT(screens.Take(),
                ElementsAre(maintenance, outdated, testing::StartsWith("message: "), outdated,
                            "loading warning: key.error.signIn.temporaryFailure", noConnection, "world"));
}

TEST_F(SignInFailureTest, AnUnknownUserBeforeTheConfigurationLeavesTheStartUpAskingAndSignsInOnlyWithIt) {
    const auto config = New<FConfig>();
    config->potionConfig = New<PotionConfig>();
    Script("getConfig", {Refusal("USER_NOT_FOUND"), {500}, Result(config)});
    Script("discardItems", {Refusal("USER_NOT_FOUND")});
    BeginSignIn();
    Settle();
    EXPECT_THAT(screens.Take(), ElementsAre(noConnection));
    // A call that meets the unknown user meanwhile resets the session, and leaves the sign-in to the start-up.
    Services::Item.DiscardItems(ItemType::LURE, 1);
    // Four seconds is short of the next attempt. The refused discard must not have started a
    // sign-in of its own, so the list holds one getConfig and the discard.
    RunSeconds(4);
    EXPECT_THAT(TakeCalls(), ElementsAre("getConfig", "discardItems"));
    // Now ten seconds in total, enough for the attempts at about 5 and 10. The first of them fails
    // with 500, and the sign-in follows the one that brings the configuration.
    RunSeconds(6);
    EXPECT_THAT(TakeCalls(), ElementsAre("getConfig", "getConfig", "signIn"));
    EXPECT_THAT(screens.Take(), ElementsAre("reset", "loading warning: key.error.signIn.temporaryFailure", "world"));
}

TEST_F(SignInFailureTest, ASilentSignInIsRepeatedOnlyWhereThatMayHelp) {
    // Rows that end in "world" are tried again and succeed, as a single reply is scripted. The
    // others must stop at their one screen, because repeating cannot help there.
    const std::pair<WebReply, Lines> cases[] = {
        {{.dropped = true}, {noConnection, "world"}},
        {{}, {noConnection, "world"}},
        {Refusal("USER_NOT_FOUND"), {noConnection, "world"}},
        {Refusal("TRY_AGAIN_LATER"), {"loading warning: key.error.signIn.temporaryFailure", "world"}},
        {{503}, {maintenance}},
        {Refusal("PROTOCOL_MISMATCH"), {outdated}},
        {Refusal("AUTH_ERROR_EXPIRED"), {"login"}},
    };
    for (const auto& [reply, shown] : cases) {
        Script("signIn", {reply});
        auth->SignInSilentlyWithRetry();
        // Just under the retry pause, so exactly one call may have been made whatever the reply.
        // The 20 seconds after it leave room for a retry that should not happen to show itself.
        RunSeconds(4.9);
        EXPECT_THAT(TakeCalls(), ElementsAre("signIn"));
        RunSeconds(20);
        EXPECT_EQ(screens.Take(), shown);
        // Drops the calls of the retries, which would otherwise count against the next row.
        TakeCalls();
    }
}

TEST_F(SignInFailureTest, AProviderThatFailsOrIsCancelledAlwaysCallsBackAndChangesNothing) {
    using Attempt = void (AuthController::*)(Action);
    // Six attempts with two choices make 12 runs, and in each the callback must come exactly once.
    // Calls, screens and the stored type are checked after the loop and so cover all of them.
    for (const Attempt attempt :
         {&AuthController::SwitchToGoogle, &AuthController::SwitchToFacebook, &AuthController::SwitchToApple,
          &AuthController::GoogleLink, &AuthController::FacebookLink, &AuthController::AppleLink})
        for (const char* choice : {"phone.signIn.fail", "key.button.cancel.pure"}) {
            Choose(choice);
            std::invoke(attempt, *auth, Note(choice));
            Settle();
            EXPECT_THAT(TakeOutcomes(), ElementsAre(choice));
        }
    // There is no Settle() before the check: asking for the identity already in use has to call
    // back at once.
    auth->SwitchToDevice(Note("already current"));
    EXPECT_THAT(outcomes, ElementsAre("already current"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(screens.Take(), IsEmpty());
    EXPECT_EQ(AuthPrefs::GetCurrentAuthType(), AuthType::DEVICE);
}

TEST_F(SignInFailureTest, ARefusedOrEmptyAnswerIsShownAndLeavesTheIdentityAsItWas) {
    for (const WebReply& reply : {Refusal("SERVER_ERROR"), WebReply()}) {
        // The switch consumes the signIn reply and the link the linkTo reply, so both are scripted
        // anew for each kind of failure.
        Script("signIn", {reply});
        Script("linkTo", {reply});
        Choose("Robin");
        auth->SwitchToGoogle(Note("switch"));
        Settle();
        Choose("Robin");
        auth->FacebookLink(Note("link"));
        Settle();
        EXPECT_THAT(TakeOutcomes(), ElementsAre("switch", "link"));
        EXPECT_THAT(screens.Take(), ElementsAre(testing::StartsWith("notice: "), testing::StartsWith("notice: ")));
    }
    EXPECT_EQ(AuthPrefs::GetCurrentAuthType(), AuthType::DEVICE);
    // Both providers had accepted Robin before the server refused, so the client has to sign out
    // of them again; otherwise a provider login would remain without a matching account.
    EXPECT_FALSE(phone::Get<phone::IGoogleAuth>().GetGoogleAuthEmail());
    EXPECT_FALSE(phone::Get<phone::FacebookAuth>().IsLoggedIn());
}

} // namespace
