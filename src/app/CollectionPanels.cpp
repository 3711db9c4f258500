// The getters of the session root's panels and screens that the collection feature makes.

#include "game/collection/artifacts/ArtifactDetailsPanel.h"
#include "game/collection/bag/ItemsController.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/eggs/EggDetailsController.h"
#include "game/collection/heal/CreaturesHealMain.h"
#include "game/collection/resistance/ResistDetailsController.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

// The panel getters here differ in just two things, the component type and the prefab, and these
// must belong together. They return references, so a caller has no null to test for.
StorageControllerMain& GameContext::Storage() {
    return GetPanel<StorageControllerMain>(Prefabs::ui.storagePanel);
}

// Unlike the panels, this screen may be absent. The result is null when the screen is not found
// and also when it lacks the component, so callers must check it.
CreatureDetailsScreen* GameContext::CreatureDetailsScreen() const {
    const GameObject* screen = FindScreen(Prefabs::screens[ClientScreen::CREATURE_DETAILS]);
    // The word "class" is needed: inside GameContext the plain name means this method, which hides
    // the type.
    return screen ? screen->TryGet<class CreatureDetailsScreen>() : nullptr;
}

CreaturesHealMain& GameContext::CreaturesHeal() {
    return GetPanel<CreaturesHealMain>(Prefabs::ui.creaturesHeal);
}

ResistDetailsController& GameContext::ResistDetailsPanel() {
    return GetPanel<ResistDetailsController>(Prefabs::ui.resistDetailsPanel);
}

ItemsController& GameContext::ItemsPanel() {
    return GetPanel<ItemsController>(Prefabs::ui.itemsPanel);
}

ArtifactNotificationPanel& GameContext::ArtifactsNotificationPanel() {
    return GetPanel<ArtifactNotificationPanel>(Prefabs::ui.artifactNotificationPanel);
}

EggDetailsController& GameContext::EggDetails() {
    return GetPanel<EggDetailsController>(Prefabs::ui.eggDetails);
}

} // namespace KorvelithGo
