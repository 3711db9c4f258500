#include "game/world/BuildingData.h"

#include "protocol/messages/FBuilding.h"
#include "state/EventBus.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

void BuildingData::SetState(Ptr<FBuilding> newBuilding) {
    UpdateState(newBuilding);
    building = std::move(newBuilding);
}

const std::string& BuildingData::Id() const {
    static const std::string none;
    return building ? building->id : none;
}

void BuildingData::OnFrame() {
    if (!building || Time::Real() < _nextCheckTime) return;
    _nextCheckTime = Time::Real() + CHECK_PERIOD;
    OnPeriodicCheck();
}

void BuildingData::OnPeriodicCheck() {
    if (building->expirationTime <= 0 || TimeHelper::CurrentServerTime() < building->expirationTime) return;
    EventBus::BUILDING_DESTROY.Dispatch(Ref<BuildingData>(this));
    Object().Destroy();
}

} // namespace KorvelithGo
