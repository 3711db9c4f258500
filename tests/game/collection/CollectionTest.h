// The base of the collection's tests: the first scene on a stand-in world, signed in to a sandbox as a stocked player.
#pragma once

#include "game/collection/Register.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/cache/Cache.h"
#include "tests/support/SandboxTest.h"

namespace KorvelithGo {

template <class Base = support::SceneTest>
class CollectionTestOn : public SandboxTestOn<Base> {
protected:
    CollectionTestOn() {
        RegisterCollection();
        Prefabs::Init();
    }

    /// With `stock` creatures besides the stocked player's.
    void SignIn(int stock = 0) {
        SandboxTestOn<Base>::SignIn();
        if (stock > 0) this->server.Command(fmt::format("give creatures {}", stock));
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

    std::vector<std::string> pressed;
};

using CollectionTest = CollectionTestOn<>;

} // namespace KorvelithGo
