// The server ends the account while whatever screen is open, and the client comes back signed in: the same account
// after an expired session, a new one after the account was removed.
#include "state/UserProfile.h"
#include "tools/drive/core/Failure.h"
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
/// The world screen's own button, which nothing else may cover.
constexpr const char* mapMark = "MainMenuButton";

/// The account that the last `sign-out` ended.
struct Ended {
    std::string userId, nickname;
    bool accountGone = false;
};
std::optional<Ended> ended;

bool IsRefusal(const sandbox::CallRecord& call) {
    return call.status == 401 || call.cause == "USER_NOT_FOUND";
}

/// The first call since `from` that answers `pattern`, as an index.
template <class Pattern>
std::optional<size_t> FindSince(Session& session, size_t from, Pattern pattern) {
    const std::vector<sandbox::CallRecord> calls = Client::Sandbox(session).Calls();
    for (size_t i = from; i < calls.size(); ++i)
        if (pattern(calls[i])) return i;
    return std::nullopt;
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
    const std::optional<std::string> user = UserProfile::UserId();
    if (!user) Fail("nobody is signed in");
    ended = Ended{*user, UserProfile::userInfo->nickname, how == "removed"};

    sandbox::Server& server = Client::Sandbox(session);
    const size_t from = server.Calls().size();
    server.Command(how == "expired" ? "expire-sessions" : "remove-account");

    // The client learns of it at its next call. A still screen, such as the catch before a throw, makes none: the
    // player then leaves the game for a moment, and at last goes back to the map, which asks for its update.
    std::optional<size_t> refused;
    const auto learnt = [&] { return (refused = FindSince(session, from, IsRefusal)).has_value(); };
    if (!session.WaitUntil(learnt, quietSeconds)) LeaveAndComeBack(session);
    if (!session.WaitUntil(learnt, quietSeconds)) ReturnTo(session, Target(mapMark));
    session.Expect(learnt, [] { return std::string("no call came, on this screen nor on the map"); });

    const auto signedIn = [&] {
        return FindSince(session, *refused,
                         [](const sandbox::CallRecord& call) {
                             return call.name == "AuthService.signIn" && call.status == 200;
                         })
                   .has_value() &&
               UserProfile::UserId().has_value();
    };
    session.Expect(signedIn, [] { return std::string("the client did not sign in again"); });
    if (ended->accountGone == (UserProfile::UserId() == ended->userId))
        Fail("the client is signed in as {} after {}", *UserProfile::UserId(),
             ended->accountGone ? "its account was removed" : "its session expired");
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
    table.Add({"sign-out", "expired|removed",
               "the server ends the session or the account, whatever is shown; waits until the client has learnt it at "
               "a call and signed in again, the same account or a new one",
               SignOut});
    table.Add({"expect-no-trace", "", "the account that the last sign-out removed is neither signed in nor shown",
               ExpectNoTrace});
}

} // namespace drive
