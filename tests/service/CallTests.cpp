/*
 * Drives the service calls from the stubs to a scripted server and back, and checks what callers,
 * the log, the spinner and the screens get to know. A test scripts the replies for a method, makes
 * the call, lets Settle run the exchange, and then takes the recorded calls, outcomes, statuses
 * and screens. Calls share one queue, so many tests send a second call behind the first to see
 * that the queue was freed. The Take functions hand over what was recorded so far, so a later
 * check sees only what is new.
 */
#include "engine/net/Http.h"
#include "phone/desktop/DesktopErrorReporter.h"
#include "phone/desktop/DesktopLinks.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FClientInfo.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "service/Handler.h"
#include "service/Identifiers.h"
#include "service/VersionQuery.h"
#include "service/telemetry/ErrorReporter.h"
#include "shell/widgets/InFlight.h"
#include "state/LocalizationManager.h"
#include "state/OptionUtils.h"
#include "state/UserProfile.h"
#include "tests/service/support/ScriptedTest.h"
#include "util/BuildSettings.h"

using namespace support;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// A web page with a success or error status stands for a network that answers in the server's
// place; its body is not in the protocol's form.
const std::string page = "<html><body>Please log in to this network</body></html>";
const int64_t farFuture = 4'000'000'000'000;

class CallTest : public ScriptedTest {
protected:
    /// An ordinary call whose result is a bool.
    Async<bool> Discard(std::vector<WebReply> replies) {
        // The replies must be scripted before the call is made, because an idle queue sends it
        // from inside the stub.
        Script("discardItems", std::move(replies));
        return Watch(Services::Item.DiscardItems(ItemType::LURE, 1));
    }
    Async<Ptr<FAccount>> SignIn(std::vector<WebReply> replies) {
        Script("signIn", std::move(replies));
        return Watch(Services::auth.SignIn(AuthData::Device(), Identifiers::ClientInfo(), "me@example.org"));
    }
};

// The reply is taken by value and the header is appended, so a shared reply is not changed and
// headers it already has are kept.
WebReply With(WebReply reply, std::string header, std::string value) {
    reply.headers.emplace_back(std::move(header), std::move(value));
    return reply;
}

TEST_F(CallTest, TheRequestHasItsExactFormHeadersAndCookie) {
    Script("changeLanguage",
           {{.headers = {{"Set-Cookie", "JSESSIONID=abc; Path=/; HttpOnly"}, {"dazaruzi", "portal-7"}}}});
    Services::player.ChangeLanguage("en");
    // This call waits for the first one's reply, so it already carries the cookie and portal id
    // received there. That is why the two requests are compared below.
    Services::devMode.AddRunes();
    Settle();

    const std::vector<WebRequest> requests = server.TakeRequests();
    const WebRequest &first = requests.at(0), &second = requests.at(1);
    EXPECT_EQ(first.method + " " + first.path, "POST /serviceCall");
    EXPECT_EQ(first.parts.size(), 3u);
    EXPECT_EQ(first.parts.at("service").content, "PlayerService");
    EXPECT_EQ(first.parts.at("method").content, "changeLanguage");
    EXPECT_EQ(first.parts.at("method").fileName, std::nullopt);
    // The s suffix is needed because the bytes contain zeros, at which a plain C string would end.
    // The "en" is a separate literal because the e would otherwise be read as another hex digit of
    // \x02.
    EXPECT_EQ(first.parts.at("args").content, "\x02\x04\x00\x01\x0C\x00\x02"s + "en");
    EXPECT_EQ(first.parts.at("args").fileName, "args.dat");
    EXPECT_EQ(first.partTypes.at("args"), "application/octet-stream");
    EXPECT_EQ(first.headers.Find("Protocol-Version"), "946117939");
    EXPECT_EQ(first.headers.Find("Client-Version"), OptionUtils::GetClientRevision());
    // Nothing has been received before the first request, so it can carry neither cookie nor
    // portal id.
    for (const char* absent : {"Cookie", "dazaruzi", "Expect"})
        EXPECT_EQ(first.headers.Find(absent), std::nullopt) << absent;

    EXPECT_EQ(second.parts.at("method").content, "AddRunes");
    EXPECT_EQ(second.parts.at("args").content, "\x02\x04\x00\x00"s);
    // Only the session pair and its path are sent back; HttpOnly is dropped.
    EXPECT_EQ(second.headers.Find("Cookie"), "JSESSIONID=abc;Path=/");
    EXPECT_EQ(second.headers.Find("dazaruzi"), "portal-7");

    // The portal id also goes into error reports, so that a report can be matched to the server
    // that handled the calls.
    ErrorReporter::Instance().Report("broken", "trace");
    EXPECT_THAT(Files::ReadText(phone::DesktopErrorReporter::File()).value(), HasSubstr("portal-7"));

    // The same portal id again, or an empty one, changes nothing.
    Script("changeLanguage", {With({}, "dazaruzi", "portal-7"), With({}, "dazaruzi", "")});
    Services::player.ChangeLanguage("en");
    Services::player.ChangeLanguage("en");
    Settle();
    EXPECT_EQ(UserProfile::portalId, "portal-7");
    EXPECT_EQ(server.TakeRequests().at(1).headers.Find("dazaruzi"), "portal-7");
}

TEST_F(CallTest, CallsLeaveOneAtATimeEachAfterTheCallbacksOfTheOneBefore) {
    // When this callback runs, three calls have been made but one has reached the server. The next
    // leaves only after the callback has returned.
    Services::player.OnClientStarted().OnSuccess([this] {
        EXPECT_THAT(TakeCalls(), ElementsAre("onClientStarted"));
        outcomes.emplace_back("first");
    });
    EXPECT_EQ(Http::InFlight(), 1); // the idle queue sent it inside the stub
    // AddRunes gets a scripted update as its result, while the other calls here do with the
    // server's default reply.
    Script("AddRunes", {Result(New<FAvaUpdate>())});
    Watch(Services::player.ChangeLanguage("en"));
    Watch(Services::devMode.AddRunes());
    EXPECT_EQ(Http::InFlight(), 1);
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("changeLanguage", "AddRunes"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("first", "ok", "ok"));
    EXPECT_TRUE(Handler::IsIdle());

    // The last call is deliberately left unanswered, to show that the handler is not idle while a
    // request is under way.
    Services::player.OnClientStarted();
    EXPECT_EQ(Http::InFlight(), 1);
    EXPECT_FALSE(Handler::IsIdle());
}

TEST_F(CallTest, AFailureNobodyHearsOfIsLoggedOnceMoreUnlessItIsSilent) {
    const std::string refused = CauseText("NOT_ENOUGH_RESOURCES"), later = CauseText("TRY_AGAIN_LATER");
    // The logged lines are those expected after the line that describes the call itself.
    struct Case {
        WebReply reply;
        bool silent;
        Lines logged;
    };
    const Case cases[] = {
        {Refusal("NOT_ENOUGH_RESOURCES"), false, {"Async fail: " + refused, refused}},
        {Refusal("NOT_ENOUGH_RESOURCES"), true, {"Async fail: " + refused}},
        {{500}, false, {"Async fail: " + later}},
    };
    // Warnings from before the loop are thrown away, or they would be counted with the first case.
    log.TakeWarnings();
    for (const auto& [reply, silent, logged] : cases) {
        Script("discardItems", {reply});
        const Async<bool> call = Services::Item.DiscardItems(ItemType::LURE, 1);
        // Silence can still be asked for after the call was made, because the reply is not handled
        // until Settle runs.
        if (silent) call.Silent();
        Settle();
        Lines warnings;
        // The text up to and including "# " is cut off, which leaves the message alone to compare.
        for (const std::string& line : log.TakeWarnings())
            warnings.push_back(line.substr(line.find("# ") + 2));
        ASSERT_FALSE(warnings.empty());
        EXPECT_THAT(warnings.front(), HasSubstr("Method: discardItems; Args: {LURE,1}"));
        // The first line names the method and its arguments and is checked loosely. Once it is
        // removed, the rest must match exactly, so an extra or a missing line fails the test.
        warnings.erase(warnings.begin());
        EXPECT_EQ(warnings, logged);
    }
}

TEST_F(CallTest, EveryReplyIsClassifiedAndLeavesTheQueueFree) {
    const std::string update = "message: " + Localized("key.error.update_application");
    const std::string outdated = "loading error: key.error.protocol_version_mismatch";
    // The refusal loses its last byte, so it begins as a valid message and breaks off in the
    // middle.
    WebReply truncated = Refusal("ITEM_COOLDOWN");
    truncated.body.pop_back();

    struct Case {
        const char* name;
        WebReply reply;
        std::string outcome;
        bool retried = false;
        Lines shown;
        bool logsError = false;
    };
    // Some rows fix which sign wins. A 500 is TRY_AGAIN_LATER even with an ITEM_COOLDOWN body, a
    // 503 is maintenance even with a foreign protocol version, and an error sent with status 200
    // is still an error. A 302 fails although its body holds a good result.
    const std::vector<Case> cases = {
        {"success", Result(true), "ok"},
        {"same protocol", With(Result(true, 201), "Protocol-Version", "946117939"), "ok"},
        {"dropped", {.dropped = true}, "NO_CONNECTION", true},
        {"500", Refusal("ITEM_COOLDOWN", {}, 500), "TRY_AGAIN_LATER", true},
        {"504", {504, page}, "TRY_AGAIN_LATER", true},
        {"502", {502, page}, "SERVER_MAINTENANCE"},
        {"503", With({503}, "Protocol-Version", "1"), "SERVER_MAINTENANCE"},
        {"404", {404, page}, "SERVER_DOWN"},
        {"409", {409}, "PROTOCOL_MISMATCH", false, {outdated, update}},
        {"other protocol", With(Result(true), "Protocol-Version", "1"), "PROTOCOL_MISMATCH", false, {outdated, update}},
        {"bare redirect", Result(true, 302), "RESPONSE_CODE"},
        {"empty value", {}, "RESPONSE_CODE"},
        {"wrong type", Result(1), "RESPONSE_CODE"},
        {"error as result", Refusal("ITEM_COOLDOWN", {}, 200), "ITEM_COOLDOWN"},
        {.name = "page", .reply = {200, page}, .outcome = "RESPONSE_CODE", .logsError = true},
        {.name = "403 page", .reply = {403, page}, .outcome = "RESPONSE_CODE", .logsError = true},
        {.name = "truncated", .reply = truncated, .outcome = "RESPONSE_CODE", .logsError = true},
        {"empty refusal", {400}, "RESPONSE_CODE"},
        {"refusal", Refusal("NOT_ENOUGH_RESOURCES"), "NOT_ENOUGH_RESOURCES"},
        {"later", Refusal("TRY_AGAIN_LATER"), "TRY_AGAIN_LATER", true},
        {"gone before the world", Refusal("SESSION_GONE"), "SESSION_GONE"},
        {"speed",
         Refusal("TOO_HIGH_SPEED_FOR_USE"),
         "TOO_HIGH_SPEED_FOR_USE",
         false,
         {"notice: " + CauseText("TOO_HIGH_SPEED_FOR_USE")}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        // Three equal replies cover the first attempt and the two retries allowed. A case that is
        // not retried uses one of them.
        Discard({expected.reply, expected.reply, expected.reply}).RetryOnTryAgainLaterError(2);
        // This second call must succeed in every case, which proves that the failure before it did
        // not block the queue.
        Watch(Services::player.OnClientStarted());
        EXPECT_THAT(outcomes, IsEmpty());
        Settle();

        EXPECT_THAT(TakeOutcomes(), ElementsAre(expected.outcome, "ok"));
        // An opening bracket stands for an attempt, ")" for success and "!" for failure; the final
        // "()" is the second call. Success thus gives "()()", a 404 "(!()", and a dropped
        // connection with two retries "(((!()".
        EXPECT_EQ(TakeStatuses(), (expected.retried ? "((("s : "("s) + (expected.outcome == "ok" ? ")" : "!") + "()");
        EXPECT_EQ(screens.Take(), expected.shown);
        // Only bodies that cannot be read as a message count as faults: the two pages and the
        // truncated refusal. Ordinary refusals do not.
        EXPECT_EQ(!log.TakeFaults().empty(), expected.logsError);
    }
    // Closing the update message is what opens the store page, and it is opened once although two
    // cases led to that message.
    screens.CloseMessage();
    EXPECT_THAT(phone::Get<phone::DesktopLinks>().opened, ElementsAre(BuildSettings::storePage));
}

TEST_F(CallTest, AResultReachesTheCallerOnlyAsExactlyItsType) {
    // The success handler set here takes the place of the one from Watch, so a good result is
    // recorded as its text and not as "ok". Failures are still recorded by Watch.
    const auto note = [this]<class T>(Async<T> call, std::string (*show)(const T&)) {
        Watch(call).OnSuccess([this, show](const T& value) { outcomes.push_back(show(value)); });
    };
    // A 64-bit 5 is accepted and a 32-bit 5 is not, even though the value would fit: nothing is
    // converted. Null is a valid answer for this call and means no id.
    Script("getPushNotification", {Result(nullptr), Result(int64_t{5}), Result(5)});
    Script("getCurrentVisionRadius", {Result(2.5), Result(2.5f), {}});
    // A null list arrives as an empty one, so it prints as "[]", while a single string is not
    // taken for a list of one.
    Script("getSuspiciousList", {Result(nullptr), Result(std::vector<std::string>{"a", "b"}), Result("a")});
    Script("getDefaultConfigBytes", {Result(Bytes{1, 2}), Result(std::vector<int>{1, 2})});
    for (int attempt = 0; attempt < 3; ++attempt)
        note(
            Services::devMode.GetPushNotification("u", "t"),
            +[](const std::optional<int64_t>& id) { return id ? std::to_string(*id) : "none"s; });
    for (int attempt = 0; attempt < 3; ++attempt)
        note(Services::devMode.GetCurrentVisionRadius(), +[](const double& radius) { return fmt::to_string(radius); });
    for (int attempt = 0; attempt < 3; ++attempt)
        note(
            Services::devMode.GetSuspiciousList(),
            +[](const std::vector<std::string>& names) { return fmt::format("[{}]", fmt::join(names, ",")); });
    for (int attempt = 0; attempt < 2; ++attempt)
        note(
            Services::devMode.GetDefaultConfigBytes(),
            +[](const Bytes& bytes) { return fmt::format("{} bytes", bytes.size()); });
    Settle();
    // The outcomes follow the order of the calls, in groups of three, three, three and two, since
    // the queue sends one at a time.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("none", "5", "RESPONSE_CODE", "2.5", "RESPONSE_CODE", "RESPONSE_CODE", "[]",
                                            "[a,b]", "RESPONSE_CODE", "2 bytes", "RESPONSE_CODE"));
}

// The same null result is handled in two ways. GetHatchingInfo fails with RESPONSE_CODE, so its
// callers need no null check, while GetTutorQuestUpdate succeeds with null, and its callers must
// check.
TEST_F(CallTest, AnAbsentMessageFailsTheCallUnlessItsCallersTakeItAsAnAnswer) {
    Script("getHatchingInfo", {Result(nullptr), Result(New<FUserHatchingInfo>())});
    Script("getTutorQuestUpdate", {Result(nullptr)});
    for (int attempt = 0; attempt < 2; ++attempt)
        Watch(Services::userCreature.GetHatchingInfo()).OnSuccess([this](const Ptr<FUserHatchingInfo>& info) {
            outcomes.push_back(info ? "hatching info" : "absent hatching info");
        });
    Watch(Services::player.GetTutorQuestUpdate()).OnSuccess([this](const Ptr<FTutorQuestUpdate>& update) {
        outcomes.push_back(update ? "quests" : "no new quests");
    });
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("RESPONSE_CODE", "hatching info", "no new quests"));
}

TEST_F(CallTest, ASilentServerTimesOutAfterFortySeconds) {
    Discard({{.held = true}});
    // 39.9 s and then 0.2 s more put the two checks on either side of the 40 s limit. Running out
    // of time is reported like a lost connection.
    RunSeconds(39.9);
    EXPECT_THAT(outcomes, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(outcomes, ElementsAre("NO_CONNECTION"));
    EXPECT_EQ(TakeStatuses(), "(!");

    server.Release(); // or the lock step would take the next reply for the one held
    Watch(Services::player.OnClientStarted());
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("NO_CONNECTION", "ok"));
}

// The call has two retries with 3 s before each, so the third attempt goes out after 6 s, and at
// 5.9 s the server has seen two. The dropped connection, the 500 and the refusal all draw on the
// same budget, so the third failure ends the call and the scripted success goes unused.
TEST_F(CallTest, RetriesShareOneBudgetWaitAndHoldTheQueue) {
    UserProfile::config->requestRetryDelay = 3;
    Discard({{.dropped = true}, {500}, Refusal("TRY_AGAIN_LATER"), Result(true)}).RetryOnTryAgainLaterError(2);
    // This call is made at once but appears only after the last retry: waiting for a retry does
    // not let others pass.
    Services::player.OnClientStarted();
    RunSeconds(5.9);
    EXPECT_THAT(TakeCalls(), ElementsAre("discardItems", "discardItems"));
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("discardItems", "onClientStarted"));
    EXPECT_THAT(outcomes, ElementsAre("TRY_AGAIN_LATER"));
}

TEST_F(CallTest, BadArgumentsAndThrowingCallbacksCloseTheSpinnerAndFreeTheQueue) {
    // The request is blank and cannot be sent as it is. The failure is not delivered from inside
    // the stub, so the caller still has time to attach its callbacks.
    Watch(Services::map.GetUpdate(New<FUpdateRequest>()));
    EXPECT_THAT(outcomes, IsEmpty());
    Services::player.OnClientStarted().OnSuccess([] { throw std::runtime_error("in success"); });
    Discard({{400}}).OnFail([] { throw std::runtime_error("in failure"); });
    Watch(Services::player.OnClientStarted());
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("BAD_REQUEST", "ok"));
    // The first three calls each end in "!". That includes the one the server answered well,
    // because its success callback threw.
    EXPECT_EQ(TakeStatuses(), "(!(!(!()");
    // The first fault comes from the bad arguments and its text is left open; the other two must
    // name the exceptions, in the order of the calls.
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::_, HasSubstr("in success"), HasSubstr("in failure")));
}

TEST_F(CallTest, AnUnauthorizedCallIsResentOnceWithItsCallbacksAndRetries) {
    // The 401 leads to a sign-in and a resend, which does not use up a retry: the one allowed is
    // still there for the 500 that follows. That makes three sends of discardItems around one
    // signIn.
    Discard({{401}, {500}, Result(true)}).RetryOnTryAgainLaterError(1);
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("discardItems", "signIn", "discardItems", "discardItems"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok"));

    // A second 401 after a fresh sign-in is final. Signing in again each time could go on for
    // ever, so the call fails and the scripted success is not reached.
    Discard({{401}, {401}, Result(true)});
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("discardItems", "signIn", "discardItems"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("RESPONSE_CODE"));
    EXPECT_THAT(screens.Take(), IsEmpty());
}

TEST_F(CallTest, WhatACallKeepsLastsUntilItEndsThroughAResendAndWithOrWithoutACallback) {
    InFlight request;
    // Begin gives a token that the call holds until it ends. While it is held, another Begin
    // returns null, which lets a button refuse a second press.
    Discard({{401}, Result(true)}).Keeping(request.Begin());
    EXPECT_TRUE(request.IsOn());
    EXPECT_EQ(request.Begin(), nullptr);
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok"));
    EXPECT_FALSE(request.IsOn());

    Discard({Refusal("NOT_ENOUGH_RESOURCES")}).Keeping(request.Begin());
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("NOT_ENOUGH_RESOURCES"));
    EXPECT_FALSE(request.IsOn());

    // A sign-in that fails again ends the call with no callback at all.
    Script("signIn", {{503}});
    Discard({{401}}).Keeping(request.Begin());
    Settle();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_FALSE(request.IsOn());
    // A token can be had again, so even the call that ended without a callback has not left the
    // request stuck.
    EXPECT_NE(request.Begin(), nullptr);
    screens.CloseMessage();
    screens.Take();
}

TEST_F(CallTest, AFailedReloginLeadsToTheDialogAndBackToTheDeviceAccount) {
    Script("signIn", {{503}});
    Discard({{401}});
    Settle();
    EXPECT_THAT(outcomes, IsEmpty());
    // The sign-in starts while the first call is still open, so two brackets come before the two
    // failures. Both are closed, or the spinner would remain.
    EXPECT_EQ(TakeStatuses(), "((!!");
    // The device account is not offered yet. It becomes available once the message is closed and
    // the login dialog is up.
    EXPECT_FALSE(auth->OffersDeviceAccount());
    screens.CloseMessage();
    EXPECT_THAT(screens.Take(), ElementsAre("message: " + Localized("key.error.no_connection"), "login"));

    EXPECT_TRUE(auth->OffersDeviceAccount());
    // The callback must not run when the switch succeeds, so reaching it fails the test.
    auth->SwitchToDevice([] { ADD_FAILURE(); });
    Settle();
    EXPECT_THAT(screens.Take(), ElementsAre("reset", "world"));
}

TEST_F(CallTest, ALostOrBannedUserIsLedOut) {
    // Being led out depends on a world being there. In the table of replies above, SESSION_GONE
    // with no such setting shows nothing.
    screens.hasWorld = true;
    for (const WebReply& reply : {Refusal("SESSION_GONE"), Refusal("USER_BANNED", {"CHEATING", farFuture})}) {
        Discard({reply});
        Settle();
        // The player reads the message first. The reset and the login screen follow only after it
        // is closed.
        EXPECT_THAT(screens.Take(), ElementsAre(testing::StartsWith("message: ")));
        screens.CloseMessage();
        Settle();
        EXPECT_THAT(screens.Take(), ElementsAre("reset", "login"));
    }
    EXPECT_THAT(TakeOutcomes(), ElementsAre("SESSION_GONE", "USER_BANNED"));

    TakeStatuses();
    Discard({Refusal("USER_NOT_FOUND")});
    Settle();
    EXPECT_THAT(outcomes, IsEmpty());
    // An unknown user is treated differently: the failed call is followed by one that succeeds,
    // the caller hears nothing, and the game goes back to the world instead of the login.
    EXPECT_EQ(TakeStatuses(), "(!()");
    EXPECT_THAT(screens.Take(), ElementsAre("reset", "world"));
}

TEST_F(CallTest, SignInCallsHaveRulesOfTheirOwnAndLogNoCredential) {
    // Six replies serve six sign-ins: the one made here and five from the loop. A 401 or a foreign
    // protocol version simply gives RESPONSE_CODE, with no resend and no update message, and a ban
    // shows a notice without leading the player out.
    SignIn({{},
            Refusal("SERVER_ERROR"),
            With({401}, "Set-Cookie", "JSESSIONID=s"),
            With({401}, "Protocol-Version", "1"),
            Refusal("USER_NOT_FOUND"),
            Refusal("USER_BANNED", {"CHEATING", farFuture})});
    for (int more = 0; more < 5; ++more)
        Watch(Services::auth.SignIn(AuthData::Device(), Identifiers::ClientInfo(), "me@example.org"));
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("RESPONSE_CODE", "SERVER_ERROR", "RESPONSE_CODE", "RESPONSE_CODE",
                                      "USER_NOT_FOUND", "USER_BANNED"));
    EXPECT_THAT(screens.Take(), ElementsAre(testing::StartsWith("notice: ")));
    EXPECT_THAT(wholeLog, HasSubstr("No session id"));
    EXPECT_THAT(wholeLog, HasSubstr("Method: signIn; Args: {"));
    // The arguments of a sign-in are logged, but the device id and the address given above must
    // not appear anywhere in the log.
    EXPECT_THAT(wholeLog, Not(HasSubstr(Identifiers::DeviceId())));
    EXPECT_THAT(wholeLog, Not(HasSubstr("me@example.org")));
}

TEST_F(CallTest, TheLanguageReachesTheDeviceRecordAlwaysAndTheServerOnlyAfterSignIn) {
    // Nobody is signed in yet, so this change reaches the client info that the sign-in will send,
    // but makes no changeLanguage call of its own. The list at the end confirms it: one such call,
    // for the second change.
    LocalizationManager::SetLanguage(Language::Russian);
    EXPECT_EQ(Identifiers::ClientInfo()->language, "Russian");
    auth->SignInSilentlyWithRetry();
    Settle();
    LocalizationManager::SetLanguage(Language::English);
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("signIn", "changeLanguage"));
}

TEST_F(CallTest, TheVersionQueryGivesTheBodyOrMinusOne) {
    // The second reply has a readable body, but its status is 500, so the body is ignored and the
    // answer is "-1".
    Script("/version/946117939", {{200, "1.4"}, {500, "1.5"}});
    for (const char* expected : {"1.4", "-1"}) {
        // The callback captures by reference and overwrites the outcomes, so Settle has to finish
        // the routine before the next round starts.
        auth->StartRoutine(OptionUtils::ReadClientVersionFromServer([&](std::string text) { outcomes = {text}; }));
        Settle();
        EXPECT_THAT(outcomes, ElementsAre(expected));
    }
}

} // namespace
