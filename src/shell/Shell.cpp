/*
 * Registers the builders of the shell's views, and makes the one root object that carries the
 * session's components.
 */
#include "shell/Shell.h"

#include "engine/core/Scene.h"
#include "shell/GameContext.h"
#include "shell/boot/BootViews.h"
#include "shell/boot/GameController.h"
#include "shell/boot/GlobalInitializer.h"
#include "shell/boot/ShellScreens.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/tabs/TabViews.h"
#include "state/LocalizationManager.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void RegisterShell() {
    RegisterLoadingView();
    RegisterPromptViews();
    RegisterNoticeViews();
    RegisterAccountViews();
    RegisterTabViews();
}

void BuildFirstScene() {
    Scene::Current().Service<ShellScreens>();
    GameObject::Create("Game", [](GameObject& root) {
        // Order matters here. GlobalInitializer and GameController work through the GameContext,
        // so it is added before them, and BuildGlobalCanvas fills its references before
        // onFirstScene hands it to the listeners.
        root.Add<SmartCoroutineInitializer>();
        root.Add<LocalizationManager>();
        GameContext& context = root.Add<GameContext>();
        root.Add<GlobalInitializer>();
        root.Add<GameController>();
        BuildGlobalCanvas(context);
        GameContext::onFirstScene.Invoke(context);
    });
}

} // namespace KorvelithGo
