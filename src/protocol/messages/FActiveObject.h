// An arena or a library that the player holds.
#pragma once

#include "protocol/gen/FActiveObjectBase.h"

namespace KorvelithGo {

class FActiveObject final : public Gen::FActiveObjectBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
