// The base of the component on every building of the map: it holds the building's latest server record, removes the
// object when the record expires, and answers a tap in the way of its kind.
#pragma once

#include "engine/input/PointerEvents.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class BuildingData : public Component, public PressHandler {
public:
    static constexpr float CHECK_PERIOD = 1;

    /// The kind's own look for the record runs first, while `building` still holds the previous one.
    void SetState(Ptr<FBuilding> newBuilding);
    /// Its id, or empty before the first record.
    const std::string& Id() const;

    Ptr<FBuilding> building;
    /// Use requests sent from here whose reply may still be applied.
    std::vector<Ptr<FBuildingRequest>> validBuildingRequests;

    /// Asks the server to use the building; its reply opens what the building offers. Nothing while a dialog may not
    /// open; a reply that comes while another window is open, or for an older request, is dropped.
    void TryUseBuilding(Ptr<FBuildingRequest> request);

    void OnFrame() override;

protected:
    /// Removes the building once its record has expired.
    virtual void OnPeriodicCheck();
    virtual void UpdateState(const Ptr<FBuilding>& newBuilding) = 0;

private:
    double _nextCheckTime = 0;
};

} // namespace KorvelithGo
