// The shop's tests: a signed-in player against the sandbox, with a world screen that is loaded at once.
#pragma once

#include "game/shop/Register.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItemController.h"
#include "game/shop/ShopItemDescription.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "tests/support/SandboxTest.h"

namespace KorvelithGo {

class SignedInTest : public SandboxTest {
protected:
    SignedInTest() {
        RegisterShop();
        LoadWorldAtOnce();
        context.ShowLoadingScreenOnTop();
        SignIn();
        FetchPlayer();
    }

    /// As the world's refresh brings it.
    void FetchPlayer() {
        Services::player.GetAvaUpdate().OnSuccess([](Ptr<FAvaUpdate> player) { UpdateHandlers::Handle(player); });
        RunSeconds(2);
    }
};

} // namespace KorvelithGo
