// The base of the component on every building of the map: it holds the building's latest server record, removes the
// object when the record expires, and answers a tap in the way of its kind.
#pragma once

#include "engine/input/PointerEvents.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class BuildingData : public Component, public PressHandler {
public:
    static constexpr float CHECK_PERIOD = 1;

    /// The kind's own look for the record runs first, while `building` still holds the previous one.
    void SetState(Ptr<FBuilding> newBuilding);
    /// Its id, or empty before the first record.
    const std::string& Id() const;

    Ptr<FBuilding> building;

    void OnFrame() override;

protected:
    /// Removes the building once its record has expired.
    virtual void OnPeriodicCheck();
    virtual void UpdateState(const Ptr<FBuilding>& newBuilding) = 0;

private:
    double _nextCheckTime = 0;
};

} // namespace KorvelithGo
