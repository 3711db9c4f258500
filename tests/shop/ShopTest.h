// The shop's tests: a signed-in player against the sandbox, with a world screen that is loaded at once.
#pragma once

#include "game/shop/Register.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItemController.h"
#include "game/shop/ShopItemDescription.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/boot/WorldInitializer.h"
#include "tests/support/SandboxTest.h"

namespace KorvelithGo {

class ShopWorld final : public WorldScreenLink {
public:
    bool IsLoaded() const override { return true; }
    bool IsAnyAdditionalWindowOpened() const override { return false; }
    void SetActiveWorld(bool) override {}
    void ShowMainButtons() override {}
    void OnCreate() override {
        worldPanelsContainer = Object();
        GameContext::i->world = this;
    }
    void OnFrame() override {
        if (!std::exchange(_left, true))
            GameContext::i->FlashingPanelChange([] { GameContext::i->DestroyLoadingScreen(); });
    }

private:
    bool _left = false;
};

class SignedInTest : public SandboxTest {
protected:
    SignedInTest() {
        RegisterShop();
        Screen(ClientScreen::WORLD).Register([](GameObject& root) {
            root.Add<ShopWorld>();
            root.Add<WorldInitializer>();
        });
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
