/*
 * Registers the feature's two views and builds the practice scene from its template, initializing
 * localization first if that has not happened yet.
 */
#include "game/catching/Catching.h"

#include "engine/core/Template.h"
#include "game/catching/CatchingViews.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

void RegisterCatching() {
    RegisterGotchaView();
    RegisterThrowPracticeView();
}

void BuildThrowPracticeScene() {
    if (!LocalizationManager::Initialized()) LocalizationManager::Init();
    engine::Template::Find(catchingTemplates::throwPractice).Instantiate();
}

} // namespace KorvelithGo
