// The session root's getter of the coin shop.

#include "game/shop/ShopController.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

ShopController& GameContext::ShopPanel() {
    return GetPanel<ShopController>(Prefabs::ui.shopPanel);
}

} // namespace KorvelithGo
