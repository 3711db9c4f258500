#include "engine/storage/Settings.h"
#include "game/shop/ShopController.h"
#include "game/videos/RewardedVideoPanel.h"
#include "shell/GameContext.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Commands.h"

namespace drive {
namespace {

using namespace KorvelithGo;

/// Where the main menu's entry will lead, until the menu is there to tap.
void OpenShop(Session&, Words& words) {
    if (!GameContext::i) Fail("the game has not started");
    ShopController& shop = GameContext::i->ShopPanel();
    if (words.Take("artifacts"))
        shop.ShowArtifacts();
    else
        shop.Show();
}

/// What the bonus button does, until the main menu that holds it is there to tap.
void OpenBonuses(Session&, Words&) {
    if (!GameContext::i) Fail("the game has not started");
    RewardedVideoButton::ShowRewardedVideoPanel();
}

/// A run starts as on a phone whose player accepted the terms of use long ago; "ask" shows them when videos start.
bool termsAccepted = true;

void SetTerms(Session&, Words& words) {
    const std::string answer = words.Word();
    if (answer != "accepted" && answer != "ask") Fail("say accepted or ask");
    termsAccepted = answer == "accepted";
    ApplyTermsSetting();
}

} // namespace

void ApplyTermsSetting() {
    if (termsAccepted)
        engine::Settings::SetInt("EulaDialogShown", 1);
    else
        engine::Settings::DeleteKey("EulaDialogShown");
}

void AddShopCommands(CommandTable& table) {
    table.Add(
        {"open shop", "[artifacts]", "opens the coin shop as the main menu does, or on its artifact page", OpenShop});
    table.Add({"terms", "accepted|ask", "whether the terms of use were accepted on this phone; accepted at the start",
               SetTerms, Command::Kind::Setting});
    table.Add({"open bonuses", "", "opens the list of daily video bonuses as its button does", OpenBonuses});
}

} // namespace drive
