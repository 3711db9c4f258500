/*
 * Routes server messages to the live world screen. The handlers look the screen up at the moment a
 * message arrives instead of keeping a pointer, so they do nothing while the screen or the
 * controller they need is absent. RegisterWorldUpdates ties each handler to one message type; two
 * of them ask for UpdateStep::After, the others take the default step.
 */
#include "game/world/WorldUpdates.h"

#include "game/world/BuildingController.h"
#include "game/world/EffectController.h"
#include "game/world/WorldContext.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FArenaWithBattleUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FChestUpdate.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FDungeonShopDetails.h"
#include "protocol/messages/FDungeonUpdate.h"
#include "protocol/messages/FPickItemsResponse.h"
#include "protocol/messages/FSpellCastDone.h"
#include "protocol/messages/FSpellEffectsUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "shell/GameContext.h"
#include "shell/boot/LoadingScreen.h"

#include <fmt/format.h>

namespace KorvelithGo {

namespace {

/// Null while there is no world screen; the update then changes nothing on the map.
BuildingController* Buildings() {
    WorldContext* world = WorldContext::i.Get();
    return world ? world->buildingController.Get() : nullptr;
}

void OnBuildings(const Ptr<FBuildingUpdate>& update) {
    if (BuildingController* buildings = Buildings()) buildings->OnBuildingsUpdate(*update);
}

void OnBuilding(const Ptr<FBuilding>& update) {
    if (BuildingController* buildings = Buildings()) buildings->OnBuildingUpdate(update);
}

void OnArenaBattles(const Ptr<FArenaWithBattleUpdate>& update) {
    if (BuildingController* buildings = Buildings()) buildings->OnArenaBattleStateUpdate(*update);
}

void OnSpellEffects(const Ptr<FSpellEffectsUpdate>& update) {
    if (BuildingController* buildings = Buildings()) buildings->OnSpellEffectsUpdate(*update);
}

// Takes nothing from the message: ShowActiveEffects gets no argument, so the update serves purely
// as the signal to show the effects again.
void OnPlayerState(const Ptr<FAvaUpdate>&) {
    WorldContext* world = WorldContext::i.Get();
    if (world && world->effectController) world->effectController->ShowActiveEffects();
}

/// The first update that the world screen receives lets its loading screen go.
void OnUpdateApplied(const Ptr<FUpdate>&) {
    WorldContext* world = WorldContext::i.Get();
    // The flag sits on the world screen, so later updates for the same screen stop here and the
    // loading screen hears of one update per world screen.
    if (!world || world->UpdateReceived()) return;
    // Set before the loading screen is looked for, so the update counts as received even when
    // there is no loading screen to tell.
    world->SetUpdateReceived(true);
    if (GameContext::i)
        if (LoadingScreen* loading = GameContext::i->LoadingScreen()) loading->UpdateReceived();
}

} // namespace

void RegisterWorldUpdates() {
    UpdateHandlers::Add<FBuildingUpdate>(OnBuildings);
    UpdateHandlers::Add<FBuilding>(OnBuilding);
    UpdateHandlers::Add<FArenaWithBattleUpdate>(OnArenaBattles);
    UpdateHandlers::Add<FSpellEffectsUpdate>(OnSpellEffects);
    UpdateHandlers::Add<FUpdate>(OnUpdateApplied, UpdateStep::After);
    UpdateHandlers::Add<FAvaUpdate>(OnPlayerState, UpdateStep::After);
}

} // namespace KorvelithGo
