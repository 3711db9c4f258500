// The base of tests that play against the sandbox: the shell's first scene, whose calls a sandbox on the test's clock
// answers in lock step.
#pragma once

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "map/Coordinates.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "sandbox/Server.h"
#include "service/Services.h"
#include "service/auth/AuthController.h"
#include "service/telemetry/LogQueue.h"
#include "shell/boot/ShellScreens.h"
#include "shell/boot/WorldInitializer.h"
#include "state/StateUpdates.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {

/// A world screen that is loaded once `loaded` says so, and then takes the loading screen away.
class LoadedWorld final : public WorldScreenLink {
public:
    bool IsLoaded() const override { return loaded; }
    bool IsAnyAdditionalWindowOpened() const override { return false; }
    void SetActiveWorld(bool) override {}
    void ShowMainButtons() override {}

    void OnCreate() override {
        worldPanelsContainer = Object();
        GameContext::i->world = this;
    }
    void OnFrame() override {
        if (loaded && !std::exchange(_left, true))
            GameContext::i->FlashingPanelChange([] { GameContext::i->DestroyLoadingScreen(); });
    }

    /// The map and the first update are there.
    static inline bool loaded = true;

private:
    bool _left = false;
};

template <class Base = support::SceneTest>
class SandboxTestOn : public ShellTestOn<Base> {
protected:
    SandboxTestOn() {
        [[maybe_unused]] static const bool once = (RegisterStateUpdates(), true);
        this->scene.template Service<ShellScreens>();
        Options::SetTestHost(server.Url());
        Http::SetLockStep([this] { return server.HeldReplies(); });
    }

    /// The world screen stands in for its own feature: it takes the loading screen away as soon as it starts, as a
    /// loaded world does.
    void LoadWorldAtOnce() {
        this->Screen(ClientScreen::WORLD).Register([](GameObject& root) {
            root.Add<LoadedWorld>();
            root.Add<WorldInitializer>();
        });
    }

    /// As the sandbox's stocked player, who has a figure.
    void SignIn() {
        server.Command("player");
        this->context.auth->StartRoutine(this->context.auth->Init());
        this->RunSeconds(3);
    }

    /// The arguments of each call of that name, in the order the sandbox took them.
    std::vector<std::string> Calls(std::string_view name) {
        std::vector<std::string> arguments;
        for (const sandbox::CallRecord& call : server.Calls())
            if (call.name == name) arguments.push_back(call.arguments);
        return arguments;
    }

    /// The health of the player's creature, as the server holds it; -1 when the player has no such creature.
    float HealthOf(const std::string& id) {
        float hp = -1;
        Services::userCreature.GetUserCreatures().OnSuccess([&](Ptr<FUserCreaturesList> list) {
            for (const auto& creature : list->userCreatures)
                if (creature->id == id) hp = creature->hp;
        });
        this->RunSeconds(1);
        return hp;
    }

    /// The request that names the building `id` at `place`.
    static Ptr<FBuildingRequest> BuildingAt(const std::string& id, const maps::Coordinates& place) {
        return New<FBuildingRequest>(id, New<GeoCoords>(place.latitude, place.longitude), std::nullopt);
    }

    /// A world refresh with the phone at `place`; with `building`, asking after its state if newer than `since`.
    Ptr<FUpdate> RefreshAt(const maps::Coordinates& place, Ptr<FBuildingRequest> building = nullptr,
                           int64_t since = 0) {
        auto request = New<FUpdateRequest>();
        request->clientRequest = New<FClientRequest>();
        request->clientRequest->coordsWithAccuracy = GeoCoordsWithAccuracy::of(place);
        if (building) {
            request->updateBuilding = std::move(building);
            request->updateBuildingIfModifiedSince = since;
        }
        Ptr<FUpdate> reply;
        Services::map.GetUpdate(request).OnSuccess([&reply](Ptr<FUpdate> update) { reply = update; });
        this->RunSeconds(1);
        return reply;
    }

    /// The player's first candidate defends the arena `id` at `place`, made neutral first, and the arena is lost.
    /// Gives that defender as it was before; none, and a failed test, when the player has no candidate.
    Ptr<FUserCreature> LoseADefenderAt(const std::string& id, const maps::Coordinates& place) {
        server.Command("arena " + id + " neutral");
        RefreshAt(place);
        Ptr<FUserCreaturesList> candidates;
        Services::battle.GetCreaturesForDefendArena(BuildingAt(id, place)).OnSuccess([&](Ptr<FUserCreaturesList> list) {
            candidates = list;
        });
        this->RunSeconds(1);
        if (!candidates || candidates->userCreatures.empty()) {
            ADD_FAILURE() << "the player has no creature to defend " << id;
            return nullptr;
        }
        const Ptr<FUserCreature> defender = candidates->userCreatures[0];
        Services::battle.AddDefenderToArena(BuildingAt(id, place), FClientRequest::CurrentLocation(), defender->id);
        this->RunSeconds(1);
        server.Command("arena-lose " + id);
        return defender;
    }

    sandbox::Server server{{.clock = this->clock}};
    LogQueue logQueue{Files::DataFolder() / "sendLogQueue"};
};

using SandboxTest = SandboxTestOn<>;

} // namespace KorvelithGo
