/*
 * Registers all features once per process and then builds the chosen scene. The object itself
 * holds nothing, so a second Game only builds a scene again.
 */
#include "app/Game.h"

#include "app/PhoneSheets.h"
#include "game/arena/Register.h"
#include "game/battle/Battle.h"
#include "game/catching/Catching.h"
#include "game/collection/Register.h"
#include "game/duels/Register.h"
#include "game/magic/Register.h"
#include "game/profile/Register.h"
#include "game/quests/Register.h"
#include "game/ratings/Register.h"
#include "game/shop/Register.h"
#include "game/videos/Register.h"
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
    // Looks the context up at each question, since none need exist yet; without one the answer is
    // no.
    Prompts::canShowSuddenDialog = [] { return GameContext::i && GameContext::i->CanShowSuddenDialog(); };
    RegisterLanguageReporting();
    RegisterShell();
    RegisterWorld();
    RegisterCollection();
    RegisterCatching();
    RegisterBattle();
    RegisterArena();
    RegisterProfile();
    RegisterShop();
    RegisterVideos();
    RegisterDuels();
    RegisterRatings();
    RegisterMagic();
    RegisterQuests();
}

} // namespace

Game::Game(Start start) {
    static std::once_flag registered;
    // Later or simultaneous constructors wait for the first registration and do not repeat it.
    std::call_once(registered, RegisterFeatures);
    if (start == Start::ThrowPractice) {
        BuildThrowPracticeScene();
        // Leaves before the phone sheets get their presenter.
        return;
    }
    BuildFirstScene();
    PresentPhoneSheets();
}

} // namespace KorvelithGo
