#include "game/shop/ShopController.h"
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

} // namespace

void AddShopCommands(CommandTable& table) {
    table.Add(
        {"open shop", "[artifacts]", "opens the coin shop as the main menu does, or on its artifact page", OpenShop});
}

} // namespace drive
