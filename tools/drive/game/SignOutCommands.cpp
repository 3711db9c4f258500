// The server ends the account while whatever screen is open, and the client comes back signed in: the same account
// after an expired session, a new one after the account was removed.
#include "state/UserProfile.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Hand.h"
#include "tools/drive/core/Return.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Sight.h"
#include "tools/drive/game/Client.h"
#include "tools/drive/game/Commands.h"

namespace drive {
namespace {

using namespace KorvelithGo;

/// How long a screen may go without a call before the player leaves the game for a moment, and then for the map.
constexpr double quietSeconds = 60;
/// On the way back to the map; the calls of a screen that it reaches come within a few seconds.
constexpr int mostBackPresses = 10;
constexpr double secondsAfterBack = 3;
/// The world screen's own button, which nothing else may cover, and the figure editor's for a new account.
constexpr const char* mapMark = "MainMenuButton";
constexpr const char* figureMade = "Create";
/// For a screen that the sign-in brings to come.
constexpr double secondsToSettle = 5;

/// The account that the last `sign-out` ended, and the first call after it.
struct Ended {
    std::string userId, nickname;
    bool accountGone = false;
    size_t firstCall = 0;
};
std::optional<Ended> ended;

/// The first call since `from` that answers `pattern`, as an index.
template <class Pattern>
std::optional<size_t> FindSince(Session& session, size_t from, Pattern pattern) {
    const std::vector<sandbox::CallRecord> calls = Client::Sandbox(session).Calls();
    for (size_t i = from; i < calls.size(); ++i)
        if (pattern(calls[i])) return i;
    return std::nullopt;
}

std::optional<size_t> FindRefusal(Session& session) {
    return FindSince(session, ended->firstCall, [](const sandbox::CallRecord& call) {
        return call.status == 401 || call.cause == "USER_NOT_FOUND";
    });
}

void LeaveAndComeBack(Session& session) {
    engine::Scene& scene = engine::Scene::Current();
    scene.SetFocused(false);
    scene.SetPaused(true);
    session.clock->Advance(1);
    scene.SetPaused(false);
    scene.SetFocused(true);
    session.RunFrame();
}

void SignOut(Session& session, Words& words) {
    const std::string how = words.Word();
    words.End();
    if (how != "expired" && how != "removed") Fail("say expired or removed");
    session.Expect([] { return UserProfile::UserId().has_value(); }, [] { return std::string("nobody is signed in"); });
    sandbox::Server& server = Client::Sandbox(session);
    ended = Ended{*UserProfile::UserId(), UserProfile::userInfo->nickname, how == "removed", server.Calls().size()};
    server.Command(how == "expired" ? "expire-sessions" : "remove-account");

    // The client learns of it at its next call. A still screen, such as the catch before a throw, makes none: the
    // player then leaves the game for a moment, and presses the back key on the way to the map, which asks for its
    // update. A screen that the back key cannot leave, such as the figure editor, learns of it at its next step.
    const auto learnt = [&] { return FindRefusal(session).has_value(); };
    if (!session.WaitUntil(learnt, quietSeconds)) LeaveAndComeBack(session);
    Hand hand(session);
    for (int presses = 0; presses < mostBackPresses && !session.WaitUntil(learnt, secondsAfterBack); ++presses)
        hand.Press(engine::Key::Back);
}

/// After a `sign-out`, the client learns of it and signs in again: the same account or a new one, as it ought.
void ExpectSignedInAgain(Session& session) {
    std::optional<size_t> refused;
    session.Expect([&] { return (refused = FindRefusal(session)).has_value(); },
                   [] { return std::string("no call has learnt of the sign-out"); });
    const auto signedIn = [&] {
        return UserProfile::UserId() && FindSince(session, *refused, [](const sandbox::CallRecord& call) {
                                            return call.name == "AuthService.signIn" && call.status == 200;
                                        }).has_value();
    };
    session.Expect(signedIn, [] { return std::string("the client has not signed in again"); });
    if (ended->accountGone == (UserProfile::UserId() == ended->userId))
        Fail("the client is signed in as {} after {}", *UserProfile::UserId(),
             ended->accountGone ? "its account was removed" : "its session expired");
}

/// Makes the figure when a new account asks for one, and goes back to the map.
void EnterWorld(Session& session, Words& words) {
    words.End();
    const Target map(mapMark), create(figureMade);
    const auto shown = [](const Target& target) { return !target.Candidates().empty(); };
    if (session.WaitUntil([&] { return shown(map) || shown(create); }, secondsToSettle) && !shown(map)) {
        ReturnTo(session, create); // past what the phone still shows, such as the sheet of a question
        Hand(session).Tap(create);
    }
    ReturnTo(session, map);
    if (ended) ExpectSignedInAgain(session);
}

/// Nothing of the account that the last `sign-out` ended is shown or held.
void ExpectNoTrace(Session& session, Words& words) {
    words.End();
    if (!ended) Fail("no sign-out has ended an account");
    if (!ended->accountGone) return;
    session.RunFrame();
    if (UserProfile::UserId() == ended->userId) Fail("the removed account {} is signed in", ended->userId);
    if (UserProfile::userInfo->nickname == ended->nickname) return; // a new account may be given the same name
    for (const std::string& text : Sight().Texts())
        if (text.find(ended->nickname) != std::string::npos) Fail("\"{}\" of the removed account is shown", text);
}

} // namespace

void AddSignOutCommands(CommandTable& table) {
    table.Add(
        {"sign-out", "expired|removed",
         "the server ends the session or the account, whatever is shown; waits for a call to learn of it, leaving "
         "the game for a moment and pressing the back key when the screen makes none",
         SignOut});
    table.Add({"enter-world", "",
               "back to the map, making the figure first when a new account asks for it; after a sign-out, fails "
               "unless the client has signed in again, to the same account after an expired session and to another "
               "after a removed one",
               EnterWorld});
    table.Add({"expect-no-trace", "", "the account that the last sign-out removed is neither signed in nor shown",
               ExpectNoTrace});
}

} // namespace drive
