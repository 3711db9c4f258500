// The player's position as the phone measured it.
#pragma once

#include "map/Coordinates.h"
#include "protocol/gen/GeoCoordsWithAccuracyBase.h"

namespace KorvelithGo {

class GeoCoordsWithAccuracy final : public Gen::GeoCoordsWithAccuracyBase {
public:
    /// (0, 0) with no accuracy, which is sent for a missing position. It is shared: do not edit it.
    static const Ptr<GeoCoordsWithAccuracy> UNKNOWN;

    static Ptr<GeoCoordsWithAccuracy> of(const std::optional<maps::Coordinates>& coordinates);
};

} // namespace KorvelithGo
