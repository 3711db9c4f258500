/*
 * Stores a building's latest record, hands each new one to its kind, and removes the map object
 * when the record runs out. SetState feeds OnFrame's periodic check, and TryUseBuilding sends a
 * request whose reply is applied if that request is still in validBuildingRequests.
 */
#include "game/world/BuildingData.h"

#include "game/world/ActivePointPanel.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FUpdate.h"
#include "service/Stubs.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/EventBus.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

void BuildingData::SetState(Ptr<FBuilding> newBuilding) {
    // A stop that turns into something else closes the stop panel.
    if (building && building->type != newBuilding->type && WorldContext::i &&
        WorldContext::i->IsPanelVisible(Prefabs::ui.activePointPanel))
        WorldContext::i->GetPanel<ActivePointPanel>(Prefabs::ui.activePointPanel).OnClose();
    UpdateState(newBuilding);
    // The move comes last because it empties newBuilding, which UpdateState still has to read.
    building = std::move(newBuilding);
}

const std::string& BuildingData::Id() const {
    static const std::string none;
    return building ? building->id : none;
}

void BuildingData::OnFrame() {
    if (!building || Time::Real() < _nextCheckTime) return;
    // With a period of 1, a check at 10.0 makes the frames before 11.0 return early. The starting
    // 0 lets the first check run without that wait.
    _nextCheckTime = Time::Real() + CHECK_PERIOD;
    OnPeriodicCheck();
}

void BuildingData::TryUseBuilding(Ptr<FBuildingRequest> request) {
    if (!GameContext::i || !GameContext::i->CanShowSuddenDialog()) return;
    validBuildingRequests.push_back(request);
    GameContext::CameraMoving = true;
    Services::map
        .TryUseBuilding(FClientRequest::CurrentLocation(), request)
        // The camera is freed even when the building has gone meanwhile.
        .OnSuccess([self = Ref<BuildingData>(this), request](Ptr<FUpdate> update) {
            GameContext::CameraMoving = false;
            if (!self) return;
            auto& sent = self->validBuildingRequests;
            if ((WorldContext::i && WorldContext::i->IsAnyAdditionalWindowOpened()) ||
                std::ranges::find(sent, request) == sent.end())
                return;
            // Clears the whole list, not just this request: with A and B both out, the first reply
            // applied makes the other fail the search above.
            sent.clear();
            if (update) update->OnServerUpdate();
        })
        .OnFail([](Ptr<FServiceError> error) {
            GameContext::CameraMoving = false;
            FadeNotification::ShowError(error);
        });
}

void BuildingData::OnPeriodicCheck() {
    // An expirationTime of 0 or less means no end; otherwise the building goes at that very
    // second, not after it.
    if (building->expirationTime <= 0 || TimeHelper::CurrentServerTime() < building->expirationTime) return;
    // Dispatched before Destroy, while the object can still be handed to the listeners.
    EventBus::BUILDING_DESTROY.Dispatch(Ref<BuildingData>(this));
    Object().Destroy();
}

} // namespace KorvelithGo
