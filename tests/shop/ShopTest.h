// The shop's tests: a signed-in player against the sandbox, with a world screen that is loaded at once.
#pragma once

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "game/shop/Register.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItemController.h"
#include "game/shop/ShopItemDescription.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "sandbox/Server.h"
#include "service/Services.h"
#include "service/auth/AuthController.h"
#include "service/telemetry/LogQueue.h"
#include "shell/boot/ShellScreens.h"
#include "shell/boot/WorldInitializer.h"
#include "state/StateUpdates.h"
#include "tests/shell/ShellTest.h"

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

class SignedInTest : public ShellTest {
protected:
    SignedInTest() {
        RegisterStateUpdates();
        RegisterShop();
        Scene::Current().Service<ShellScreens>();
        Screen(ClientScreen::WORLD).Register([](GameObject& root) {
            root.Add<ShopWorld>();
            root.Add<WorldInitializer>();
        });
        Options::SetTestHost(server.Url());
        Http::SetLockStep([this] { return server.HeldReplies(); });
        server.Command("player");
        context.ShowLoadingScreenOnTop();
        context.auth->StartRoutine(context.auth->Init());
        RunSeconds(3);
        FetchPlayer();
    }

    /// As the world's refresh brings it.
    void FetchPlayer() {
        Services::player.GetAvaUpdate().OnSuccess([](Ptr<FAvaUpdate> player) { UpdateHandlers::Handle(player); });
        RunSeconds(2);
    }

    std::vector<std::string> Calls(std::string_view name) {
        std::vector<std::string> arguments;
        for (const sandbox::CallRecord& call : server.Calls())
            if (call.name == name) arguments.push_back(call.arguments);
        return arguments;
    }

    sandbox::Server server{{.clock = clock}};
    LogQueue logQueue{Files::DataFolder() / "sendLogQueue"};
};

} // namespace KorvelithGo
