#include "app/Game.h"

#include "app/PhoneSheets.h"
#include "game/battle/Battle.h"
#include "game/collection/Register.h"
#include "game/world/World.h"
#include "service/LanguageReporting.h"
#include "shell/GameContext.h"
#include "shell/Shell.h"
#include "state/Prompts.h"
#include "state/StateUpdates.h"

#include <mutex>

namespace KorvelithGo {
namespace {

void RegisterFeatures() {
    RegisterStateUpdates();
    RegisterUpdatesNotBuiltYet();
    Prompts::canShowSuddenDialog = [] { return GameContext::i && GameContext::i->CanShowSuddenDialog(); };
    RegisterLanguageReporting();
    RegisterShell();
    RegisterWorld();
    RegisterCollection();
    RegisterBattle();
}

} // namespace

Game::Game() {
    static std::once_flag registered;
    std::call_once(registered, RegisterFeatures);
    BuildFirstScene();
    PresentPhoneSheets();
}

} // namespace KorvelithGo
