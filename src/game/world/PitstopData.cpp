/*
 * Handles taps on a stop or portal and fits the object's look to each new record. A tap on a stop
 * opens the panel and starts pick mode; a tap on a portal asks before entering, or leaves if the
 * player is in a dungeon. Records come in through UpdateState, which compares them with the one in
 * building, while OnPeriodicCheck ends a lure whose time runs out between records.
 */
#include "game/world/PitstopData.h"

#include "game/magic/DungeonController.h"
#include "game/world/ActivePointPanel.h"
#include "game/world/BuildingController.h"
#include "game/world/MapPlace.h"
#include "game/world/RotateStopCrystal.h"
#include "game/world/StopAnimController.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FPitstop.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

bool IsStop(BuildingType type) {
    return type == BuildingType::STOP || type == BuildingType::DUNGEON_STOP;
}

} // namespace

void PitstopData::OnPointerClick(const PointerEvent&) {
    if (!building || !GameContext::i->CanShowSuddenDialog()) return;
    // Leaving comes before the GPS check, so a player inside a dungeon can get out while
    // IsGpsAvailable is false.
    if (building->type == BuildingType::PORTAL && UserProfile::avaUpdate->InDungeon()) {
        if (WorldContext::i && WorldContext::i->dungeonController) WorldContext::i->dungeonController->LeaveDungeon();
        return;
    }
    if (!WorldContext::i || !WorldContext::i->IsGpsAvailable()) return;
    if (IsStop(building->type)) {
        BuildingController& buildings = *WorldContext::i->buildingController;
        if (buildings.currentPickModeBuilding) return; // one stop at a time
        if (animController) animController->ZoomIn();
        WorldContext::i
            ->GetPanel<ActivePointPanel>(Prefabs::ui.activePointPanel, WorldContext::i->worldPanelsContainer.Get())
            .rotateCrystal->InitRotation(&Object());
        StartRoutine(buildings.EnterPickMode(&Object()));
    } else if (building->type == BuildingType::PORTAL) {
        EnterPortal();
    }
}

void PitstopData::EnterPortal() {
    const Ref<GameObject> figure = WorldContext::i->avatar;
    // Without an avatar the distance is 0, which lets the tap pass the radius test.
    const float distance = figure ? glm::distance(Pose().Position(), figure->Pose().Position()) : 0;
    if (distance > UserProfile::avaUpdate->activationRadius) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.error.portalTooFarAway"));
        return;
    }
    // The answer comes later, so the callback checks WorldContext again and reads building at that
    // moment, not at the tap.
    ModalDialog::Show(LocalizationManager::GetLocalizedValue("key.modal.doYouWantToEnterDungeon"), Bind(this, [this] {
                          if (WorldContext::i && WorldContext::i->dungeonController)
                              WorldContext::i->dungeonController->OnMannualEnter();
                          TryUseBuilding(New<FBuildingRequest>(building->id, building->coords, building->dungeonId));
                      }));
}

void PitstopData::UpdateState(const Ptr<FBuilding>& newBuilding) {
    // Made before UpdateBuildingType runs, which can only show a portalObject that exists.
    if (!portalObject && newBuilding->type == BuildingType::PORTAL && portal)
        portalObject = &GameObjectEx::InstantiateChild(Object(), portal);
    if (building)
        UpdateBuildingType(building->type, newBuilding->type);
    else if (newBuilding->type == BuildingType::PORTAL)
        stop->SetActive(false);

    if (const Ptr<FPitstop>& pitstop = newBuilding->pitstop) {
        if (pitstop->lureBy && !lureParticlesObject && pitstop->lureTimeLeft > 0) {
            // With 90 s left at real time 1000 the finish is 1090, and OnPeriodicCheck compares
            // against that without needing another record.
            lureTimeFinish = Time::Real() + double(pitstop->lureTimeLeft);
            if (lureParticles) {
                lureParticlesObject = &GameObjectEx::InstantiateChild(*stop, lureParticles);
                lureParticlesObject->SetActive(true);
            }
        } else if (!pitstop->lureBy && lureParticlesObject) {
            lureParticlesObject->Destroy();
            // Cleared so that a later lure can make its particles again.
            lureParticlesObject = nullptr;
        }
        if (IsStop(newBuilding->type)) {
            // SetCooldown goes first because it looks up animController, which the next line uses.
            SetCooldown(pitstop->cooldown);
            if (animController) animController->SetChargeEffect(pitstop->personalized);
        }
    }
}

// Swaps the two looks by activity alone: from STOP to PORTAL the stop is hidden and portalObject
// shown, and the way back reverses it, with neither destroyed.
void PitstopData::UpdateBuildingType(BuildingType old, BuildingType now) {
    if (now == BuildingType::PORTAL && (old == BuildingType::STOP || old == BuildingType::PORTAL)) {
        stop->SetActive(false);
        if (portalObject) portalObject->SetActive(true);
    } else if (old == BuildingType::PORTAL && now == BuildingType::STOP) {
        stop->SetActive(true);
        if (portalObject) portalObject->SetActive(false);
    }
}

void PitstopData::SetCooldown(bool value) {
    // The search repeats until it finds a controller, then keeps it; inactive children count
    // because the stop may be hidden.
    if (!animController) animController = Object().FindInChildren<StopAnimController>(Search::IncludeInactive);
    if (animController) animController->SetCooldown(value, false);
}

void PitstopData::OnPeriodicCheck() {
    if (lureParticlesObject && lureTimeFinish < Time::Real()) {
        lureParticlesObject->Destroy();
        lureParticlesObject = nullptr;
    }
    BuildingData::OnPeriodicCheck();
}

} // namespace KorvelithGo
