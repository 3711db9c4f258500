// The base of the collection's tests: the first scene on a stand-in world, signed in to a sandbox as a stocked player.
#pragma once

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "game/collection/Register.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "sandbox/Server.h"
#include "service/auth/AuthController.h"
#include "service/cache/Cache.h"
#include "service/telemetry/LogQueue.h"
#include "shell/boot/ShellScreens.h"
#include "state/StateUpdates.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {

template <class Base = support::SceneTest>
class CollectionTestOn : public ShellTestOn<Base> {
protected:
    CollectionTestOn() {
        [[maybe_unused]] static const bool once = (RegisterStateUpdates(), true);
        RegisterCollection();
        this->scene.template Service<ShellScreens>();
        Prefabs::Init();
        logQueue.emplace(Files::DataFolder() / "sendLogQueue");
        Options::SetTestHost(server.Url());
        Http::SetLockStep([this] { return server.HeldReplies(); });
    }

    /// With `stock` creatures besides the stocked player's.
    void SignIn(int stock = 0) {
        server.Command("player");
        if (stock > 0) {
            this->context.auth->StartRoutine(this->context.auth->Init());
            this->RunSeconds(3);
            server.Command(fmt::format("give creatures {}", stock));
            return;
        }
        this->context.auth->StartRoutine(this->context.auth->Init());
        this->RunSeconds(3);
    }

    StorageControllerMain& OpenStorage() {
        StorageControllerMain& storage = this->context.Storage();
        storage.ShowAll([this](CreatureTileController& tile) { pressed.push_back(tile.GetId()); }, "creatures_list");
        this->RunSeconds(1);
        return storage;
    }

    /// The tiles in view, in reading order.
    std::vector<CreatureTileController*> Tiles() {
        std::vector<CreatureTileController*> shown;
        for (CreatureTileController* tile :
             this->context.Storage().Object().template FindAllInChildren<CreatureTileController>())
            if (tile->Object().IsActive() && !tile->IsEmpty()) shown.push_back(tile);
        std::ranges::sort(shown, [](auto* a, auto* b) {
            const Vec2 pa = RectTransform::Of(a->Object()).ScreenRect().Center();
            const Vec2 pb = RectTransform::Of(b->Object()).ScreenRect().Center();
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        return shown;
    }

    size_t CachedCount() const {
        const auto list = Cache::UserCreatures().GetCachedValue();
        return list ? list->userCreatures.size() : 0;
    }

    sandbox::Server server{{.clock = this->clock}};
    std::optional<LogQueue> logQueue;
    std::vector<std::string> pressed;
};

using CollectionTest = CollectionTestOn<>;

} // namespace KorvelithGo
