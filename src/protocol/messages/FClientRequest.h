// Where the player stands while asking for something.
#pragma once

#include "protocol/gen/FClientRequestBase.h"

namespace KorvelithGo {

class FClientRequest final : public Gen::FClientRequestBase {
public:
    /// Both take the device's offset from UTC.
    FClientRequest();
    explicit FClientRequest(const std::optional<maps::Coordinates>& position);

    /// Defined in game/world, which knows the player's position.
    static Ptr<FClientRequest> CurrentLocation();

    std::string ToString() const override;
};

} // namespace KorvelithGo
