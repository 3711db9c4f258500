// The two fighters of an encounter.
#pragma once

#include "protocol/gen/FEncounterUpdateBase.h"

namespace KorvelithGo {

class FEncounterUpdate final : public Gen::FEncounterUpdateBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
