// The kind of stops, dungeon stops and portals: a tap on a stop picks it for a spin, and the object shows the stop's
// record: its lure, its cool-down, its personalization, and the portal's own look.
#pragma once

#include "engine/core/Template.h"
#include "game/world/BuildingData.h"

namespace KorvelithGo {

class StopAnimController;

class PitstopData final : public BuildingData {
public:
    Ref<GameObject> stop; ///< the stop's models
    Template portal, lureParticles;
    double lureTimeFinish = 0; ///< real time
    Ref<GameObject> lureParticlesObject, portalObject;
    Ref<StopAnimController> animController;

    void SetCooldown(bool value);

    void OnPointerClick(const PointerEvent& eventData) override;

protected:
    void UpdateState(const Ptr<FBuilding>& newBuilding) override;
    void OnPeriodicCheck() override;

private:
    void UpdateBuildingType(BuildingType old, BuildingType now);
    void EnterPortal();
};

} // namespace KorvelithGo
