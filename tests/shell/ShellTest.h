// The base of the shell's tests: the first scene with no boot object, a stand-in world screen, and no server.
#pragma once

#include "protocol/messages/FConfig.h"
#include "shell/GameContext.h"
#include "shell/Shell.h"
#include "shell/boot/BootViews.h"
#include "shell/boot/GameController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/Options.h"
#include "state/UserProfile.h"
#include "tests/support/Fingers.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

// The least a world screen can be: it links itself to the context on creation and lets a test
// decide whether it counts as loaded. A GameContext must exist before such a screen is built.
class BareWorld final : public WorldScreenLink {
public:
    bool IsLoaded() const override { return loaded; }
    bool IsAnyAdditionalWindowOpened() const override { return false; }
    void SetActiveWorld(bool on) override { worldActive = on; }
    void ShowMainButtons() override {}

    void OnCreate() override {
        worldPanelsContainer = Object();
        GameContext::i->world = this;
    }

    // Shared by all instances, so that a test can set it before the screen exists.
    static inline bool loaded = true;
    bool worldActive = true;
};

template <class Base = support::SceneTest>
class ShellTestOn : public support::WithFingers<Base> {
protected:
    ShellTestOn() {
        Options::SetTestHost("http://127.0.0.1:1"); // nobody answers there
        RegisterShell();
        Screen(ClientScreen::WORLD).Register([](GameObject& root) { root.Add<BareWorld>(); });
        Screen(ClientScreen::ACCOUNT).Register([](GameObject& root) { root.Add<EmptyScreen>(); });
        // Static values outlive a test, so one that set this to false must not affect the next.
        BareWorld::loaded = true;
        UserProfile::config = New<FConfig>();
        // An endless interval keeps the periodic news check from coming due during a test.
        UserProfile::config->newsCheckIntervalSeconds = infinity;
    }

    static GameObjectAsset Screen(ClientScreen screen) { return Prefabs::screens[screen]; }

    /// The shown object of that name.
    GameObject& Shown(std::string_view name) {
        GameObject* found = this->scene.Find(name);
        if (!found) throw std::runtime_error(fmt::format("{} is not shown", name));
        return *found;
    }

    // Members are initialised before the constructor's body runs, so the context and its
    // controller exist before the shell and the two screens are registered. The components are
    // added in the order written here.
    GameContext& context = GameObject::Create("Game", [](GameObject& root) {
                               root.Add<SmartCoroutineInitializer>();
                               root.Add<LocalizationManager>();
                               BuildGlobalCanvas(root.Add<GameContext>());
                               root.Add<GameController>();
                           }).template Get<GameContext>();
};

using ShellTest = ShellTestOn<>;

} // namespace KorvelithGo
