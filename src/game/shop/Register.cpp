#include "game/shop/Register.h"

#include "game/shop/ShopController.h"
#include "game/shop/ShopViews.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/GameContext.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

/// A new level may bring new offers; the first state after a start or a reset has level 0 before it.
void InvalidateOnLevelUp(const Ptr<FAvaUpdate>& player) {
    if (player->level > UserProfile::avaUpdate->level && UserProfile::avaUpdate->level >= 1 && GameContext::i)
        GameContext::i->ShopPanel().InvalidateShopConfig();
}

} // namespace

void RegisterShop() {
    RegisterShopViews();
    UpdateHandlers::Add<FAvaUpdate>(InvalidateOnLevelUp, UpdateStep::Before);
}

} // namespace KorvelithGo
