// The base of the profile's tests: the first scene on a stand-in world, signed in to a sandbox as a stocked player.
#pragma once

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "game/profile/Register.h"
#include "sandbox/Server.h"
#include "service/auth/AuthController.h"
#include "service/telemetry/LogQueue.h"
#include "shell/boot/ShellScreens.h"
#include "state/StateUpdates.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {

class ProfileTest : public ShellTest {
protected:
    ProfileTest() {
        [[maybe_unused]] static const bool once = (RegisterStateUpdates(), true);
        RegisterProfile();
        scene.Service<ShellScreens>();
        Prefabs::Init();
        Options::SetTestHost(server.Url());
        Http::SetLockStep([this] { return server.HeldReplies(); });
        server.Command("player");
        context.auth->StartRoutine(context.auth->Init());
        RunSeconds(3);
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
