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

} // namespace

void AddShopCommands(CommandTable& table) {
    table.Add(
        {"open shop", "[artifacts]", "opens the coin shop as the main menu does, or on its artifact page", OpenShop});
    table.Add({"open bonuses", "", "opens the list of daily video bonuses as its button does", OpenBonuses});
}

} // namespace drive
