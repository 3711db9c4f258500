// What the client holds of the signed-in account, for a run to compare across processes.
#include "engine/format/Json.h"
#include "state/UserProfile.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Commands.h"

namespace drive {
namespace {

using namespace KorvelithGo;

void PrintAccount(Session& session, Words& words) {
    words.End();
    // A level of 0 counts as no update yet. The id is tested too, because the print below
    // dereferences it.
    session.Expect([] { return UserProfile::UserId() && UserProfile::avaUpdate->level > 0; },
                   [] { return std::string("nobody is signed in, or no update has come"); });
    const FAvaUpdate& ava = *UserProfile::avaUpdate;
    // The doubled braces are fmt's escape for single ones, and only the two strings need quoting:
    // level 7, 120 coins and 3 caught end the line with "level":7,"coins":120,"caught":3}. The
    // word account stands before the JSON, so a reader must cut it off before parsing.
    fmt::print("account {{\"userId\":{},\"nickname\":{},\"level\":{},\"coins\":{},\"caught\":{}}}\n",
               engine::json::Quote(*UserProfile::UserId()), engine::json::Quote(UserProfile::userInfo->nickname),
               ava.level, ava.coins, ava.monstersCaughtCount);
}

} // namespace

void AddAccountCommands(CommandTable& table) {
    table.Add({"account", "",
               "prints the signed-in account's id, nickname, level, coins and creatures caught as a line of JSON",
               PrintAccount});
}

} // namespace drive
